/*
 * Gmock tests of StatusBarClicks, which turns a button event or wheel turn at a status bar point
 * into calls on a StatusBarTarget. Those calls show or close the popup list, run named actions, or
 * change play mode, rate or track. StrictMock cases fail on any unexpected call, so they also
 * prove which clicks do nothing. NiceMock cases check only the calls they name.
 */
#include "app/status_bar_clicks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lorvo {
namespace {

using testing::_;
using testing::NiceMock;
using testing::Return;
using testing::StrictMock;

class MockTarget : public StatusBarTarget {
 public:
  MOCK_METHOD(bool, ListEmpty, (), (const, override));
  MOCK_METHOD(bool, PopupListShown, (), (const, override));
  MOCK_METHOD(void, ShowPopupList, (int), (override));
  MOCK_METHOD(void, ClosePopupListAndPlayNext, (), (override));
  MOCK_METHOD(void, EmptyBarDoubleClick, (), (override));
  MOCK_METHOD(void, Execute, (const QString&), (override));
  MOCK_METHOD(bool, CompletionModeSet, (), (const, override));
  MOCK_METHOD(void, ResetCompletionMode, (), (override));
  MOCK_METHOD(int, PlayMode, (), (const, override));
  MOCK_METHOD(void, SetPlayMode, (int), (override));
  MOCK_METHOD(void, SetRate, (double), (override));
  MOCK_METHOD(void, PlayRandomTrack, (), (override));
  MOCK_METHOD(void, StepTrack, (bool), (override));
};

// The last field, 600, is the bar's right end: the popup rule counts 28 pixels back from it, 600 -
// 28 = 572.
StatusBarPoint At(int panel, int x = 100, bool onIcon = false) { return {panel, onIcon, x, 600}; }

// A press on panel 3, or at x 572 or beyond, opens the list for panel 3; x 571 on panel 2 and a
// press on panel 1 open nothing, so ShowPopupList is called exactly twice.
TEST(StatusBarClicksTest, ALeftPressOnTheCaptionOrTheRightEndOpensThePopupList) {
  NiceMock<MockTarget> target;
  StatusBarClicks clicks(target);
  ON_CALL(target, ListEmpty()).WillByDefault(Return(false));
  ON_CALL(target, PopupListShown()).WillByDefault(Return(false));
  EXPECT_CALL(target, ShowPopupList(3)).Times(2);
  clicks.Click(StatusBarButton::LeftDown, At(3, 500));
  clicks.Click(StatusBarButton::LeftDown, At(-1, 572));  // within 28 pixels of the end
  clicks.Click(StatusBarButton::LeftDown, At(2, 571));
  clicks.Click(StatusBarButton::LeftDown, At(1));
}

// The first click sees an empty list and the second sees a popup list already shown; neither may
// open another.
TEST(StatusBarClicksTest, NoPopupListForAnEmptyListOrWhileOneIsShown) {
  NiceMock<MockTarget> target;
  StatusBarClicks clicks(target);
  EXPECT_CALL(target, ShowPopupList(_)).Times(0);
  EXPECT_CALL(target, ListEmpty()).WillOnce(Return(true)).WillOnce(Return(false));
  ON_CALL(target, PopupListShown()).WillByDefault(Return(true));
  clicks.Click(StatusBarButton::LeftDown, At(3));
  clicks.Click(StatusBarButton::LeftDown, At(3));
}

TEST(StatusBarClicksTest, DoubleClicks) {
  StrictMock<MockTarget> target;
  StatusBarClicks clicks(target);
  // Only the two double-clicks on panel 3 ask whether the list is shown; the strict mock rejects a
  // third question, so panels 1 and 0 go straight to the empty-bar call.
  EXPECT_CALL(target, PopupListShown()).WillOnce(Return(true)).WillOnce(Return(false));
  EXPECT_CALL(target, ClosePopupListAndPlayNext());
  clicks.Click(StatusBarButton::LeftDoubleClick, At(3));
  EXPECT_CALL(target, EmptyBarDoubleClick()).Times(3);
  clicks.Click(StatusBarButton::LeftDoubleClick, At(3));
  clicks.Click(StatusBarButton::LeftDoubleClick, At(1));
  clicks.Click(StatusBarButton::LeftDoubleClick, At(0));
  clicks.Click(StatusBarButton::LeftDoubleClick, At(0, 5, true));  // the icon: nothing
}

TEST(StatusBarClicksTest, TheIconResetsTheCompletionModeOrChangesThePlayMode) {
  StrictMock<MockTarget> target;
  StatusBarClicks clicks(target);
  EXPECT_CALL(target, CompletionModeSet()).WillOnce(Return(true)).WillOnce(Return(false));
  EXPECT_CALL(target, ResetCompletionMode());
  EXPECT_CALL(target, Execute(QString("PlayModeChangeAction")));
  // On the icon, a completion mode that is set gets reset; otherwise the play-mode change action
  // runs. Beside the icon no call is allowed, not even CompletionModeSet.
  clicks.Click(StatusBarButton::LeftUp, At(0, 5, true));
  clicks.Click(StatusBarButton::LeftUp, At(0, 5, true));
  clicks.Click(StatusBarButton::LeftUp, At(0, 50, false));  // beside the icon: nothing
}

TEST(StatusBarClicksTest, RightClicksOpenEachPanelsMenu) {
  StrictMock<MockTarget> target;
  StatusBarClicks clicks(target);
  EXPECT_CALL(target, Execute(QString("PlayCompMenuAction")));
  EXPECT_CALL(target, Execute(QString("RateMenuAction")));
  EXPECT_CALL(target, Execute(QString("SortMenuAction"))).Times(2);
  // Five right clicks give three calls, with the sort menu twice, so one of these panels opens no
  // menu.
  for (int panel : {0, 1, 2, 3, -1}) clicks.Click(StatusBarButton::RightUp, At(panel));
}

TEST(StatusBarClicksTest, MiddleClicks) {
  StrictMock<MockTarget> target;
  StatusBarClicks clicks(target);
  // A middle click on panel 0 swaps modes 0 and 1 and modes 3 and 4; modes 2, 5, 6 and 7 are read
  // but never set.
  const std::pair<int, int> swaps[] = {{0, 1}, {1, 0}, {3, 4}, {4, 3}};
  for (auto [from, to] : swaps) {
    EXPECT_CALL(target, PlayMode()).WillOnce(Return(from));
    EXPECT_CALL(target, SetPlayMode(to));
    clicks.Click(StatusBarButton::MiddleUp, At(0));
  }
  for (int kept : {2, 5, 6, 7}) {
    EXPECT_CALL(target, PlayMode()).WillOnce(Return(kept));
    clicks.Click(StatusBarButton::MiddleUp, At(0));
  }
  // Panel 1 resets the rate to 1.0; panels 2 and 3 play a random track.
  EXPECT_CALL(target, SetRate(1.0));
  clicks.Click(StatusBarButton::MiddleUp, At(1));
  EXPECT_CALL(target, PlayRandomTrack()).Times(2);
  clicks.Click(StatusBarButton::MiddleUp, At(2));
  clicks.Click(StatusBarButton::MiddleUp, At(3));
}

// Backward is towards the user: the next play mode, a lower rate, the next track.
TEST(StatusBarClicksTest, TheWheelOverEachPanel) {
  StrictMock<MockTarget> target;
  StatusBarClicks clicks(target);
  const struct {
    int Mode;
    bool Forward;
    int Next;
  } modes[] = {{0, false, 1}, {6, false, 0}, {0, true, 6}, {5, true, 4}};
  // Turning backward moves to the next mode and wraps from 6 to 0; turning forward moves back and
  // wraps from 0 to 6.
  for (const auto& c : modes) {
    EXPECT_CALL(target, CompletionModeSet()).WillOnce(Return(false));
    EXPECT_CALL(target, PlayMode()).WillOnce(Return(c.Mode));
    EXPECT_CALL(target, SetPlayMode(c.Next));
    clicks.Wheel(c.Forward, At(0));
  }
  // A completion mode keeps the play mode.
  EXPECT_CALL(target, CompletionModeSet()).WillOnce(Return(true));
  clicks.Wheel(false, At(0));
  // Over panel 1 the wheel runs the rate actions; over panels 2 and 3, backward steps to the next
  // track and forward to the previous one.
  EXPECT_CALL(target, Execute(QString("RateUpAction")));
  clicks.Wheel(true, At(1));
  EXPECT_CALL(target, Execute(QString("RateDownAction")));
  clicks.Wheel(false, At(1));
  EXPECT_CALL(target, StepTrack(true)).Times(2);
  clicks.Wheel(false, At(2));
  clicks.Wheel(false, At(3));
  EXPECT_CALL(target, StepTrack(false));
  clicks.Wheel(true, At(3));
  clicks.Wheel(true, At(-1));  // beside the panels: nothing
}

}  // namespace
}  // namespace lorvo
