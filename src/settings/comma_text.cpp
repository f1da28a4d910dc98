#include "settings/comma_text.h"

namespace lorvo {
namespace {
bool IsBlank(QChar c) { return c.unicode() <= u' '; }
}  // namespace

QStringList SplitCommaText(QStringView text) {
  QStringList items;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (i < n) {
    QString item;
    if (text[i] == u'"') {
      // Up to the closing quote; an unterminated quote runs to the end.
      for (++i; i < n; ++i) {
        if (text[i] == u'"') {
          if (i + 1 < n && text[i + 1] == u'"') {
            item += u'"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        item += text[i];
      }
    } else {
      const qsizetype start = i;
      while (i < n && !IsBlank(text[i]) && text[i] != u',') ++i;
      item = text.mid(start, i - start).toString();
    }
    items << item;
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && text[i] == u',') {
      if (i + 1 == n) items << QString();
      for (++i; i < n && IsBlank(text[i]); ++i) {
      }
    }
  }
  return items;
}

QString JoinCommaText(const QStringList& items) {
  // A lone empty entry is written as "" so that it reads back as one entry.
  if (items.size() == 1 && items.front().isEmpty()) return QStringLiteral("\"\"");
  QStringList parts;
  for (const QString& item : items) {
    const bool quote = std::any_of(item.begin(), item.end(),
                                   [](QChar c) { return IsBlank(c) || c == u'"' || c == u','; });
    if (!quote) {
      parts << item;
      continue;
    }
    QString quoted = item;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    parts << u'"' + quoted + u'"';
  }
  return parts.join(u',');
}

}  // namespace lorvo
