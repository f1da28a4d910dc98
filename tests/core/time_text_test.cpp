/*
 * Checks TimeText against a table of millisecond values, with and without two-digit minutes and
 * with negatives shown as zero, up to both int32 limits.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace lorvo {
namespace {

TEST(TimeText, Table) {
  struct Case {
    int32_t ms;
    bool twoDigit;
    bool negativeAsZero;
    const char* text;
  };
  // Seconds are cut toward zero, so 999 shows 0:00 and -500 shows no sign; 2147483647 ms is
  // 2147483 s, that is 596 h 31 min 23 s.
  const Case cases[] = {
      {0, false, false, "0:00"},
      {0, true, false, "00:00"},
      {999, false, false, "0:00"},
      {61000, false, false, "1:01"},
      {61000, true, false, "01:01"},
      {3599999, true, false, "59:59"},
      {3600000, false, false, "1:00:00"},
      {3600000, true, false, "1:00:00"},
      {36000000 + 61000, false, false, "10:01:01"},
      {-500, false, false, "0:00"},     // under a second: no sign
      {-1000, false, false, "-0:01"},
      {-61000, true, false, "-01:01"},
      {-61000, true, true, "00:00"},
      {std::numeric_limits<int32_t>::min(), false, false, "-596:31:23"},
      {std::numeric_limits<int32_t>::max(), false, false, "596:31:23"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeText(c.ms, c.twoDigit, c.negativeAsZero).toStdString(), c.text) << c.ms;
}

}  // namespace
}  // namespace lorvo
