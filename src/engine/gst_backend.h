#pragma once
// The media backend on GStreamer's playbin.
#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <QTimer>

#include "engine/media_backend.h"

namespace lorvo {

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
  void RepaintVideo(const QSize& windowSize) override;
  bool ColorAvailable() override;
  bool SetColor(const ColorValues& values) override;
  bool SetVolume(int decibels) override;
  bool SetBalance(int decibels) override;
  QStringList AudioRendererNames() override;

  // Per-graph state shared with GStreamer's threads; public for its callbacks.
  struct Graph;

 private:
  int32_t WaitForPreroll(GstStateChangeReturn change);
  int32_t CompleteRender(int32_t code);
  void FinishPreroll();
  bool Seek(double rate, EngineTime current, EngineTime stop, bool keyFrame);
  bool SetPipelineState(GstState state, bool stopped);
  void HandleMessage(GstMessage* message);
  void AttachVideoPad();
  void RefreshVideoCaps(bool announce);
  GstElement* MakeVideoSink(const RenderRequest& request);
  GstElement* MakeAudioSink(const QString& audioRenderer);
  void PostToUi(uint64_t serial, std::function<void()> call);
  void ApplyTargetSize();

  static void PostPrerollEnd(Graph* graph);
  static GstBusSyncReply OnBusMessage(GstBus* bus, GstMessage* message, gpointer data);
  static void OnVideoCapsChanged(GObject* pad, GParamSpec* spec, gpointer data);
  static void OnVideoChanged(GstElement* playbin, gpointer data);

  Options options_;
  mutable std::mutex pipelineMutex_;  // guards pipeline_ for GetState
  GstElement* pipeline_ = nullptr;
  GstElement* videoSink_ = nullptr;
  GstElement* appSink_ = nullptr;   // the widget renderer's, inside videoSink_
  GstElement* sizeFilter_ = nullptr;  // the size the widget renderer delivers frames at
  GstElement* colorTarget_ = nullptr;  // videobalance, or a sink that adjusts the picture itself
  GstElement* panorama_ = nullptr;
  GstPad* videoPad_ = nullptr;
  gulong videoCapsHandler_ = 0;
  std::unique_ptr<Graph> graph_;
  std::atomic<uint64_t> serial_{0};
  std::atomic<bool> stopped_{false};
  QTimer prerollTimer_;  // an address that has not prerolled by then is given up
  FrameStore* frames_ = nullptr;
  bool stillImage_ = false;
  bool drawsIntoWindow_ = false;
  bool ownConverters_ = false;  // the video sink converts; playbin adds none
  ColorValues shownColor_;      // the adjustments of the frame shown
  double rate_ = 1.0;
  EngineTime stop_ = -1;
  QSize videoSize_;
  double frameDuration_ = 0.0;
};

}  // namespace lorvo
