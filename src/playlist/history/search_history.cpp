/*
 * Keeps the search strings newest first, with no repeats when ASCII case is ignored, cut to
 * HistoryMax, and reads and writes them through StoredListFile as plain lines whose names are
 * never resolved or made relative.
 */
#include "playlist/history/search_history.h"

#include "playlist/ascii_text.h"

namespace lorvo {

void SearchHistory::AddSearchString(const QString& text) {
  if (text.isEmpty()) return;
  strings_.removeIf([&text](const QString& s) { return SameTextIgnoringAsciiCase(s, text); });
  strings_.prepend(text);
  if (settings_.HistoryMax >= 0 && strings_.size() > settings_.HistoryMax) strings_.resize(settings_.HistoryMax);
}

StoredListRead::Status SearchHistory::LoadFile(const QString& path) {
  const StoredListRead read = StoredListFile::Read(StoredList::Search, path);
  if (read.status == StoredListRead::Status::Failed)
    loadFailed_ = true;
  else
    strings_ = read.lines;
  return read.status;
}

bool SearchHistory::SaveFile(const QString& path) const {
  // A list whose file failed to load reports success without writing, so the unreadable file stays
  // as it is.
  if (loadFailed_) return true;
  return StoredListFile::Write(StoredList::Search, path, strings_, false);
}

}  // namespace lorvo
