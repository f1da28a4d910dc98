#include "controls/track_bar_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace lorvo {
namespace {

using Report = std::pair<int, int>;  // scroll code, position

// The seek bar's set-up on a 200-pixel bar with a thumb 10 wide.
class TrackBarExTest : public testing::Test {
 protected:
  void SetUp() override {
    bar_.SetProfile(kSeekBarProfile);
    bar_.SetThumbLength(10);
    bar_.resize(200, 24);
    bar_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
    QObject::connect(&bar_, &TTrackBarEx::OnScroll,
                     [this](TTrackScrollCode code, int position) { reports_.emplace_back(code, position); });
  }

  // Mouse events carry modifiers and held buttons exactly as given.
  void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, p, bar_.mapToGlobal(p), button, buttons, modifiers);
    QCoreApplication::sendEvent(&bar_, &event);
  }
  void Press(QPoint p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
  void Release(QPoint p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
  void Wheel(int delta) {
    QWheelEvent event(QPointF(100, 12), bar_.mapToGlobal(QPointF(100, 12)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar_, &event);
  }

  TTrackBarEx bar_;
  std::vector<Report> reports_;
};

TEST_F(TrackBarExTest, TheStyleGivesTheChannelAndThumbTheValuesAreComputedFrom) {
  const TrackBarLayout layout = bar_.Layout();
  EXPECT_EQ(layout.PointOfValue(0), 5);
  EXPECT_EQ(layout.PointOfValue(10000), 195);
  EXPECT_EQ(bar_.ValueAtPoint(100), 5000);
  EXPECT_EQ(bar_.ValueAtPoint(2), 0);
  EXPECT_EQ(bar_.ValueAtPoint(199), 10000);
}

TEST_F(TrackBarExTest, ACursorPressMovesTheThumbToThePointerAndDragsIt) {
  Press({100, 12});
  EXPECT_EQ(bar_.value(), 5000);
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsDragBegin, 5000}, Report{tsTrack, 5000}));
  EXPECT_TRUE(bar_.isSliderDown());  // the thumb under the pointer was grabbed

  reports_.clear();
  Mouse(QEvent::MouseMove, {24, 12}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(bar_.value(), 1000);
  Mouse(QEvent::MouseMove, {24, 12}, Qt::NoButton, Qt::LeftButton);  // no change, no report
  Release({24, 12});
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsTrack, 1000}, Report{tsDragEnd, 1000}));
}

TEST_F(TrackBarExTest, APressOnTheThumbWhereItIsReportsOnlyTheDragBegin) {
  bar_.setValue(5000);
  Press({100, 12});
  Release({100, 12});
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsDragBegin, 5000}, Report{tsDragEnd, 5000}));
}

TEST_F(TrackBarExTest, APressBesideTheBarReportsNothingButGoesToTheSlider) {
  bar_.SetPageSize(1000);
  bar_.setValue(5000);
  // A bar taller than its thumb: a press above the thumb's height is outside it.
  bar_.resize(200, 60);
  ASSERT_FALSE(bar_.Layout().IsOnBar({20, 1}));
  Press({20, 1});
  Release({20, 1});
  EXPECT_EQ(bar_.value(), 5000);
  EXPECT_TRUE(reports_.empty());
  bar_.resize(200, 24);
  // In the default mode a press on the channel beside the thumb pages, as
  // QSlider does, and is reported as a drag of the bar.
  bar_.SetTrackMode(tmDefault);
  Press({20, 12});
  EXPECT_EQ(bar_.value(), 4000);
  Release({20, 12});
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsDragBegin, 4000}, Report{tsTrack, 4000},
                                             Report{tsDragEnd, 4000}));
}

TEST_F(TrackBarExTest, OnlyAPlainLeftDragReportsMoves) {
  Press({100, 12});
  reports_.clear();
  Mouse(QEvent::MouseMove, {150, 12}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  const int shifted = bar_.value();
  EXPECT_GT(shifted, 5000);  // the slider still moved the thumb
  Mouse(QEvent::MouseMove, {160, 12}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_TRUE(reports_.empty());
  Mouse(QEvent::MouseMove, {170, 12}, Qt::NoButton, Qt::LeftButton, Qt::AltModifier);
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsTrack, bar_.value()}));
}

TEST_F(TrackBarExTest, KeysReportOnlyWhenThePositionChanged) {
  bar_.setValue(3000);
  QTest::keyClick(&bar_, Qt::Key_Left);  // seek bar: line size 0
  EXPECT_EQ(bar_.value(), 3000);
  QTest::keyClick(&bar_, Qt::Key_End);
  QTest::keyClick(&bar_, Qt::Key_End);
  QTest::keyClick(&bar_, Qt::Key_Home);
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsBottom, 10000}, Report{tsTop, 0}));
}

TEST_F(TrackBarExTest, TheWheelBecomesArrowKeys) {
  // The volume bar: a notch away from the user raises the volume by 100.
  bar_.SetLineSize(-100);
  bar_.setValue(5000);
  Wheel(120);
  EXPECT_EQ(bar_.value(), 5100);
  Wheel(-120);
  Wheel(-120);
  EXPECT_THAT(reports_, testing::ElementsAre(Report{tsLineUp, 5100}, Report{tsLineDown, 5000},
                                             Report{tsLineDown, 4900}));
}

// Records the keys that reach the bar, as its owner's key handler would.
class KeyWatcher : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return false;
  }
  std::vector<int> keys;
};

TEST_F(TrackBarExTest, AWheelNotchReachesTheOwnersKeyHandlerAsAnArrowKey) {
  KeyWatcher watcher;
  bar_.installEventFilter(&watcher);
  bar_.setValue(3000);
  Wheel(120);
  Wheel(-240);  // two notches in one event
  for (int i = 0; i < 8; ++i) Wheel(15);  // a touchpad's steps make one notch
  EXPECT_THAT(watcher.keys, testing::ElementsAre(Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up));
  EXPECT_EQ(bar_.value(), 3000);  // the seek bar itself does not move
  EXPECT_TRUE(reports_.empty());
}

TEST_F(TrackBarExTest, PointerEnterAndLeaveAreReported) {
  QSignalSpy entered(&bar_, &TTrackBarEx::OnMouseEnter);
  QSignalSpy left(&bar_, &TTrackBarEx::OnMouseLeave);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), bar_.mapToGlobal(QPointF(5, 5)));
  QCoreApplication::sendEvent(&bar_, &enter);
  EXPECT_EQ(entered.count(), 1);
  EXPECT_EQ(left.count(), 0);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&bar_, &leave);
  EXPECT_EQ(left.count(), 1);
}

TEST_F(TrackBarExTest, TheSelectionRangeIsDrawnOnlyWhenShownAndSet) {
  const QColor highlight = bar_.palette().color(QPalette::Highlight);
  const int x = int(bar_.Layout().PointOfValue(7000));
  const auto colourAt = [&] { return bar_.grab().toImage().pixelColor(x, bar_.height() / 2); };

  bar_.SetSelStart(5000);
  bar_.SetSelEnd(9000);
  EXPECT_FALSE(bar_.DrawsSelRange());
  EXPECT_NE(colourAt(), highlight);
  bar_.SetShowSelRange(true);
  EXPECT_TRUE(bar_.DrawsSelRange());
  EXPECT_EQ(colourAt(), highlight);
  // Off and on again: the stored range comes back.
  bar_.SetShowSelRange(false);
  EXPECT_NE(colourAt(), highlight);
  bar_.SetShowSelRange(true);
  EXPECT_EQ(colourAt(), highlight);
  // Both ends 0 clear the drawn range even while shown.
  bar_.SetSelStart(0);
  bar_.SetSelEnd(0);
  EXPECT_FALSE(bar_.DrawsSelRange());
  EXPECT_NE(colourAt(), highlight);
}

}  // namespace
}  // namespace lorvo
