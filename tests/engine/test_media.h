#pragma once
// Media made with GStreamer once per test run, in a private folder.
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "support/temp_folder.h"

// Readable failures for texts and lists of calls.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace lorvo::test {

// Two seconds of 320×240 video at 25 frames per second.
constexpr qint64 kMediaLength = 20000000;
constexpr double kFrameDuration = 0.04;

class TestMedia {
 public:
  static const TestMedia& Get();

  QString video;      // Ogg Theora + Vorbis
  QString audio;      // WAV, mono tone
  QString picture;    // PNG
  QString sizes;      // chained Ogg: 320×240 for a second, then 160×120
  QString empty;      // zero bytes with a video extension
  QString random;     // random bytes with a video extension
  QString missing;    // no such file

 private:
  TestMedia();
  TempFolder folder_;
};

// Runs the event loop until done() holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for a while.
void Spin(int ms);

}  // namespace lorvo::test
