// The number field: its range, what its text reads as, the sign keys, the
// steps of keys and wheel, and the text made whole when the focus leaves.
#include "controls/up_down_edit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <limits>

namespace lorvo {
namespace {

// These are the int32 limits, used to show that values stop at them instead of wrapping around.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A range applies only while Min < Max. With Min ≥ Max, as in {0,0} and {0,−1}, any number is
// kept, yet a 64-bit value beyond int32 still stops at kMax or kMin.
TEST(UpDownRange, TheRangeHoldsOnlyWhileMinIsBelowMax) {
  const struct {
    int32_t Min, Max;
    int64_t Value;
    int32_t Kept;
  } cases[] = {
      {1, 9999, 0, 1},          {1, 9999, 12000, 9999}, {-100, 100, -40, -40},
      {0, 0, 123456, 123456},   // no range: any number
      {0, 0, int64_t(kMax) + 1, kMax},  // a step past the limit stays at it
      {0, 0, int64_t(kMin) - 5, kMin},
      {0, -1, 77, 77},  // a length of 0: the maximum below the minimum
  };
  for (const auto& c : cases) EXPECT_EQ((UpDownRange{c.Min, c.Max}.Apply(c.Value)), c.Kept) << c.Min << ".." << c.Max;
}

// Parse accepts a leading sign but refuses trailing letters and numbers too large for int32. Plus
// and Minus give no value when the sign would not change, as with Plus on 40 or Minus on 0.
// Ratio's Minus gives none either, while percent's −40 is kept at its minimum, 0.
TEST(UpDownRange, TextsAndSignKeys) {
  EXPECT_EQ(UpDownRange::Parse(QStringLiteral("+12")), 12);
  EXPECT_EQ(UpDownRange::Parse(QStringLiteral("-7")), -7);
  EXPECT_EQ(UpDownRange::Parse(QStringLiteral("12a")), std::nullopt);
  EXPECT_EQ(UpDownRange::Parse(QStringLiteral("99999999999")), std::nullopt);
  const UpDownRange brightness{-100, 100}, ratio{1, 9999}, percent{0, 100};
  EXPECT_EQ(brightness.Minus(40), -40);
  EXPECT_EQ(brightness.Plus(-40), 40);
  EXPECT_EQ(brightness.Plus(40), std::nullopt);
  EXPECT_EQ(ratio.Minus(40), std::nullopt);
  EXPECT_EQ(percent.Minus(40), 0);  // negated, then kept in the range
  EXPECT_EQ(brightness.Minus(0), std::nullopt);
}

class UpDownEditTest : public ::testing::Test {
 protected:
  // Showing the dialog, making it active and focusing the field lets QTest's key clicks reach the
  // field; other exists only to take the focus away.
  UpDownEditTest() {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&field);
    layout->addWidget(&other);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    field.setFocus();
  }
  // The field's text lives in its inner QLineEdit, not in the field itself.
  QString Text() const { return field.findChild<QLineEdit*>()->text(); }
  void Type(const QString& text) { QTest::keyClicks(&field, text); }

  QDialog dialog;
  TUpDownEdit field;
  QLineEdit other;
};

TEST_F(UpDownEditTest, LeavingTheFieldShowsANumberInItsRange) {
  field.SetRange(1, 9999);
  field.findChild<QLineEdit*>()->clear();
  Type(QStringLiteral("0"));
  // This assertion makes sure the focus really moves on the next line, since losing it is what
  // rewrites the out-of-range 0 as the minimum 1.
  ASSERT_TRUE(field.hasFocus());
  other.setFocus();
  EXPECT_EQ(Text(), QStringLiteral("1"));
  EXPECT_EQ(field.Value(), 1);
}

// Without SetRange any int32 is kept. Text that does not parse reads as the last good value, empty
// text reads as 0, and a step from kMax stays at kMax.
TEST_F(UpDownEditTest, AFieldWithoutARangeKeepsAnyNumberAndFallsBackToTheLast) {
  field.SetValue(-123456789);
  EXPECT_EQ(field.Value(), -123456789);
  field.findChild<QLineEdit*>()->setText(QStringLiteral("12x"));
  EXPECT_EQ(field.Value(), -123456789);
  field.findChild<QLineEdit*>()->clear();
  EXPECT_EQ(field.Value(), 0);
  field.SetValue(kMax);
  field.stepBy(1);
  EXPECT_EQ(field.Value(), kMax);
}

TEST_F(UpDownEditTest, SignKeysFlipAndLettersAreRefused) {
  field.SetRange(-100, 100);
  field.SetValue(40);
  // A sign key sets the sign of the whole number; letters leave the text untouched.
  Type(QStringLiteral("-"));
  EXPECT_EQ(Text(), QStringLiteral("-40"));
  Type(QStringLiteral("+"));
  EXPECT_EQ(Text(), QStringLiteral("40"));
  Type(QStringLiteral("x"));
  EXPECT_EQ(Text(), QStringLiteral("40"));
  // Turning the plus on rewrites the shown text at once, with no new value set.
  field.SetShowPlus(true);
  EXPECT_EQ(Text(), QStringLiteral("+40"));
}

TEST_F(UpDownEditTest, KeysAndTheWheelStepByTheIncrementUpToTheLimit) {
  field.SetRange(-100, 100);
  field.SetIncrement(5);
  field.SetValue(90);
  // Three steps of 5 from 90 would pass 100, so the last one stops at the limit.
  QTest::keyClick(&field, Qt::Key_Up);
  QTest::keyClick(&field, Qt::Key_Up);
  QTest::keyClick(&field, Qt::Key_Up);
  EXPECT_EQ(field.Value(), 100);
  // Angle deltas are in eighths of a degree, so 120 is one standard notch. Two half notches add up
  // to one step, and a sideways turn moves nothing.
  const auto turn = [this](QPoint angle) {
    QWheelEvent wheel(QPointF(5, 5), field.mapToGlobal(QPointF(5, 5)), {}, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&field, &wheel);
  };
  turn({0, -120});  // toward the user: down
  EXPECT_EQ(field.Value(), 95);
  turn({0, -60});   // half a notch: nothing yet
  EXPECT_EQ(field.Value(), 95);
  turn({0, -60});
  EXPECT_EQ(field.Value(), 90);
  turn({120, 0});   // sideways: nothing
  EXPECT_EQ(field.Value(), 90);
}

TEST_F(UpDownEditTest, EscapeCancelsTheDialog) {
  // The field passes Escape on to the dialog, which rejects and hides.
  QTest::keyClick(&field, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace lorvo
