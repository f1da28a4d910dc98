// The list view's selection as the entry actions use it: indexes in order,
// selecting leaves the first visible item alone, and the actions follow.
#include "app/ui/view_selection.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QScrollBar>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

TEST(ViewSelectionTest, SelectsWithoutScrollingAndEnablesTheSelectionActionsOnlyWithASelection) {
  ActionCatalogue actions;
  QAction* recycle = actions.Find(u"ListBoxRecycleFileAction");
  actions.SetHandler(u"ListBoxRecycleFileAction", [](QAction*) {});
  QListWidget view;
  view.setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (int i = 0; i < 200; ++i) view.addItem(QString::number(i));
  view.resize(200, 150);
  view.show();
  ViewSelection selection(view, actions);
  EXPECT_FALSE(recycle->isEnabled());

  view.verticalScrollBar()->setValue(100);
  selection.SelectIndexes({150, 3, 4, 5});
  EXPECT_EQ(selection.SelectedIndexes(), QList<int>({3, 4, 5, 150}));
  EXPECT_EQ(view.verticalScrollBar()->value(), 100);
  EXPECT_TRUE(recycle->isEnabled());

  selection.SelectIndexes({});
  EXPECT_TRUE(selection.SelectedIndexes().isEmpty());
  EXPECT_FALSE(recycle->isEnabled());
  // Rows past the end select nothing.
  selection.SelectIndexes({500});
  EXPECT_TRUE(selection.SelectedIndexes().isEmpty());
}

}  // namespace
}  // namespace lorvo
