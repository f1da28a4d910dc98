/*
 * Formats a millisecond count as clock text; TimeText settles zero and negative inputs and passes
 * a positive 64-bit magnitude to the shared formatter.
 */
#include "core/time_text.h"

namespace lorvo {
namespace {
QString PositiveTimeText(int64_t ms, bool twoDigitMinutes) {
  const int64_t seconds = ms / 1000;
  // Fractions of a second are dropped: 3725999 ms gives 3725 s, so h=1, m=2, s=5 and "1:02:05".
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
  return QStringLiteral("%1:%2").arg(m, twoDigitMinutes ? 2 : 1, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
}
}  // namespace

QString TimeText(int32_t ms, bool twoDigitMinutes, bool negativeAsZero) {
  if (ms > 0) return PositiveTimeText(ms, twoDigitMinutes);
  if (ms == 0 || negativeAsZero) return twoDigitMinutes ? QStringLiteral("00:00") : QStringLiteral("0:00");
  // Widened: the magnitude of the smallest 32-bit value does not fit 32 bits.
  const int64_t magnitude = -static_cast<int64_t>(ms);
  const QString text = PositiveTimeText(magnitude, twoDigitMinutes);
  // A magnitude under a second prints as zero seconds, so it gets no sign: -999 gives "0:00".
  return magnitude >= 1000 ? QLatin1Char('-') + text : text;
}

}  // namespace lorvo
