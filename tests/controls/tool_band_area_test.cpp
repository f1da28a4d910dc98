#include "controls/tool_band_area.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "support/wait_for.h"

namespace lorvo {
namespace {

// The chevron's menu once it shows, or nothing after five seconds.
QMenu* ShownChevronMenu() {
  QMenu* menu = nullptr;
  test::WaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == u"ChevronMenu" && widget->isVisible()) menu = qobject_cast<QMenu*>(widget);
    return menu != nullptr;
  }, 5000);
  return menu;
}

// Ten buttons on a tool bar and a label on the next row, in an area that
// narrows: the chevron offers exactly the buttons the band cuts off.
TEST(ToolBandAreaTest, ANarrowBandShowsAChevronWhoseMenuHoldsTheCutOffButtons) {
  ToolBandArea area;
  auto* bar = new QToolBar;
  QList<QAction*> actions;
  for (int i = 0; i < 10; ++i) actions << bar->addAction(QStringLiteral("B%1").arg(i));
  actions[9]->setCheckable(true);
  actions[9]->setChecked(true);
  area.AddBand(1, bar, true);
  auto* label = new QLabel(QStringLiteral("address"));
  area.AddBand(4, label);
  area.resize(2000, 100);
  area.show();
  auto* chevron = area.findChild<QToolButton*>(QStringLiteral("Chevron1"));
  ASSERT_TRUE(chevron);
  EXPECT_FALSE(chevron->isVisible());
  constexpr int kEdges = 4;  // the etched lines at the top and the bottom
  EXPECT_EQ(area.heightForWidth(2000), bar->sizeHint().height() + label->sizeHint().height() + kEdges)
      << "two rows";

  const int buttonWidth = bar->widgetForAction(actions[0])->width();
  area.resize(buttonWidth * 4, 100);
  QApplication::processEvents();
  ASSERT_TRUE(chevron->isVisible());
  chevron->click();
  QMenu* menu = ShownChevronMenu();
  ASSERT_TRUE(menu);
  const QList<QAction*> offered = menu->actions();
  ASSERT_FALSE(offered.isEmpty());
  EXPECT_EQ(offered.last(), actions[9]) << "the button's own action, with its check mark";
  for (QAction* action : offered) {
    const QWidget* button = bar->widgetForAction(action);
    EXPECT_GT(button->x() + button->width(), bar->parentWidget()->width()) << action->text().toStdString();
  }
  EXPECT_FALSE(offered.contains(actions[0]));

  // A hidden band gives its row back.
  area.SetBandVisible(4, false);
  EXPECT_EQ(area.heightForWidth(2000), bar->sizeHint().height() + kEdges);
  area.SetBandVisible(1, false);
  EXPECT_EQ(area.heightForWidth(2000), 0) << "no band, no edges";
}

// Two bands on a row: the second one's gripper moves the boundary; pushed
// past the first one's gripper, the band moves before it.
TEST(ToolBandAreaTest, TheGripperAlongItsRowResizesTheBandBeforeItAndPastItMovesTheBand) {
  ToolBandArea area;
  auto* volume = new QLabel(QStringLiteral("volume"));
  auto* time = new QLabel(QStringLiteral("time"));
  area.AddBand(2, volume);
  area.AddBand(3, time);
  area.SetBands({{2, true, true, 100}, {3, false, true, 0}});
  area.resize(600, 40);
  area.show();
  QApplication::processEvents();
  int changes = 0;
  QObject::connect(&area, &ToolBandArea::BandsChanged, [&changes] { ++changes; });
  const auto send = [&area](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, area.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
  };
  const int y = time->parentWidget()->geometry().center().y();
  const int gripper = time->parentWidget()->x() - 5;
  send(QEvent::MouseButtonPress, {gripper, y}, Qt::LeftButton);
  send(QEvent::MouseMove, {gripper + 60, y}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {gripper + 60, y}, Qt::NoButton);
  EXPECT_EQ(changes, 1);
  const std::vector<ToolBandArea::BandState> bands = area.Bands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].Id, 2);
  EXPECT_EQ(bands[0].Width, 160);
  EXPECT_EQ(bands[0].Width + bands[1].Width, 600);
  EXPECT_FALSE(bands[1].Break) << "still on one row";

  const int moved = time->parentWidget()->x() - 5;
  send(QEvent::MouseButtonPress, {moved, y}, Qt::LeftButton);
  send(QEvent::MouseMove, {2, y}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {2, y}, Qt::NoButton);
  EXPECT_EQ(area.Bands().front().Id, 3) << "moved before the volume";
}

// A drop-down button cut off by the band: its entry in the chevron's menu
// opens the button's menu, which has no title of its own, under the
// button's caption and picture.
TEST(ToolBandAreaTest, ACutOffDropDownButtonIsOfferedUnderItsOwnCaption) {
  ToolBandArea area;
  auto* bar = new QToolBar;
  for (int i = 0; i < 4; ++i) bar->addAction(QStringLiteral("B%1").arg(i));
  QAction rate(QStringLiteral("Rate"));
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  rate.setIcon(QIcon(picture));
  QMenu rates;
  rates.addAction(QStringLiteral("50%"));
  auto* button = new QToolButton;
  button->setDefaultAction(&rate);
  button->setMenu(&rates);
  button->setPopupMode(QToolButton::MenuButtonPopup);
  bar->addWidget(button);
  area.AddBand(1, bar, true);
  area.resize(bar->sizeHint().width() / 2, 100);
  area.show();
  QApplication::processEvents();
  auto* chevron = area.findChild<QToolButton*>(QStringLiteral("Chevron1"));
  ASSERT_TRUE(chevron && chevron->isVisible());
  chevron->click();
  QMenu* menu = ShownChevronMenu();
  ASSERT_TRUE(menu);
  QAction* entry = menu->actions().last();
  EXPECT_EQ(entry->menu(), &rates);
  EXPECT_EQ(entry->text(), QStringLiteral("Rate"));
  EXPECT_FALSE(entry->icon().isNull());
  menu->close();
}

}  // namespace
}  // namespace lorvo
