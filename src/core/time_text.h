#pragma once
#include <QString>
#include <cstdint>

namespace lorvo {

// "h:nn:ss" from one hour, else "nn:ss" (two-digit minutes) or "n:ss".
// Zero, and negative values when negativeAsZero is set, give "00:00"/"0:00";
// other negative values give the text of their magnitude, with "-" in front
// once the magnitude reaches a second.
QString TimeText(int32_t ms, bool twoDigitMinutes, bool negativeAsZero);

}  // namespace lorvo
