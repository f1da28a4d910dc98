/*
 * Builds real sample media with GStreamer on first request and keeps each path for later calls,
 * all inside one temporary folder that lasts the whole process. MediaFile goes to a single
 * MediaFolder, which takes a Recipe from RecipeOf, writes any side files, and runs the pipeline
 * through Make until it finishes. A few media are written directly instead: chained Ogg files, an
 * empty file, noise, and a name never written. WaitUntil and Spin let tests wait while the Qt
 * event loop keeps running.
 */
#include "test_media.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QThread>
#include <stdexcept>

#include "support/temp_folder.h"

namespace lorvo::test {

namespace {

// Parses a pipeline description and plays it until end of stream, an error, or 30 s. It throws
// std::runtime_error when parsing fails or when no end of stream arrives.
void Make(const QString& description) {
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
  if (!pipeline) throw std::runtime_error(error ? error->message : "pipeline");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                   GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  // A timeout returns no message, so it fails just like an error.
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  // The pipeline is set to NULL before release, which GStreamer requires, so sinks finish and
  // close their files.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  if (!ok) throw std::runtime_error(description.toStdString());
}

// At 25 frames per second, frames / 25 is the length in seconds: 50 frames make 2 s.
QString Pictures(int width, int height, int frames) {
  return QStringLiteral("videotestsrc num-buffers=%3 ! video/x-raw,format=I420,width=%1,height=%2,framerate=25/1")
      .arg(width).arg(height).arg(frames);
}

// 100 buffers of 960 samples at 48000 Hz make 2 s of a mono sine tone.
QString Tone(int frequency = 440) {
  return QStringLiteral("audiotestsrc freq=%1 num-buffers=100 samplesperbuffer=960 ! "
                        "audio/x-raw,rate=48000,channels=1").arg(frequency);
}

const QString kH264 = QStringLiteral("x264enc speed-preset=ultrafast tune=zerolatency ! h264parse");

// The escaped inner quotes keep each title a single quoted value once the tag string has been
// parsed.
const QString kTags = QStringLiteral(
    "taginject tags=\"title=\\\"夜明け\\\",artist=\\\"テスト\\\",album=Album,track-number=(uint)4,genre=Jazz,"
    "datetime=(GstDateTime)2021-05-06\"");

// File name and pipeline of each medium; "%1" is the file's path.
struct Recipe {
  // A name relative to the folder; the pipeline's %1 receives the full path.
  const char* name;
  QString pipeline;
};

// Multiplexed recipes name the muxer mux and link each further branch into mux.; an empty pipeline
// leaves the medium to File.
Recipe RecipeOf(Media media) {
  const QString sink = QStringLiteral("filesink location=\"%1\"");
  const QString video = Pictures(320, 240, 50);
  switch (media) {
    case Media::Video:
      return {"video.ogg", video + " ! theoraenc ! oggmux name=mux ! " + sink + ' ' + Tone() + " ! vorbisenc ! mux."};
    case Media::Audio: return {"audio.wav", Tone() + " ! wavenc ! " + sink};
    case Media::Picture:
      return {"picture.png", "videotestsrc num-buffers=1 ! video/x-raw,width=320,height=240 ! pngenc ! " + sink};
    // These get no pipeline. Missing is never written, so its path names a file that does not
    // exist.
    case Media::Sizes: return {"sizes.ogg", {}};
    case Media::WebM:
      return {"video.webm", video + " ! vp8enc deadline=1 ! webmmux name=mux ! " + sink + ' ' + Tone() +
                                " ! opusenc ! mux."};
    case Media::Matroska:
      return {"video.mkv", video + " ! " + kH264 + " ! matroskamux name=mux ! " + sink + ' ' + Tone() +
                               " ! vorbisenc ! mux."};
    case Media::Mp4:
      return {"video.mp4", video + " ! " + kH264 + " ! mp4mux name=mux ! " + sink + ' ' + Tone() +
                               " ! lamemp3enc ! mpegaudioparse ! mux."};
    case Media::Mp3:
      return {"tone.mp3", Tone() + " ! lamemp3enc ! xingmux ! taginject tags=\"title=\\\"テスト\\\",track-number=(uint)3\" ! "
                                   "id3v2mux ! " + sink};
    case Media::Jpeg:
      return {"picture.jpg", "videotestsrc num-buffers=1 ! video/x-raw,width=320,height=240 ! jpegenc ! " + sink};
    case Media::TwoAudio:
      return {"two.mka", Tone() + " ! vorbisenc ! matroskamux name=mux ! " + sink + ' ' + Tone(880) +
                             " ! vorbisenc ! mux."};
    // Two tagged tone tracks and two subtitle tracks are read from the .ja.srt and .en.srt beside
    // the output path, so File must write those files before running the pipeline.
    case Media::Languages:
      return {"languages.mkv",
              video + " ! theoraenc ! matroskamux name=mux ! " + sink + ' ' + Tone() +
                  " ! taginject tags=language-code=jpn ! vorbisenc ! mux. " + Tone(880) +
                  " ! taginject tags=language-code=eng ! vorbisenc ! mux. "
                  "filesrc location=\"%1.ja.srt\" ! subparse ! taginject tags=language-code=jpn ! mux. "
                  "filesrc location=\"%1.en.srt\" ! subparse ! taginject tags=language-code=eng ! mux."};
    // A pixel aspect of 32/27 makes the 720×480 picture display about 853 wide.
    case Media::Anamorphic:
      return {"anamorphic.mkv",
              "videotestsrc num-buffers=25 ! video/x-raw,format=I420,width=720,height=480,framerate=25/1,"
              "pixel-aspect-ratio=32/27 ! " + kH264 + " ! matroskamux ! " + sink};
    case Media::TaggedOgg: return {"tagged.ogg", Tone() + " ! " + kTags + " ! vorbisenc ! oggmux ! " + sink};
    case Media::TaggedFlac: return {"tagged.flac", Tone() + " ! " + kTags + " ! flacenc ! " + sink};
    case Media::Empty: return {"empty.avi", {}};
    case Media::Random: return {"random.avi", {}};
    case Media::Missing: return {"missing.ogg", {}};
  }
  // Reached only for a value outside the listed cases; it gives an empty name and pipeline.
  return {};
}

class MediaFolder {
 public:
  QString File(Media media) {
    // A medium is built at most once; later calls return the cached path.
    if (const auto found = made_.constFind(media); found != made_.cend()) return *found;
    // Called before each build; calls after the first do nothing.
    gst_init(nullptr, nullptr);
    const Recipe recipe = RecipeOf(media);
    const QString path = folder_.File(QString::fromUtf8(recipe.name));
    if (media == Media::Languages) {
      folder_.Write(QString::fromUtf8(recipe.name) + ".ja.srt", SubRipText(QStringLiteral("こんにちは")));
      folder_.Write(QString::fromUtf8(recipe.name) + ".en.srt", SubRipText(QStringLiteral("Hello")));
    }
    // arg fills every %1, including the subtitle paths of Languages.
    if (!recipe.pipeline.isEmpty()) Make(recipe.pipeline.arg(path));
    if (media == Media::Sizes) MakeSizes(path);
    if (media == Media::Empty) folder_.Write(QString::fromUtf8(recipe.name), {});
    if (media == Media::Random) folder_.Write(QString::fromUtf8(recipe.name), Noise());
    // Missing is cached too, so it always gives the same absent path.
    made_.insert(media, path);
    return path;
  }

 private:
  // Two Ogg files one after the other form a chained stream.
  void MakeSizes(const QString& path) {
    // A chained stream whose picture size changes from 320×240 to 160×120 midway.
    const QString first = folder_.File(QStringLiteral("first.ogg"));
    const QString second = folder_.File(QStringLiteral("second.ogg"));
    Make(Pictures(320, 240, 25) + QStringLiteral(" ! theoraenc ! oggmux ! filesink location=\"%1\"").arg(first));
    Make(Pictures(160, 120, 25) + QStringLiteral(" ! theoraenc ! oggmux ! filesink location=\"%1\"").arg(second));
    folder_.Write(QStringLiteral("sizes.ogg"), folder_.Read(first) + folder_.Read(second));
  }

  // A fixed seed gives the same 65536 bytes on every run.
  static QByteArray Noise() {
    QByteArray noise(65536, '\0');
    QRandomGenerator generator(4);
    for (char& byte : noise) byte = char(generator.bounded(256));
    return noise;
  }

  TempFolder folder_;
  QHash<Media, QString> made_;
};

}  // namespace

// Subtitle parsers recognise a file only from its 129th byte on: a few
// seconds of cues.
QByteArray SubRipText(const QString& line) {
  // Four one-second cues, cue n running from n - 1 to n seconds, with CRLF line ends and the cue
  // number after the text, which is enough to pass 128 bytes.
  QByteArray text;
  for (int cue = 0; cue < 4; ++cue)
    text += QStringLiteral("%1\r\n00:00:0%2,000 --> 00:00:0%3,000\r\n%4 %1\r\n\r\n")
                .arg(cue + 1).arg(cue).arg(cue + 1).arg(line).toUtf8();
  return text;
}

QString MediaFile(Media media) {
  // One function-local folder is built on the first call and shared by every test until the
  // program ends.
  static MediaFolder folder;
  return folder.File(media);
}

// The condition is tested before the timeout, so it returns false only when the condition is still
// false after timeoutMs. Each round processes events for up to 5 ms, so queued signals are
// delivered, then sleeps 2 ms.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

// Keeps the event loop running for ms milliseconds with no condition to stop early.
void Spin(int ms) {
  WaitUntil([] { return false; }, ms);
}

}  // namespace lorvo::test
