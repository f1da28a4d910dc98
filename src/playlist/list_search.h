#pragma once
// Finding entries of the play list by words: what text of an entry is
// searched, how a query matches it, and the walk from a start index.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace lorvo {

// SearchTarget: which text of an entry a search reads.
enum class SearchTarget : uint8_t { TrackName = 0, FileName = 1, FolderName = 2, Address = 3 };

// The text of a track text that a search with `target` reads: the caption,
// the file's own name, the name of its folder, or the whole text. Names come
// from the decoded file name, so options never take part.
QString SearchTextOf(const QString& trackText, SearchTarget target, bool showExt);

// A query prepared once for a walk over many entries: split into words at
// blanks (double quotes keep blanks in a word), lower-cased unless case
// matters, and with full-width and half-width forms folded together unless
// they must differ. A word matches when it occurs in the text, or when it is
// a file mask ("*", "?", "[...]") that the whole text matches.
class SearchQuery {
 public:
  SearchQuery(const QString& query, bool matchCase, bool matchByte);

  // A query without words matches nothing.
  bool Matches(const QString& searchText) const;
  const QStringList& Words() const { return words_; }

 private:
  QString Fold(const QString& text) const;

  bool matchCase_;
  bool matchByte_;
  QStringList words_;
};

bool MatchesQuery(const QString& searchText, const QString& query, bool matchCase, bool matchByte);

// The first index in [0, count) that `matches`, walking forward from `start`
// to the last entry (backward: down to 0) and then, with `wrap`, over the
// rest from the other end. Indexes outside the list are skipped; -1 when none.
int FindMatch(int count, int start, bool backward, bool wrap, const std::function<bool(int)>& matches);

}  // namespace lorvo
