#pragma once
// A scripted backend for tests of the logic above the seam: media are
// described, not decoded; time runs on the monotonic clock like a real graph;
// every call is recorded.
#include <QElapsedTimer>
#include <QColor>
#include <QHash>
#include <QTimer>
#include <atomic>
#include <optional>

#include "engine/media_backend.h"

namespace lorvo {

struct FakeMedia {
  EngineTime duration = -1;     // -1: a still image or a stream without length
  double frameDuration = 0.0;   // seconds
  QSize videoSize;              // empty: audio only
  int32_t result = result::kOk;
  // An address: Render returns at once and the test ends the preroll.
  bool prerolls = false;
  QSize pictureAspect = {};     // empty: square pixels
  QColor picture = Qt::gray;    // every frame is this colour
  // Audio first, then subtitles, with the ones enabled at the start. A
  // subtitle file given with the render comes first among the subtitles and
  // is shown, as with the real graph.
  QList<MediaStream> streams = {};
  MediaContentTexts content = {};
  MediaFacts facts = {};
};

class FakeBackend : public MediaBackend {
  Q_OBJECT

 public:
  explicit FakeBackend(QObject* parent = nullptr);

  void AddMedia(const QString& fileName, const FakeMedia& media);
  // Rates whose magnitude exceeds this are refused, as a graph may refuse them.
  void SetMaximumRate(double rate) { maximumRate_ = rate; }
  const QStringList& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  const RenderRequest& LastRequest() const { return lastRequest_; }
  // Scripts a renderer that cannot adjust the format the capture filter
  // forces: graphs built with a filter that keeps frames take no colour.
  void SetCaptureFilterBlocksColor(bool blocks) { captureBlocksColor_ = blocks; }
  // Ends the preroll of an address with its scripted result; false when none runs.
  bool FinishPreroll();
  // The open medium's picture changes its size and shape while it plays.
  void ChangeVideoSize(const QSize& size, const QSize& pictureAspect);

  int32_t Render(const RenderRequest& request) override;
  void Close() override;
  bool HasGraph() const override;
  bool DrawsIntoWindow() override;
  bool Run() override;
  bool Pause() override;
  bool Stop() override;
  bool StopWhenReady() override;
  GraphState GetState(int timeoutMs) override;
  EngineTime Duration() override;
  EngineTime CurrentPosition() override;
  bool SetPositions(EngineTime current, EngineTime stop, bool keyFrame) override;
  double Rate() override;
  bool SetRate(double rate) override;
  bool CanFrameStep() override;
  bool FrameStep(int frames) override;
  double FrameDuration() override;
  QSize VideoSize() override;
  QSize PictureAspect() override;
  void RepaintVideo(const QSize& windowSize) override;
  QImage KeptFrame() override;
  QImage CurrentImage() override;
  bool ColorAvailable() override;
  bool SetColor(const ColorValues& values) override;
  bool CaptureFilterBlocksColor() override { return captureBlocksColor_; }
  bool SetVolume(int decibels) override;
  bool SetBalance(int decibels) override;
  QStringList AudioRendererNames() override;
  QList<MediaStream> Streams() override;
  bool EnableStream(int index, bool enable) override;
  QStringList FilterNames() override;
  QList<FilterProperty> FilterProperties(const QString& filter) override;
  bool SetFilterProperty(const QString& filter, const QString& property, const QVariant& value) override;
  MediaContentTexts MediaContent() override;
  MediaFacts Facts() override;

 private:
  void Record(const QString& call) { calls_.append(call); }
  void SetState(GraphState state);
  void SetPosition(EngineTime position);
  void ScheduleEnd();
  void Open(const FakeMedia& media);
  QImage Picture() const;

  QHash<QString, FakeMedia> media_;
  QStringList calls_;
  RenderRequest lastRequest_;
  bool hasGraph_ = false;
  FakeMedia current_;
  QList<MediaStream> streams_;
  std::optional<FakeMedia> prerolling_;
  std::atomic<GraphState> state_{GraphState::None};
  EngineTime base_ = 0;         // position when the clock last started
  QElapsedTimer clock_;         // runs while the graph runs
  QTimer endTimer_;
  double rate_ = 1.0;
  double maximumRate_ = 16.0;
  EngineTime stop_ = -1;
  // Each renderer has one setting, "level" 0 … 100.
  QHash<QString, qint64> levels_;
  bool captureBlocksColor_ = false;
};

}  // namespace lorvo
