// The status bar widget: which panel a click lands on, and the buttons it reports.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "app/ui/bar_drag_mover.h"
#include "app/ui/status_bar_panels.h"

namespace lorvo {
namespace {

class StatusBarPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_.resize(600, 24);
    for (int i = 0; i < 4; ++i) bar_.SetPanelText(i, QStringLiteral("panel text %1").arg(i));
    bar_.SetModeIcon(bar_.style()->standardIcon(QStyle::SP_MediaPlay));
    bar_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  }
  QLabel* Panel(int i) { return bar_.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i)); }

  StatusBarPanels bar_;
};

TEST_F(StatusBarPanelsTest, ClicksReportTheButtonAndThePanelUnderThePointer) {
  QSignalSpy clicked(&bar_, &StatusBarPanels::Clicked);
  struct Case {
    QWidget* target;
    Qt::MouseButton button;
    std::vector<StatusBarButton> reported;
    int panel;
    bool onIcon;
  };
  auto* icon = bar_.findChild<QLabel*>(QStringLiteral("StatusPlayModeIcon"));
  ASSERT_NE(icon, nullptr);
  const Case cases[] = {
      {Panel(3), Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 3, false},
      {Panel(1), Qt::RightButton, {StatusBarButton::RightUp}, 1, false},
      {Panel(2), Qt::MiddleButton, {StatusBarButton::MiddleUp}, 2, false},
      {icon, Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 0, true},
      {Panel(0), Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 0, false},
  };
  for (const Case& c : cases) {
    clicked.clear();
    QTest::mouseClick(c.target, c.button, {}, c.target->rect().center());
    ASSERT_EQ(clicked.size(), static_cast<qsizetype>(c.reported.size())) << c.panel;
    for (size_t i = 0; i < c.reported.size(); ++i) {
      EXPECT_EQ(clicked[i][0].value<StatusBarButton>(), c.reported[i]);
      const auto point = clicked[i][1].value<StatusBarPoint>();
      EXPECT_EQ(point.Panel, c.panel);
      EXPECT_EQ(point.OnIcon, c.onIcon);
      EXPECT_EQ(point.BarWidth, bar_.width());
    }
  }
}

TEST_F(StatusBarPanelsTest, TextsReachTheirPanelsOnly) {
  bar_.SetPanelText(1, QStringLiteral("00:01/00:10"));
  bar_.SetPanelText(7, QStringLiteral("ignored"));
  EXPECT_EQ(bar_.PanelText(1), QStringLiteral("00:01/00:10"));
  EXPECT_EQ(bar_.PanelText(2), QStringLiteral("panel text 2"));
  EXPECT_EQ(bar_.PanelText(7), QString());
}

TEST(BarDragMovesWindow, OnlyANormalWindowWithoutTitleBarOrUnderControlFormMoves) {
  struct Case {
    BarDragState state;
    bool moves;
  };
  const Case cases[] = {
      {{true, true, true, false, false}, true},
      {{false, false, true, false, false}, true},
      {{true, false, true, false, false}, false},
      {{true, true, false, false, false}, false},
      {{true, true, true, true, false}, false},
      {{true, true, true, false, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BarDragMovesWindow(c.state), c.moves);
}

}  // namespace
}  // namespace lorvo
