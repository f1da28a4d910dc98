#pragma once
// The media engine: at most one graph at a time, the stored properties that
// every new graph receives, and the graph's events. Values that need a graph
// keep their failure value without one; setters store for the next graph.
#include <QColor>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include "engine/color_control.h"
#include "engine/engine_types.h"
#include "engine/media_backend.h"

namespace lorvo {

class VideoTarget;

enum TSeekingOption { soSeekToKeyFrame = 1, soSegment = 2, soNoFlush = 4 };
enum TDisplayMessage { dmNone = 0, dmNormal = 1, dmExpansion = 2 };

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
  // The display keeps these for every graph: the video is always drawn in
  // the display or in a child window of it.
  QColor BorderColor() const { return borderColor_; }
  void SetBorderColor(const QColor& color);
  bool HideCursor() const { return hideCursor_; }
  void SetHideCursor(bool hide);
  // Stored only: they concern a top-level video window of the renderer's
  // own, which this engine never creates, and input over a native video
  // window always reaches the display (as with dmExpansion).
  bool WindowForeground() const { return windowForeground_; }
  void SetWindowForeground(bool foreground) { windowForeground_ = foreground; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  bool AutoShow() const { return autoShow_; }
  void SetAutoShow(bool show) { autoShow_ = show; }
  int DisplayMessage() const { return displayMessage_; }
  void SetDisplayMessage(int mode) { displayMessage_ = mode; }
  int SeekingOptions() const { return seekingOptions_; }
  void SetSeekingOptions(int options) { seekingOptions_ = options; }

  // Where the video goes; none renders into a sink that keeps time only.
  // A display that is a QObject is forgotten when it is destroyed.
  VideoTarget* DisplayControl() const { return display_; }
  void SetDisplayControl(VideoTarget* display);

  // True when the graph was built, or while an address prerolls: then
  // RenderComplete follows unless the graph is closed first.
  bool Render();
  bool Prerolling() const { return lastResult_ == result::kStateIntermediate; }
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
  void SetPositions(EngineTime current, EngineTime stop, bool keyFrame = false);
  // To the key frame nearest the position with keyFrame: fast, for scrubbing.
  void SetCurrentPosition(EngineTime position, bool keyFrame = false) { SetPositions(position, -1, keyFrame); }

  double Rate() const { return rate_; }
  void SetRate(double rate);
  bool FrameStep(int frames);
  bool CanFrameStep() const;
  double FrameDuration() const;      // seconds, 0 when unknown
  double FramesPerSecond() const;    // 0 when unknown
  QSize VideoSize() const;           // native size, empty without video
  // The video's geometry as the window lays it out: -1 without video. The
  // picture aspect is the shape after the pixel aspect ratio; the aspect
  // height matches the native width at that shape.
  int NativeWidth() const;
  int NativeHeight() const;
  double PictureAspectX() const;
  double PictureAspectY() const;
  int AspectHeight() const;
  // The picture's rectangle in the display, which shows it there now and in
  // every graph built later.
  QRect DestinationRect() const { return destination_; }
  void SetDestination(const QRect& rect);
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

  // The stream selector: the graph's audio and subtitle streams. Without a
  // graph: no streams, an empty name, locale 0, group -1, not enabled, and
  // enabling does nothing.
  int StreamCount() const;
  QString StreamName(int index) const;
  int StreamLocale(int index) const;
  int StreamGroup(int index) const;
  bool StreamEnabled(int index) const;
  // Enabling disables the other streams of its group; disabling turns the
  // group off where the graph can.
  void EnableStream(int index, bool enable);

  // Picture adjustments (clamped), pushed into the graph when ColorEnabled is
  // set: at once when a graph exists, and into every new graph. Only sinks
  // whose profile has colour take them (ColorAvailable). A value written on
  // the engine's own object is pushed like one set here.
  TColorControl& ColorControl() { return color_; }
  const TColorControl& ColorControl() const { return color_; }
  // Copies all but ColorEnable, which the engine's object keeps.
  void SetColorControl(const ColorValues& values);
  // Consulted by the next SetColorControl or Render; no effect of its own.
  bool ColorEnabled() const { return colorEnabled_; }
  void SetColorEnabled(bool enabled) { colorEnabled_ = enabled; }
  bool ColorAvailable() const;
  // Whether the filter that keeps frames for capture stops the renderer from
  // taking the adjustments (a format it forces on the video path).
  bool CaptureFilterBlocksColor() const { return backend_.CaptureFilterBlocksColor(); }

  // Filters put into every graph built, in this order; they outlive the graph.
  // A name is the filter's identity: adding a name again replaces that filter.
  void AddCommonFilter(const CommonFilter& filter);
  void RemoveCommonFilter(const QString& name);
  QStringList CommonFilterNames() const;

  // The filters of the graph in its order; without a graph, the common
  // filters, which no page is shown for.
  QStringList FilterNames() const;
  bool HasPropertyPages(const QString& filter) const;
  // The settings the named filter's page offers, and one of them changed on
  // the live filter.
  QList<FilterProperty> PropertyPages(const QString& filter) const;
  bool SetFilterProperty(const QString& filter, const QString& property, const QVariant& value);
  // The medium's descriptive texts; all empty without a graph.
  MediaContentTexts MediaContent() const;
  // The open medium's codecs and formats; all empty without a graph.
  MediaFacts Facts() const;

  // The picture the renderer shows; false, with image untouched, when it
  // shows none or cannot hand it back.
  bool GetCurrentImage(QImage& image);
  // The last frame of the common filter that keeps frames; null without one.
  QImage KeptFrame();

 signals:
  // The end of an address's preroll: true when its graph is built.
  void RenderComplete(bool rendered);
  void Complete();
  void LengthChange();
  void StepComplete();
  void VideoSizeChanged(int width, int height);
  // The open file failed while playing; the graph cannot go on.
  void ErrorAbort(int32_t result);

 private:
  void ApplyVolume();
  bool FinishRender();
  void PushColor();

  MediaBackend& backend_;
  QString fileName_;
  int videoRenderer_ = vrDefault;
  int renderingMode_ = rmWindowed;
  QString audioRenderer_;
  int seekingOptions_ = 0;
  QColor borderColor_ = QColor(0, 0, 0);
  bool hideCursor_ = false;
  bool windowForeground_ = false;
  QString caption_;
  bool autoShow_ = true;
  int displayMessage_ = dmNormal;
  VideoTarget* display_ = nullptr;
  QRect destination_;
  int32_t lastResult_ = result::kFail;
  bool nativeWindow_ = false;  // the graph was given the display's native window
  double rate_ = 1.0;
  int volume_ = 10000;
  int balance_ = 0;
  bool mute_ = false;
  TColorControl color_;
  bool colorEnabled_ = true;
  QList<CommonFilter> commonFilters_;
};

}  // namespace lorvo
