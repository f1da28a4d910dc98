#include "playlist/list_search.h"

#include <algorithm>

#include "core/path_rules.h"
#include "playlist/track_caption.h"
#include "playlist/track_text.h"

namespace lorvo {

QString SearchTextOf(const QString& trackText, SearchTarget target, bool showExt) {
  switch (target) {
    case SearchTarget::TrackName: return MakeTrackCaption(trackText, showExt, ExtensionMode::AlwaysDrop);
    case SearchTarget::FileName: return FileNamePart(TrackFileName(trackText));
    case SearchTarget::FolderName:
      return FileNamePart(WithoutTrailingDelimiter(FolderOf(TrackFileName(trackText))));
    case SearchTarget::Address: break;
  }
  return trackText;
}

SearchQuery::SearchQuery(const QString& query, bool matchCase, bool matchByte)
    : matchCase_(matchCase), matchByte_(matchByte) {
  for (const QString& word : SplitTrackItems(query))
    if (!word.isEmpty()) words_ << Fold(word);
}

namespace {

bool IsAscii(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A word without these matches as a mask only where it also occurs.
bool IsMask(const QString& word) {
  return word.contains(u'*') || word.contains(u'?') || word.contains(u'[');
}

}  // namespace

QString SearchQuery::Fold(const QString& text) const {
  // Compatibility composition folds full-width letters and digits to ASCII
  // and both widths of katakana to one form; folding happens before
  // lower-casing so that a full-width capital lower-cases too. ASCII text is
  // its own composition, and most names are ASCII.
  const QString folded = matchByte_ || IsAscii(text) ? text : text.normalized(QString::NormalizationForm_KC);
  return matchCase_ ? folded : folded.toLower();
}

bool SearchQuery::Matches(const QString& searchText) const {
  if (words_.isEmpty()) return false;
  const QString text = Fold(searchText);
  return std::all_of(words_.cbegin(), words_.cend(), [&text](const QString& word) {
    return text.contains(word) || (IsMask(word) && MatchesMask(text, word, Qt::CaseSensitive));
  });
}

bool MatchesQuery(const QString& searchText, const QString& query, bool matchCase, bool matchByte) {
  return SearchQuery(query, matchCase, matchByte).Matches(searchText);
}

int FindMatch(int count, int start, bool backward, bool wrap, const std::function<bool(int)>& matches) {
  const auto walk = [&](int from, int to, int step) {
    // Only the part of [from, to] inside the list is tested.
    if (step > 0) {
      for (int i = std::max(from, 0); i <= std::min(to, count - 1); ++i)
        if (matches(i)) return i;
    } else {
      for (int i = std::min(from, count - 1); i >= std::max(to, 0); --i)
        if (matches(i)) return i;
    }
    return -1;
  };
  if (!backward) {
    const int found = walk(start, count - 1, 1);
    if (found >= 0 || !wrap || start <= 0) return found;
    return walk(0, start - 1, 1);
  }
  const int found = walk(start, 0, -1);
  if (found >= 0 || !wrap) return found;
  return walk(count - 1, start + 1, -1);
}

}  // namespace lorvo
