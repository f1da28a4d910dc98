#pragma once
// The seam between the filter graph's own logic and a media framework. All
// values are in engine units: 100-ns times, hundredths of a decibel, result
// codes. Everything runs on the UI thread except GetState.
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "engine/color_values.h"
#include "engine/engine_types.h"
#include "engine/media_stream.h"
#include "engine/renderer_table.h"

namespace lorvo {

class FrameStore;

// A filter put into the video path of every graph the engine builds.
struct CommonFilter {
  QString name;         // its name in the graph
  QString description;  // a GStreamer element with its properties: "videoflip video-direction=horiz"
  // The graph keeps the last frame that left this filter, for KeptFrame.
  bool keepsFrames = false;
  friend bool operator==(const CommonFilter&, const CommonFilter&) = default;
};

// A setting of a graph's filter that its property page offers: a value of a
// simple type that may change while the graph plays.
struct FilterProperty {
  enum class Kind { Bool, Integer, Real, Text, Choice };
  QString name;   // the element's own name for it
  QString hint;   // its description
  Kind kind = Kind::Text;
  QVariant value;  // bool, qint64, double, QString; a choice's value as qint64
  double minimum = 0.0, maximum = 0.0;  // of Integer and Real
  QList<QPair<qint64, QString>> choices;  // of Choice: value and name
};

// The descriptive texts a medium carries, in this order.
struct MediaContentTexts {
  QString author, title, rating, description, copyright, baseAddress, logoAddress, logoIconAddress,
      watermarkAddress, moreInfoAddress, moreInfoBannerImage, moreInfoBannerAddress, moreInfoText;
  friend bool operator==(const MediaContentTexts&, const MediaContentTexts&) = default;
};

// What the engine tells of the open medium's streams: the codecs of the
// current video and audio stream, the medium's bit rate, and the formats the
// decoders deliver. Zero or empty when unknown.
struct MediaFacts {
  QString videoCodec, audioCodec;
  qint64 bitRate = 0;      // bits per second
  double frameRate = 0.0;  // frames per second
  int channels = 0;
  int sampleRate = 0;      // samples per second
  friend bool operator==(const MediaFacts&, const MediaFacts&) = default;
};

struct RenderRequest {
  QString fileName;           // a path, or an Internet address
  SinkProfile video;
  QString audioRenderer;      // device name; empty or unknown = the default output
  quintptr windowHandle = 0;  // native window for sinks that need one
  FrameStore* frames = nullptr;  // where the widget renderer delivers frames
  QList<CommonFilter> filters;   // in this order, decoder side first
  QString subtitleFile;          // a file offered as one more subtitle stream; empty for none
};

class MediaBackend : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Builds a graph and prerolls it; a new graph is stopped at the start. A
  // file prerolls before this returns, and the graph exists afterwards exactly
  // when the result succeeded. An Internet address may take long to answer:
  // its graph prerolls on its own, the call returns kStateIntermediate at once,
  // and RenderComplete follows with the result, unless Close or the next
  // Render cancels it first. Meanwhile there is no graph to control.
  virtual int32_t Render(const RenderRequest& request) = 0;
  virtual void Close() = 0;
  virtual bool HasGraph() const = 0;

  // True when the graph's video sink draws into the native window it was
  // given; a sink that could not open its display gave way to the widget
  // renderer.
  virtual bool DrawsIntoWindow() = 0;

  virtual bool Run() = 0;
  virtual bool Pause() = 0;
  virtual bool Stop() = 0;            // paused where it is, reported as stopped
  virtual bool StopWhenReady() = 0;   // the same, shows the frame at a new position
  // Thread-safe: the seek worker asks while the UI thread may close the graph.
  virtual GraphState GetState(int timeoutMs) = 0;

  virtual EngineTime Duration() = 0;          // -1 when unknown
  virtual EngineTime CurrentPosition() = 0;   // -1 when unknown
  // Negative values leave that position unchanged.
  virtual bool SetPositions(EngineTime current, EngineTime stop, bool keyFrame) = 0;
  virtual double Rate() = 0;
  virtual bool SetRate(double rate) = 0;

  virtual bool CanFrameStep() = 0;
  virtual bool FrameStep(int frames) = 0;     // StepComplete follows
  virtual double FrameDuration() = 0;         // seconds, 0 when unknown
  virtual QSize VideoSize() = 0;              // empty without video
  // The picture's shape after its pixel aspect ratio, width to height reduced
  // (720×480 at 32:27 is 16:9); empty without video.
  virtual QSize PictureAspect() = 0;
  // Redraws the current frame of a sink that draws into a native window,
  // which now has this size.
  virtual void RepaintVideo(const QSize& windowSize) = 0;
  // The last frame that left a common filter keeping frames, at the video's
  // own size; null without one.
  virtual QImage KeptFrame() = 0;
  // The picture the video sink shows (the widget renderer's at the size
  // shown); null for a sink that shows none or cannot hand it back.
  virtual QImage CurrentImage() = 0;

  // Picture adjustments, for sinks whose profile has colour; a paused graph
  // shows them at once. False when the graph's sink takes none.
  virtual bool ColorAvailable() = 0;
  virtual bool SetColor(const ColorValues& values) = 0;
  // True when the common filter that keeps frames forces a format on the
  // video path that the colour-taking sink cannot adjust.
  virtual bool CaptureFilterBlocksColor() = 0;

  virtual bool SetVolume(int decibels) = 0;   // hundredths of a dB, -10000 silent
  virtual bool SetBalance(int decibels) = 0;  // negative attenuates the right channel
  virtual QStringList AudioRendererNames() = 0;

  // The audio streams, then the subtitle streams, each in the graph's order;
  // empty without a graph.
  virtual QList<MediaStream> Streams() = 0;
  // Enabling a stream disables the others of its group. Disabling turns its
  // group off: subtitles go off, while audio always plays one of its streams
  // and refuses. False when nothing changed.
  virtual bool EnableStream(int index, bool enable) = 0;
  // The graph's filters in the order the graph runs them (sources first):
  // sources, demuxers, decoders, effects and sinks, and each common filter as
  // one; the plumbing between them (queues, type finders, converters, bins)
  // is left out. A source is named by the file or address it reads, every
  // other filter by its kind; names are unique. Empty without a graph.
  virtual QStringList FilterNames() = 0;
  // The settings of the named filter that may change while it plays; empty
  // for an unknown name and for a source, which offers its file instead.
  virtual QList<FilterProperty> FilterProperties(const QString& filter) = 0;
  virtual bool SetFilterProperty(const QString& filter, const QString& property, const QVariant& value) = 0;
  // The texts of the medium's tags, merged over its streams.
  virtual MediaContentTexts MediaContent() = 0;
  // Empty without a graph.
  virtual MediaFacts Facts() = 0;

 signals:
  void RenderComplete(int32_t result);
  void Complete();
  void LengthChanged();
  void StepComplete();
  void VideoSizeChanged(int width, int height);
  // A fault while playing (a truncated or corrupt file); the graph is unusable.
  void ErrorAbort(int32_t result);
};

}  // namespace lorvo
