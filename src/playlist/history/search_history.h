#pragma once
// The strings used in searches, newest first, without repeats.
#include <QString>
#include <QStringList>

#include "playlist/history/stored_list_file.h"

namespace lorvo {

class SearchHistory {
 public:
  // `settings` is read at every call.
  explicit SearchHistory(const StoredListSettings& settings) : settings_(settings) {}

  const QStringList& Strings() const { return strings_; }
  // Moves `text` to the head (an equal string, ignoring ASCII case, goes);
  // an empty text is ignored.
  void AddSearchString(const QString& text);
  // The whole list as the search dialog's drop-down left it, or as it was
  // before searches that are not kept.
  void ReplaceStrings(const QStringList& strings) { strings_ = strings; }

  // "Search.his": a missing file gives an empty list; one that cannot be read
  // keeps the list and is never written by this run.
  StoredListRead::Status LoadFile(const QString& path);
  bool SaveFile(const QString& path) const;

 private:
  const StoredListSettings& settings_;
  QStringList strings_;
  bool loadFailed_ = false;
};

}  // namespace lorvo
