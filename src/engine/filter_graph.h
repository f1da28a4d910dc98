#pragma once
// The media engine: at most one graph at a time, the stored properties that
// every new graph receives, and the graph's events. Values that need a graph
// keep their failure value without one; setters store for the next graph.
#include <QObject>
#include <QSize>
#include <QString>

#include "engine/engine_types.h"

namespace lorvo {

class MediaBackend;
class VideoTarget;

enum TSeekingOption { soSeekToKeyFrame = 1, soSegment = 2, soNoFlush = 4 };

class TFilterGraph : public QObject {
  Q_OBJECT

 public:
  // The backend must outlive the filter graph.
  explicit TFilterGraph(MediaBackend& backend, QObject* parent = nullptr);
  ~TFilterGraph() override;

  QString FileName() const { return fileName_; }
  void SetFileName(const QString& name) { fileName_ = name; }
  int VideoRenderer() const { return videoRenderer_; }
  void SetVideoRenderer(int code) { videoRenderer_ = code; }
  int RenderingMode() const { return renderingMode_; }
  void SetRenderingMode(int mode) { renderingMode_ = mode; }
  QString AudioRenderer() const { return audioRenderer_; }
  void SetAudioRenderer(const QString& name) { audioRenderer_ = name; }
  int SeekingOptions() const { return seekingOptions_; }
  void SetSeekingOptions(int options) { seekingOptions_ = options; }

  // Where the video goes; none renders into a sink that keeps time only.
  // A display that is a QObject is forgotten when it is destroyed.
  VideoTarget* DisplayControl() const { return display_; }
  void SetDisplayControl(VideoTarget* display);

  bool Render();
  void Close();
  bool HasGraph() const;
  int32_t LastResult() const { return lastResult_; }

  bool Run();
  bool Pause();
  bool Stop();
  bool StopWhenReady();
  // 0 none, 1 stopped, 2 paused, 3 running. Safe from the seek worker.
  int GetState(int timeoutMs) const;

  EngineTime GetDuration() const;
  EngineTime GetCurrentPosition() const;
  void SetPositions(EngineTime current, EngineTime stop);
  void SetCurrentPosition(EngineTime position) { SetPositions(position, -1); }

  double Rate() const { return rate_; }
  void SetRate(double rate);
  bool FrameStep(int frames);
  bool CanFrameStep() const;
  double FrameDuration() const;      // seconds, 0 when unknown
  double FramesPerSecond() const;    // 0 when unknown
  QSize VideoSize() const;           // native size, empty without video
  // After the display was resized or uncovered: sinks that draw into a native
  // window redraw their frame; the display widget repaints by itself.
  void RepaintVideo();

  // Linear volume 0 … 10000 and balance -10000 … 10000; the graph gets them
  // in hundredths of a decibel.
  int Volume() const { return volume_; }
  void SetVolume(int volume);
  int Balance() const { return balance_; }
  void SetBalance(int balance);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  QStringList AudioRendererNames() const;

 signals:
  void Complete();
  void LengthChange();
  void StepComplete();
  void VideoSizeChanged(int width, int height);
  // The open file failed while playing; the graph cannot go on.
  void ErrorAbort(int32_t result);

 private:
  void ApplyVolume();

  MediaBackend& backend_;
  QString fileName_;
  int videoRenderer_ = vrDefault;
  int renderingMode_ = rmWindowed;
  QString audioRenderer_;
  int seekingOptions_ = 0;
  VideoTarget* display_ = nullptr;
  int32_t lastResult_ = result::kFail;
  double rate_ = 1.0;
  int volume_ = 10000;
  int balance_ = 0;
  bool mute_ = false;
};

}  // namespace lorvo
