#include "playlist/ui/list_busy_cursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "playlist/play_list_fixture.h"

namespace lorvo {
namespace {

using ListBusyCursorTest = test::PlayListTest;

bool WaitCursorShown() {
  return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST_F(ListBusyCursorTest, ShownFromTheOutermostChangeToItsEndWhileTheWindowIsOnScreen) {
  QWidget window;
  auto* cursor = new ListBusyCursor(list, window);

  // A hidden window shows nothing, and leaves nothing behind.
  list.BeginListChange();
  EXPECT_FALSE(WaitCursorShown());
  list.EndListChange(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  window.show();
  list.BeginListChange();
  EXPECT_TRUE(WaitCursorShown());
  list.BeginListChange();
  list.EndListChange(true);
  EXPECT_TRUE(WaitCursorShown());
  list.EndListChange(true);
  EXPECT_FALSE(cursor->Shown());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A bulk operation that fails still ends with the normal cursor.
  sources.throwOnScan = true;
  EXPECT_ANY_THROW(list.OpenTracks({F("sub")}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lorvo
