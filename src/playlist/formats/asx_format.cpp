#include "playlist/formats/asx_format.h"

#include <QSet>

#include "playlist/ascii_text.h"

namespace lorvo {
namespace {

bool IsSeparator(QChar c) { return c == u'=' || (c.unicode() >= 1 && c.unicode() <= 32); }

// Items of an element: separated by "=" and control characters or blanks; an
// item that starts with a double quote runs to the closing one ("" is one ").
QStringList Items(QStringView text) {
  QStringList items;
  qsizetype i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    QString item;
    if (text[i] == u'"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] != u'"') {
          item += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
          item += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      const qsizetype start = i;
      while (i < text.size() && !IsSeparator(text[i])) ++i;
      item = text.sliced(start, i - start).toString();
    }
    items.append(item);
  }
  return items;
}

// The "<ref" ... "/>" elements, in order; stops at the first incomplete one.
QList<QStringView> RefElements(QStringView text) {
  QList<QStringView> elements;
  qsizetype from = 0;
  while (true) {
    const qsizetype start = text.indexOf(u"<ref", from, Qt::CaseInsensitive);
    if (start < 0) break;
    const qsizetype end = text.indexOf(u"/>", start);
    if (end < 0) break;
    elements.append(text.sliced(start, end + 2 - start));
    from = end + 2;
  }
  return elements;
}

}  // namespace

std::optional<TFileList> AsxFormat::Read(QStringView text, const NameTest& isPlayable) {
  TFileList entries;
  for (QStringView element : RefElements(text))
    for (const QString& item : Items(element))
      if (isPlayable(item)) entries.append({item, 0});
  if (entries.isEmpty()) {
    // Names given only outside ref elements: each name once, ignoring case.
    QSet<QString> seen;
    for (const QString& item : Items(text)) {
      if (!isPlayable(item)) continue;
      const QString key = AsciiLower(item);
      if (seen.contains(key)) continue;
      seen.insert(key);
      entries.append({item, 0});
    }
  }
  if (entries.isEmpty()) return std::nullopt;
  return entries;
}

QString AsxFormat::Write(const TFileList& entries) {
  QString text = QStringLiteral("<ASX version = \"3.0\">\r\n");
  for (const TrackEntry& entry : entries) {
    QString name = entry.Text;
    name.replace(u'"', QStringLiteral("\"\""));
    text += QStringLiteral("<Entry><Ref href = \"") + name + QStringLiteral("\" /></Entry>\r\n");
  }
  return text + QStringLiteral("</ASX>\r\n");
}

}  // namespace lorvo
