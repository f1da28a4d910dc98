/*
 * Reads and writes lists of items in which a double-quoted item may hold separators and a doubled
 * quote stands for one quote. SplitQuotedItems walks the text with one shared index: it skips
 * blanks, reads an item with ReadItem and takes at most one delimiter. JoinQuotedItems quotes
 * items through NeedsQuotes and QuoteItem so that splitting gives them back.
 */
#include "core/quoted_text.h"

#include <algorithm>

namespace lorvo {
namespace {

bool IsBlank(QChar c, const ItemSyntax& syntax) {
  if (!syntax.alsoBlank.isNull() && c == syntax.alsoBlank) return true;
  const char16_t u = c.unicode();
  switch (syntax.blanks) {
    case ItemSyntax::Blanks::None: return false;
    case ItemSyntax::Blanks::Controls: return u >= 1 && u <= u' ';
    case ItemSyntax::Blanks::ControlsAndNul: return u <= u' ';
  }
  return false;
}

bool IsDelimiter(QChar c, const ItemSyntax& syntax) { return !syntax.delimiter.isNull() && c == syntax.delimiter; }

bool IsSeparator(QChar c, const ItemSyntax& syntax) { return IsBlank(c, syntax) || IsDelimiter(c, syntax); }

void SkipBlanks(QStringView text, qsizetype& i, const ItemSyntax& syntax) {
  while (i < text.size() && IsBlank(text[i], syntax)) ++i;
}

// The item at `i`, leaving `i` just after it.
QString ReadItem(QStringView text, qsizetype& i, const ItemSyntax& syntax) {
  const qsizetype n = text.size();
  // An unquoted item stops at any separator, so with "," the text "a,,b" gives "a", "" and "b".
  if (text[i] != u'"') {
    const qsizetype start = i;
    while (i < n && !IsSeparator(text[i], syntax)) ++i;
    return text.sliced(start, i - start).toString();
  }
  // Taken a run between quotes at a time: long lists decode every entry.
  QString item;
  for (++i; i < n;) {
    const qsizetype quote = text.indexOf(u'"', i);
    const qsizetype end = quote < 0 ? n : quote;
    item += text.sliced(i, end - i);
    // With no closing quote left, end is n and `i` becomes n + 1; the clamp below brings it back
    // to n.
    i = end + 1;
    if (quote < 0) break;
    // `"a""b"` reads as a"b: the doubled quote adds one quote and reading goes on.
    if (i < n && text[i] == u'"') {
      item += u'"';
      ++i;
    } else {
      break;
    }
  }
  i = std::min(i, n);
  return item;
}

}  // namespace

QString QuoteItem(QStringView item) {
  QString quoted = item.toString();
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

bool NeedsQuotes(QStringView item, const ItemSyntax& syntax) {
  // Where a delimiter exists, "a," already reads back as "a" and "".
  if (item.isEmpty()) return syntax.delimiter.isNull();
  return std::any_of(item.begin(), item.end(), [&](QChar c) { return c == u'"' || IsSeparator(c, syntax); });
}

QStringList SplitQuotedItems(QStringView text, const ItemSyntax& syntax) {
  QStringList items;
  const qsizetype n = text.size();
  qsizetype i = 0;
  SkipBlanks(text, i, syntax);
  while (i < n) {
    items << ReadItem(text, i, syntax);
    SkipBlanks(text, i, syntax);
    if (i < n && IsDelimiter(text[i], syntax)) {
      // "a,b," yields "a", "b" and "", while "a,b" yields two items.
      if (i + 1 == n) items << QString();
      ++i;
      SkipBlanks(text, i, syntax);
    }
  }
  return items;
}

QString JoinQuotedItems(const QStringList& items, const ItemSyntax& syntax) {
  if (items.size() == 1 && items.front().isEmpty()) return QuoteItem({});
  QStringList parts;
  for (const QString& item : items) parts << (NeedsQuotes(item, syntax) ? QuoteItem(item) : item);
  return parts.join(syntax.delimiter.isNull() ? QChar(u' ') : syntax.delimiter);
}

}  // namespace lorvo
