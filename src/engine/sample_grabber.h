#pragma once
// The capture filter: while attached to an engine, every graph it builds
// keeps its last decoded frame, which GetBitmap hands back at the video's
// own size. It costs a reference per frame, nothing more.
#include <QImage>
#include <QObject>
#include <QPointer>

namespace lorvo {

class TFilterGraph;

class TSampleGrabber {
 public:
  static constexpr char kFilterName[] = "SampleGrabber";

  TSampleGrabber() = default;
  ~TSampleGrabber();
  TSampleGrabber(const TSampleGrabber&) = delete;
  TSampleGrabber& operator=(const TSampleGrabber&) = delete;

  TFilterGraph* FilterGraph() const { return graph_; }
  // Graphs built afterwards contain the filter; none detaches it.
  void SetFilterGraph(TFilterGraph* graph);

  // The frame the graph last decoded, while it has one; false otherwise.
  bool GetBitmap(QImage& image) const;

 private:
  QPointer<TFilterGraph> graph_;  // cleared when the engine goes
};

}  // namespace lorvo
