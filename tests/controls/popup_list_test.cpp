// The pop-up list and its hint list base on the offscreen platform: where it
// opens, the keys it takes from other windows, presses elsewhere, choices
// and item hints.
#include "controls/popup_list_box.h"
#include "controls/popup_list_geometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include "support/wait_for.h"

namespace lorvo {
namespace {

TEST(PopupListGeometryTest, OpensAtTheCursorInsideTheDesktop) {
  const QRect desktop(0, 0, 1920, 1080);
  const QSize size(300, 240);
  struct Case {
    QPoint Cursor;
    QPoint Expected;
  };
  const Case cases[] = {
      {{100, 100}, {100, 100}},     // room to the right and below
      {{1700, 100}, {1400, 100}},   // would pass the right edge: to the left
      {{100, 900}, {100, 660}},     // would pass the bottom edge: above
      {{1700, 900}, {1400, 660}},
      {{1620, 840}, {1620, 840}},   // exactly fits
      {{200, 100}, {200, 100}},
  };
  // From (1700,100) a 300-wide list would end at 2000, past 1920, so it opens at 1700 - 300 =
  // 1400. From (100,900) it would end at 1140, past 1080, so it opens at 900 - 240 = 660. At
  // (1620,840) it ends exactly on both edges and stays.
  for (const Case& c : cases) EXPECT_EQ(PopupListPosition(c.Cursor, size, desktop), c.Expected) << c.Cursor.x();
  // A list wider than the room on either side stays inside the left and top edges.
  EXPECT_EQ(PopupListPosition({100, 50}, QSize(300, 1200), QRect(0, 0, 350, 1000)), QPoint(0, 0));
  // Flipping left from 1700 gives 1400, which is left of a desktop starting at 1600, so x is held
  // at 1600.
  EXPECT_EQ(PopupListPosition({1700, 100}, size, QRect(1600, 0, 200, 1080)), QPoint(1600, 100));
}

TEST(PopupListGeometryTest, RowsAndTheFirstVisibleRow) {
  EXPECT_EQ(PopupRowCount(50, 20), 20);
  EXPECT_EQ(PopupRowCount(7, 20), 7);
  // The row count is the entry count capped at the maximum, with at least one row even when there
  // are no entries.
  EXPECT_EQ(PopupRowCount(0, 20), 1);
  // The current entry in the middle: 50 entries, current 30, 20 rows.
  EXPECT_EQ(PopupTopRow(30, 20, 50), 20);
  EXPECT_EQ(PopupTopRow(3, 20, 50), 0);
  EXPECT_EQ(PopupTopRow(-1, 20, 50), 0);
  EXPECT_EQ(PopupTopRow(50, 20, 50), 0);
  // The top row is the current row less half the rows, so 30 - 10 = 20 and 6 - 7/2 = 3. It is 0
  // when that is negative (3 - 10) or when the current row is -1 or past the last entry.
  EXPECT_EQ(PopupTopRow(6, 7, 7), 3);
}

TEST(PopupListGeometryTest, TheWheelListIsNineTenthsOfTheWindowWithinItsLimits) {
  const struct {
    int Window, Width;
  } cases[] = {{300, 400}, {500, 450}, {700, 630}, {723, 650}, {2000, 650}};
  // The width is nine tenths of the window, kept between 400 and 650. A window of 500 gives 450
  // and 700 gives 630, while 300 rises to 400 and 2000 stops at 650.
  for (const auto& c : cases) EXPECT_EQ(WheelListWidth(c.Window), c.Width) << c.Window;
}

// Notches of one burst, 100 ms apart, in a list of 40 entries starting at 10:
// one row each for fourteen notches, then three rows a notch.
TEST(PopupListGeometryTest, WheelStepsSpeedUpFromTheFifteenthNotchOfABurst) {
  PopupWheelSteps steps;
  int row = 10;
  qint64 now = 0;
  // A step with Forward false moves down the list, one row for each of these fourteen notches: 10
  // → 24.
  for (int notch = 1; notch <= 14; ++notch) row = steps.Step(row, 40, false, now += 100);
  EXPECT_EQ(row, 24);
  // The fifteenth notch of the burst moves three rows: 24 → 27.
  row = steps.Step(row, 40, false, now += 100);
  EXPECT_EQ(row, 27);
  // A 400 ms gap still continues the burst, so this upward step is also three rows: 27 → 24.
  row = steps.Step(row, 40, true, now += 400);  // the gap ends no burst yet
  EXPECT_EQ(row, 24);
  // A gap of 401 ms ends the burst, so the step is back to one row: 24 → 23.
  row = steps.Step(row, 40, true, now += 401);  // a new burst starts at one row
  EXPECT_EQ(row, 23);
}

TEST(PopupListGeometryTest, WheelStepsWrapToTheOtherEnd) {
  const struct {
    int Current, Count;
    bool Forward;
    int Next;
  } cases[] = {
      {0, 5, true, 4},   // up from the first entry: the last
      {4, 5, false, 0},  // down from the last: the first
      {-1, 5, false, 0}, // no selection: down starts at the first
      {-1, 5, true, 4},
      {2, 5, true, 1},
      {0, 1, false, 0},
      {0, 0, false, -1},  // nothing to select
  };
  for (const auto& c : cases) {
    // A fresh PopupWheelSteps for each case makes every step the first notch of a burst, one row
    // long.
    PopupWheelSteps steps;
    EXPECT_EQ(steps.Step(c.Current, c.Count, c.Forward, 0), c.Next) << c.Current << ' ' << c.Forward;
  }
  // Three rows past the end still land on the other end.
  PopupWheelSteps fast;
  int row = 0;
  // Times of 1 to 14 ms keep all notches in one burst, so the first fourteen reach row 14 of 16.
  for (int notch = 1; notch <= 14; ++notch) row = fast.Step(row, 16, false, notch);
  EXPECT_EQ(row, 14);
  // The fifteenth notch moves three rows, 14 → 17, past the last row 15, and lands on row 0.
  EXPECT_EQ(fast.Step(row, 16, false, 15), 0);
}

// Fixed-height rows, as an owner-drawn list has.
class TwelvePixelRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Every row is 12 pixels high whatever the style, so row-based heights can be checked exactly.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {10, 12}; }
};

class PopupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.setStringList({"one", "two", "three", "four", "five"});
    popup.setModel(&model);
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    // The edit in an active window holds the focus, so key presses sent to it show whether the
    // pop-up takes them first.
    edit.setFocus();
  }
  void TearDown() override { popup.hide(); }

  // Sends both events straight to the target, as keys typed into another window arrive there,
  // never directly to the pop-up.
  void PressIn(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
  // An invalid current index gives row -1.
  int Current() const { return popup.currentIndex().row(); }

  // Declared before popup, so it is destroyed after the view that uses it as its model.
  QStringListModel model;
  TPopupListBox popup;
  QWidget window;
  QLineEdit edit{&window};
};

TEST_F(PopupListTest, ShowsAsAToolWindowThatNeverTakesTheFocus) {
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(popup.windowType(), Qt::Tool) << "a tool window, never a Qt pop-up that grabs the input";
  EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_EQ(popup.focusPolicy(), Qt::NoFocus);
  QSignalSpy showed(&popup, &TPopupListBox::Showed), hided(&popup, &TPopupListBox::Hided);
  popup.PopupAt(QPoint(40, 50));
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.pos(), QPoint(40, 50));
  EXPECT_EQ(showed.count(), 1);
  // Opening the pop-up left the focus where it was.
  EXPECT_FALSE(popup.hasFocus());
  popup.hide();
  EXPECT_EQ(hided.count(), 1);
}

TEST_F(PopupListTest, KeysOfOtherWindowsMoveAndChooseAndNeverReachThem) {
  int editKeys = 0;
  struct Counter : QObject {
    int* count;
    explicit Counter(int* c) : count(c) {}
    // Counts each key press that reaches the edit; returning false lets every press go on to the
    // edit.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) ++*count;
      return false;
    }
  } counter(&editKeys);
  edit.installEventFilter(&counter);
  QSignalSpy selected(&popup, &TPopupListBox::Selected);
  // Row 1 is current, so the first Down moves to row 2.
  popup.setCurrentIndex(model.index(1));
  popup.PopupAt(QPoint(0, 0));

  PressIn(&edit, Qt::Key_Down);
  EXPECT_EQ(Current(), 2);
  PressIn(&edit, Qt::Key_Up);
  PressIn(&edit, Qt::Key_Up);
  EXPECT_EQ(Current(), 0);
  PressIn(&edit, Qt::Key_End);
  EXPECT_EQ(Current(), 4);
  PressIn(&edit, Qt::Key_Home);
  EXPECT_EQ(Current(), 0);
  // None of the navigation keys reached the edit's filter.
  EXPECT_EQ(editKeys, 0);
  EXPECT_TRUE(selected.isEmpty()) << "moving chooses nothing";
  PressIn(&edit, Qt::Key_Return);
  ASSERT_EQ(selected.count(), 1);
  // Selected carries the chosen row, here 0, as its first argument.
  EXPECT_EQ(selected.first().first().toInt(), 0);
  // Other keys still reach their window.
  PressIn(&edit, Qt::Key_A);
  EXPECT_EQ(editKeys, 1);
  PressIn(&edit, Qt::Key_Escape);
  EXPECT_FALSE(popup.isVisible());
  // Hidden, it takes nothing.
  PressIn(&edit, Qt::Key_Down);
  // Escape hid the pop-up, so this Down reaches the edit and raises the count from 1 to 2.
  EXPECT_EQ(editKeys, 2);
}

TEST_F(PopupListTest, RepeatSelectWrapsAtBothEnds) {
  popup.PopupAt(QPoint(0, 0));
  popup.setCurrentIndex(model.index(0));
  PressIn(&edit, Qt::Key_Up);
  EXPECT_EQ(Current(), 0) << "without RepeatSelect the first item stays";
  popup.SetRepeatSelect(true);
  PressIn(&edit, Qt::Key_Up);
  EXPECT_EQ(Current(), 4);
  PressIn(&edit, Qt::Key_Down);
  EXPECT_EQ(Current(), 0);
}

TEST_F(PopupListTest, APressElsewhereHidesItWithoutChoosingAndStillArrives) {
  QSignalSpy selected(&popup, &TPopupListBox::Selected);
  popup.setCurrentIndex(model.index(2));
  // Opened at (300,300), well away from the edit, so a click on the edit is a press outside the
  // pop-up.
  popup.PopupAt(QPoint(300, 300));
  int presses = 0;
  struct Counter : QObject {
    int* count;
    explicit Counter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress) ++*count;
      return false;
    }
  } counter(&presses);
  edit.installEventFilter(&counter);
  QTest::mouseClick(&edit, Qt::LeftButton);
  EXPECT_EQ(presses, 1) << "the press reached the edit";
  // WaitFor polls until the pop-up is hidden or 5000 ms pass.
  ASSERT_TRUE(test::WaitFor([this] { return !popup.isVisible(); }, 5000));
  EXPECT_TRUE(selected.isEmpty());
}

TEST_F(PopupListTest, AReleaseOverAnItemChoosesItAndTrackingFollowsThePointer) {
  QSignalSpy selected(&popup, &TPopupListBox::Selected);
  popup.resize(120, 100);
  popup.PopupAt(QPoint(0, 0));
  const QPoint third = popup.visualRect(model.index(2)).center();
  popup.SetMouseTracking(true);
  // With mouse tracking on, a move without a button makes the row under the pointer current but
  // chooses nothing.
  QTest::mouseMove(popup.viewport(), third);
  EXPECT_EQ(Current(), 2);
  EXPECT_TRUE(selected.isEmpty());
  const QPoint fourth = popup.visualRect(model.index(3)).center();
  // The release of this click over row 3 chooses that row.
  QTest::mouseClick(popup.viewport(), Qt::LeftButton, Qt::NoModifier, fourth);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.first().first().toInt(), 3);
}

TEST_F(PopupListTest, RowCountSetsTheClientHeightInRows) {
  popup.setItemDelegate(new TwelvePixelRows(&popup));
  popup.SetRowCount(20);
  EXPECT_EQ(popup.RowHeight(), 12);
  // 20 rows of 12 pixels give 240 pixels between the frames, and the frame is added at the top and
  // the bottom.
  EXPECT_EQ(popup.height() - 2 * popup.frameWidth(), 240);
  popup.SetRowCount(-3);
  // A negative row count is stored as 0.
  EXPECT_EQ(popup.RowCount(), 0);
}

class HintListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second entry, 200 wide letters, is cut off in a 120-pixel list, while "short" fits.
    model.setStringList({"short", QString(200, u'w')});
    list.setModel(&model);
    list.resize(120, 80);
    list.show();
  }
  // Sends a tooltip help event at the centre of the row, with its viewport point and the matching
  // global point. It returns the hint label the list then shows, or nullptr.
  QLabel* HintOver(int row) {
    const QPoint at = list.visualRect(model.index(row)).center();
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    return list.ShownHint();
  }

  QStringListModel model;
  THintListBox list;
};

TEST_F(HintListTest, OnlyACutOffItemShowsItsWholeTextOverTheItem) {
  EXPECT_EQ(HintOver(0), nullptr);
  QLabel* hint = HintOver(1);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), QString(200, u'w'));
  EXPECT_EQ(hint->font(), list.font());
  const QPoint item = list.viewport()->mapToGlobal(list.visualRect(model.index(1)).topLeft());
  // The hint label sits one pixel left of and three pixels above the item's top-left corner.
  EXPECT_EQ(hint->pos(), item + QPoint(-1, -3));
  list.SetShowItemHint(false);
  // Turning item hints off also removes the hint that is showing.
  EXPECT_EQ(list.ShownHint(), nullptr);
}

TEST_F(HintListTest, TheOwnersHandlerDecides) {
  // The handler receives each hint's row and sets CanShow and Text. Here only row 0 shows,
  // although it is not cut off, and row 1 does not, although it is.
  list.SetItemHintHandler([](ItemHint& hint) {
    hint.CanShow = hint.Row == 0;
    hint.Text = QStringLiteral("row %1").arg(hint.Row);
  });
  QLabel* hint = HintOver(0);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), QStringLiteral("row 0"));
  EXPECT_EQ(HintOver(1), nullptr) << "the handler suppressed the cut-off item's hint";
}

}  // namespace
}  // namespace lorvo
