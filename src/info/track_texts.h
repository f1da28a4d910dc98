#pragma once
// The pieces of text that describe a track's file and medium, shared by the
// list's hint and the properties dialog. Each is empty when its value is
// missing or unknown; numbers follow the locale given.
#include <QLocale>
#include <QString>

namespace lorvo {

// The last-write time in local time, in the locale's short date and time format.
QString DateText(const QString& fileName, const QLocale& locale = QLocale::system());
// "1.50 KB": the largest unit of GB, MB and KB that the size reaches, with two
// decimals, else the byte count with thousands separators and " バイト".
QString ShortSizeText(qint64 bytes, const QLocale& locale = QLocale::system());
// The short text with the exact byte count after it: "1.50 KB (1,536 バイト)".
QString LongSizeText(qint64 bytes, const QLocale& locale = QLocale::system());
// The desktop's description of the file's type, judged by its extension.
QString TypeText(const QString& fileName);
// "16:9" for whole figures, reduced; "1.5:1" otherwise; empty for a figure
// that is not positive.
QString AspectRatioText(double x, double y);
// "800 bps" below 1000, else whole kilobits: "128 kbps".
QString BitRateText(qint64 bitsPerSecond, const QLocale& locale = QLocale::system());
// "29.97 fps".
QString FrameRateText(double framesPerSecond, const QLocale& locale = QLocale::system());

// What the hint of a list item tells of its entry.
struct TrackHintEntry {
  int index = 0;               // in the list
  bool showTrackInfo = false;  // the list draws the entry's number itself
  QString caption;             // as the item shows it
  QString fileName;
  int position = 0, selStart = 0, selEnd = 0, duration = 0;  // milliseconds
};

// Up to ten lines ("名前: …", "場所: …", …), each only when it has a value;
// an Internet address has no folder, type, date or size.
QString TrackHint(const TrackHintEntry& entry, const QLocale& locale = QLocale::system());

}  // namespace lorvo
