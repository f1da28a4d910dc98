#include "playlist/ui/list_busy_cursor.h"

#include <QApplication>
#include <QWidget>

#include "playlist/play_list.h"

namespace lorvo {

ListBusyCursor::ListBusyCursor(PlayList& list, QWidget& window) : QObject(&window), window_(window) {
  connect(&list, &PlayList::ListBusy, this, &ListBusyCursor::ListBusy);
}

ListBusyCursor::~ListBusyCursor() {
  if (shown_) QApplication::restoreOverrideCursor();
}

void ListBusyCursor::ListBusy(bool busy) {
  // The cursor is a stack shared with the player's busy state: take back only
  // what was put on it here.
  if (busy && !shown_ && window_.isVisible()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shown_ = true;
  } else if (!busy && shown_) {
    QApplication::restoreOverrideCursor();
    shown_ = false;
  }
}

}  // namespace lorvo
