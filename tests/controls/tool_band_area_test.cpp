#include "controls/tool_band_area.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "support/wait_for.h"

namespace lorvo {
namespace {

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
  EXPECT_EQ(area.heightForWidth(2000), bar->sizeHint().height() + label->sizeHint().height()) << "two rows";

  const int buttonWidth = bar->widgetForAction(actions[0])->width();
  area.resize(buttonWidth * 4, 100);
  QApplication::processEvents();
  ASSERT_TRUE(chevron->isVisible());
  chevron->click();
  QMenu* menu = nullptr;
  ASSERT_TRUE(test::WaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == u"ChevronMenu" && widget->isVisible()) menu = qobject_cast<QMenu*>(widget);
    return menu != nullptr;
  }, 5000));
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
  EXPECT_EQ(area.heightForWidth(2000), bar->sizeHint().height());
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
  QMenu* menu = nullptr;
  ASSERT_TRUE(test::WaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == u"ChevronMenu" && widget->isVisible()) menu = qobject_cast<QMenu*>(widget);
    return menu != nullptr;
  }, 5000));
  QAction* entry = menu->actions().last();
  EXPECT_EQ(entry->menu(), &rates);
  EXPECT_EQ(entry->text(), QStringLiteral("Rate"));
  EXPECT_FALSE(entry->icon().isNull());
  menu->close();
}

}  // namespace
}  // namespace lorvo
