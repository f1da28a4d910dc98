/*
 * Builds the items of the address box's drop-down: a run of distinct list names taken from the
 * history, or a window of history or play-list texts around the current index. Both windows go
 * through Window, which uses CentredWindow's clamping and marks Current only when the centre falls
 * inside the window.
 */
#include "playlist/address_drop_down.h"

#include <QSet>
#include <algorithm>

#include "playlist/track_text.h"

namespace lorvo {
namespace {

template <class Text>
AddressDropDown Window(int count, int centre, int size, const Text& textAt) {
  const AddressWindow window = CentredWindow(count, centre, size);
  AddressDropDown items;
  items.Start = window.Start;
  items.Texts.reserve(window.Count);
  for (int i = window.Start; i < window.Start + window.Count; ++i) items.Texts << textAt(i);
  // A centre of -1 or past the end leaves Current at -1.
  if (centre >= window.Start && centre < window.Start + window.Count) items.Current = centre - window.Start;
  return items;
}

}  // namespace

AddressWindow CentredWindow(int count, int centre, int size) {
  // The length is at most `count` and never below zero, so a negative `size` gives an empty
  // window; `count` must not be negative, or the clamp's bounds cross.
  const int length = std::clamp(count, 0, std::max(size, 0));
  // For example, count 10, centre 8 and size 4 give length 4 and start clamp(6, 0, 6) = 6, so rows
  // 6 to 9; centre -1 gives start 0.
  const int start = std::clamp(centre - size / 2, 0, count - length);
  return {start, length};
}

AddressDropDown HistoryListNames(const QStringList& history) {
  AddressDropDown items;
  QSet<QString> seen;
  for (const QString& text : history) {
    // Stops once kHistoryWindow names are collected, without decoding the rest of the history.
    if (items.Texts.size() >= kHistoryWindow) break;
    const QString listName = DecodeTrack(text).ListName;
    // Entries without a list name, and names already taken (compared exactly, case included), are
    // skipped, so each name keeps the place of its first occurrence in the history's order.
    if (listName.isEmpty() || seen.contains(listName)) continue;
    seen.insert(listName);
    items.Texts << listName;
  }
  return items;
}

AddressDropDown HistoryWindow(const QStringList& history, int historyIndex) {
  return Window(static_cast<int>(history.size()), historyIndex, kHistoryWindow,
                [&history](int i) { return history[i]; });
}

AddressDropDown ListWindow(const TFileList& entries, int playIndex) {
  return Window(static_cast<int>(entries.size()), playIndex, kListWindow,
                [&entries](int i) { return entries[i].Text; });
}

}  // namespace lorvo
