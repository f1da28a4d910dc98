#pragma once
// What the address box's drop-down offers, by AddressMode: the list folders
// of the play history, a window of the play history, or a window of the play
// list around the current entry. Pure over the texts.
#include <QList>
#include <QString>
#include <QStringList>

#include "playlist/file_list.h"

namespace lorvo {

// At most this many items from the history, and from the play list.
inline constexpr int kHistoryWindow = 3000;
inline constexpr int kListWindow = 100000;

struct AddressWindow {
  int Start = 0;
  int Count = 0;
  bool operator==(const AddressWindow&) const = default;
};
// A window of at most `size` of `count` items that starts `size` div 2 before
// `centre` and is moved back inside [0, count).
AddressWindow CentredWindow(int count, int centre, int size);

// The items of one drop-down. Texts stay as they are; `Index` of an item is
// its index in the history or the list (Start + row), and `Current` is the row
// of the current entry, -1 when it is not in the window or there is none.
struct AddressDropDown {
  QStringList Texts;
  int Start = 0;
  int Current = -1;
  int IndexOf(int row) const { return Start + row; }
};

// Mode 0: the distinct non-empty list names of the history (newest first),
// at most kHistoryWindow.
AddressDropDown HistoryListNames(const QStringList& history);
// Mode 1: the history's texts around `historyIndex`.
AddressDropDown HistoryWindow(const QStringList& history, int historyIndex);
// Mode 2: the list's texts around `playIndex`.
AddressDropDown ListWindow(const TFileList& entries, int playIndex);

}  // namespace lorvo
