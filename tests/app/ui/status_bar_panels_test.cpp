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
  // The bar is shown and exposed before any click, since QTest delivers mouse events to the
  // widget's rectangle. Every panel gets a text and the mode icon is set so that the icon label
  // exists.
  void SetUp() override {
    bar_.resize(600, 24);
    for (int i = 0; i < 4; ++i) bar_.SetPanelText(i, QStringLiteral("panel text %1").arg(i));
    bar_.SetModeIcon(bar_.style()->standardIcon(QStyle::SP_MediaPlay));
    bar_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  }
  // Panels are found by object name StatusPanel0 to StatusPanel3. The result is null if no such
  // label exists.
  QLabel* Panel(int i) { return bar_.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i)); }

  StatusBarPanels bar_;
};

TEST_F(StatusBarPanelsTest, ClicksReportTheButtonAndThePanelUnderThePointer) {
  // Each Clicked emission carries the button first and a StatusBarPoint second, as the loop below
  // reads them.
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
  // A left click reports both down and up, while right and middle clicks report only the up. A
  // click on the icon reports panel 0 with OnIcon true, and a click on panel 0's text reports
  // OnIcon false.
  const Case cases[] = {
      {Panel(3), Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 3, false},
      {Panel(1), Qt::RightButton, {StatusBarButton::RightUp}, 1, false},
      {Panel(2), Qt::MiddleButton, {StatusBarButton::MiddleUp}, 2, false},
      {icon, Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 0, true},
      {Panel(0), Qt::LeftButton, {StatusBarButton::LeftDown, StatusBarButton::LeftUp}, 0, false},
  };
  for (const Case& c : cases) {
    clicked.clear();
    // The click lands at the centre of the target widget, and the bar maps that spot to a panel.
    QTest::mouseClick(c.target, c.button, {}, c.target->rect().center());
    ASSERT_EQ(clicked.size(), static_cast<qsizetype>(c.reported.size())) << c.panel;
    for (size_t i = 0; i < c.reported.size(); ++i) {
      EXPECT_EQ(clicked[i][0].value<StatusBarButton>(), c.reported[i]);
      const auto point = clicked[i][1].value<StatusBarPoint>();
      EXPECT_EQ(point.Panel, c.panel);
      EXPECT_EQ(point.OnIcon, c.onIcon);
      // Every report carries the bar's width at the time of the click.
      EXPECT_EQ(point.BarWidth, bar_.width());
    }
  }
}

TEST_F(StatusBarPanelsTest, TextsReachTheirPanelsOnly) {
  bar_.SetPanelText(1, QStringLiteral("00:01/00:10"));
  // Index 7 lies past the four panels: setting it changes nothing and reading it gives an empty
  // string.
  bar_.SetPanelText(7, QStringLiteral("ignored"));
  EXPECT_EQ(bar_.PanelText(1), QStringLiteral("00:01/00:10"));
  EXPECT_EQ(bar_.PanelText(2), QStringLiteral("panel text 2"));
  EXPECT_EQ(bar_.PanelText(7), QString());
}

// Texts in other scripts never change the bar's height, so the picture above
// is not laid out again when a track's texts appear.
TEST(StatusBarPanels, KeepsOneHeightWhateverTheTexts) {
  StatusBarPanels bar;
  bar.SetPanelText(0, QStringLiteral("待機中"));
  // The baseline height is taken with one text already set. Every later text, on every panel, must
  // keep it.
  const int height = bar.sizeHint().height();
  // The empty text, Latin with descenders and accents, and several scripts with taller or deeper
  // glyphs all have to fit the same height.
  const QStringList texts{"", "720p.mp4", "00:00/00:10", "再生中", "Ag", "ファイル検索...", "Ǻǽ", "한국어", "ไทย", "Ωμέγα"};
  for (const QString& text : texts)
    for (int panel = 0; panel < 4; ++panel) {
      bar.SetPanelText(panel, text);
      EXPECT_EQ(bar.sizeHint().height(), height) << panel << " " << text.toStdString();
    }
  bar.SetModeIcon(bar.style()->standardIcon(QStyle::SP_MediaPlay));
  bar.SetListNonEmpty(true);
  EXPECT_EQ(bar.sizeHint().height(), height) << "with the mode picture and the triangle";
  QFont bigger = bar.font();
  bigger.setPointSize(bigger.pointSize() * 2);
  bar.setFont(bigger);
  // Processing events lets the font change reach the panels before the bar is measured again.
  QCoreApplication::processEvents();
  EXPECT_GT(bar.sizeHint().height(), height);  // a larger font still makes room
}

TEST(BarDragMovesWindow, OnlyANormalWindowWithoutTitleBarOrUnderControlFormMoves) {
  struct Case {
    BarDragState state;
    bool moves;
  };
  // The fields are positional. In these cases the window moves only when the third field is true,
  // the fourth and fifth are false, and the first two are equal; the first true with the second
  // false does not move it.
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
