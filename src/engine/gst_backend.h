#pragma once
// The media backend on GStreamer's playbin: the graph's life from render to
// close and its control. What goes into the graph is GstSinks', what its bus
// says GstBusHandler's.
#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <QTimer>

#include "engine/media_backend.h"

namespace lorvo {

class GstBusHandler;
class PluginPreload;
class GstSinks;

class GstBackend : public MediaBackend {
  Q_OBJECT

 public:
  struct Options {
    // Makes the audio output in place of the default or chosen device: tests
    // play into fakeaudiosink on machines without sound hardware.
    std::function<GstElement*()> makeAudioSink;
    // Local files preroll in well under a second; addresses may take longer.
    int prerollTimeoutMs = 20000;
  };

  explicit GstBackend(QObject* parent = nullptr);
  explicit GstBackend(Options options, QObject* parent = nullptr);
  ~GstBackend() override;

  // Starts loading the plugins a first file needs while the caller goes on;
  // for a start that has a file to open.
  void PreloadPlugins();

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
  // videobalance sits after a converter, so the capture filter's format never
  // reaches it: no clash.
  bool CaptureFilterBlocksColor() override { return false; }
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
  int32_t CompleteRender(int32_t code);
  void FinishPreroll();
  bool Seek(double rate, EngineTime current, EngineTime stop, bool keyFrame);
  bool SetPipelineState(GstState state, bool stopped);
  void AttachVideoPad();
  void DetachVideoPad();
  void RefreshVideoCaps(bool announce);

  static void OnVideoCapsChanged(GObject* pad, GParamSpec* spec, gpointer data);
  static void OnVideoChanged(GstElement* playbin, gpointer data);

  Options options_;
  GstElement* graph_ = nullptr;       // from Render to Close, rendered or not
  mutable std::mutex pipelineMutex_;  // guards pipeline_ for GetState
  GstElement* pipeline_ = nullptr;    // the graph once it has rendered
  std::unique_ptr<GstSinks> sinks_;
  std::unique_ptr<GstBusHandler> bus_;
  std::unique_ptr<PluginPreload> preload_;
  GstPad* videoPad_ = nullptr;
  gulong videoCapsHandler_ = 0;
  std::atomic<bool> stopped_{false};
  QTimer prerollTimer_;  // an address that has not prerolled by then is given up
  bool stillImage_ = false;
  ColorValues shownColor_;      // the adjustments of the frame shown
  double rate_ = 1.0;
  EngineTime stop_ = -1;
  QSize videoSize_;
  QSize pictureAspect_;
  QSize windowSize_;  // of the native window, as the sink was last told
  double frameDuration_ = 0.0;
  QStringList commonFilters_;  // the names of the graph's common filters
  qint64 fileBytes_ = 0;       // of the file played; 0 for an address
};

}  // namespace lorvo
