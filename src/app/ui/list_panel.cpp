#include "app/ui/list_panel.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// The list's buttons, each with a picture of its own: the folder above, the
// order, the search and the removal; an empty name is a separator.
constexpr const char* kListButtons[] = {
    "ParentDirectoryAction", "", "SortChangeAction", "SortReverseAction", "SortShuffleAction", "",
    "SearchAction",          "ListBoxDeleteAction",
};

}  // namespace

ListPanel::ListPanel(ActionCatalogue& actions, QWidget& list, QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), buttons_(new QToolBar(this)) {
  setObjectName(QStringLiteral("ListPanel"));
  buttons_->setObjectName(QStringLiteral("ListButtonBar"));
  buttons_->setIconSize(QSize(16, 16));
  buttons_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const char* name : kListButtons) {
    if (!*name) {
      buttons_->addSeparator();
      continue;
    }
    if (QAction* action = actions.Find(QLatin1String(name))) buttons_->addAction(action);
  }
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addWidget(buttons_);
  column_->addWidget(&list, 1);
}

void ListPanel::SetSubBox(QWidget& box) {
  subBox_ = &box;
  column_->insertWidget(1, &box);
  box.setVisible(subBoxVisible_);
}

void ListPanel::SetButtonBarVisible(bool visible) { buttons_->setVisible(visible); }

void ListPanel::SetSubBoxVisible(bool visible) {
  subBoxVisible_ = visible;
  if (subBox_) subBox_->setVisible(visible);
}

}  // namespace lorvo
