/*
 * Converts positions between milliseconds and the seek bar's 0 to kSeekBarMaximum scale, and
 * builds the texts that show positions, skips, the seek bar's hint and frame numbers. Signed puts
 * a plus sign only before positive numbers, and Shortest writes a value with as few digits as give
 * it back exactly.
 */
#include "engine/position_text.h"

#include <QLocale>
#include <cmath>

#include "core/message_table.h"
#include "core/time_text.h"

namespace lorvo {

namespace {
QString Signed(const QString& number, bool positive) { return positive ? QLatin1Char('+') + number : number; }
QString Shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
}  // namespace

// Multiplied before dividing: the products are exact in a double, so halves
// are true halves and round to even.
int SeekBarValue(int32_t ms, int32_t lengthMs) {
  // 30000 ms of 60000 gives 5000.
  return lengthMs == 0 ? 0 : int(std::nearbyint(double(ms) * kSeekBarMaximum / lengthMs));
}

int32_t SeekBarPosition(int value, int32_t lengthMs) {
  // The inverse of SeekBarValue: 5000 of 60000 ms gives 30000.
  return int32_t(std::nearbyint(double(value) * lengthMs / kSeekBarMaximum));
}

QString TimeModeText(int timeMode, int32_t positionMs, int32_t lengthMs) {
  const QString elapsed = TimeText(positionMs, true, false);
  // Widened: a position before the start must not overflow the difference.
  const int64_t left = int64_t(lengthMs) - positionMs;
  // The remaining time is clamped into the int32 range that TimeText takes.
  const QString remaining = TimeText(int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)), true, false);
  const QString length = TimeText(lengthMs, true, false);
  switch (timeMode) {
    case 1: return elapsed;
    case 2: return remaining;
    case 3: return elapsed + QLatin1Char('/') + length;
    case 4: return remaining + QLatin1Char('/') + length;
    default: return {};
  }
}

QString SkipText(int32_t stepMs) {
  // Widened so that INT32_MIN has an absolute value. Below one minute the step is in seconds, so
  // 1500 gives "+1.5秒" and -120000 gives "-2分".
  const bool seconds = std::abs(int64_t(stepMs)) < 60000;
  const QString number = Shortest(seconds ? stepMs / 1000.0 : stepMs / 60000.0);
  return Signed(number, stepMs > 0) + (seconds ? QStringLiteral("秒") : QStringLiteral("分"));
}

QString FrameSkipText(int frames) { return Signed(QString::number(frames), frames > 0) + QStringLiteral("フレーム"); }

QString SeekBarHint(int32_t positionMs, int32_t lengthMs) {
  if (lengthMs <= 0) return QStringLiteral("位置");
  // Rounded to the nearest whole percent: 30000 of 60000 gives 50.
  const int percent = int(std::nearbyint(double(positionMs) * 100 / lengthMs));
  return WordingText(Wording::PositionLabel) +
         QStringLiteral("%1 (%2%)").arg(TimeText(positionMs, true, false)).arg(percent);
}

int64_t FrameNumber(int32_t positionMs, double frameDuration) {
  const double msPerFrame = frameDuration * 1000;
  // Written as a negation so that a NaN duration also gives 0.
  if (!(msPerFrame > 0)) return 0;
  const double frames = positionMs / msPerFrame;
  const double whole = std::trunc(frames);
  // At 0.04 s per frame (40 ms), 80 ms gives 2 + 1 = 3, and 90 ms gives 2.25, which is 2 + 1 + 1 =
  // 4.
  return int64_t(whole) + 1 + (frames != whole ? 1 : 0);
}

}  // namespace lorvo
