#pragma once
// Media made with GStreamer in a private folder, each on first use.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "engine/video_frame.h"
#include "support/qt_printers.h"

namespace lorvo::test {

// Two seconds of 320×240 video at 25 frames per second, and of a mono tone.
constexpr qint64 kMediaLength = 20000000;
constexpr double kFrameDuration = 0.04;

enum class Media {
  Video,      // Ogg Theora + Vorbis
  Audio,      // WAV
  Picture,    // PNG
  Sizes,      // chained Ogg: 320×240 for a second, then 160×120
  WebM,       // VP8 + Opus
  Matroska,   // H.264 + Vorbis
  Mp4,        // H.264 + MP3
  Mp3,        // with a Xing header (as encoders write it) and an ID3v2 tag
  Jpeg,
  TwoAudio,   // Matroska with two audio tracks
  // Matroska with Theora video, Japanese then English Vorbis audio, and
  // Japanese then English subtitles
  Languages,
  Anamorphic, // a second of 720×480 H.264 at pixel aspect 32:27: a 16:9 picture
  Empty,      // zero bytes with a video extension
  Random,     // random bytes with a video extension
  Missing,    // no such file
  TaggedOgg,  // Vorbis audio whose comments give title, artist, album, track, genre and date
  TaggedFlac, // the same tags in FLAC
};

QString MediaFile(Media media);

// Four seconds of subtitles in SubRip form, each cue the line and its number.
QByteArray SubRipText(const QString& line);

// Runs the event loop until done() holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for a while.
void Spin(int ms);

}  // namespace lorvo::test
