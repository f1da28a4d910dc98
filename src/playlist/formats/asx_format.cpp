#include "playlist/formats/asx_format.h"

#include <QSet>

#include "core/quoted_text.h"
#include "playlist/ascii_text.h"

namespace lorvo {
namespace {

// Items of an element: separated by "=" as well as by blanks and control
// characters.
constexpr ItemSyntax kElementItems{.alsoBlank = u'='};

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
    for (const QString& item : SplitQuotedItems(element, kElementItems))
      if (isPlayable(item)) entries.append({item, 0});
  if (entries.isEmpty()) {
    // Names given only outside ref elements: each name once, ignoring case.
    QSet<QString> seen;
    for (const QString& item : SplitQuotedItems(text, kElementItems)) {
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
    text += QStringLiteral("<Entry><Ref href = ") + QuoteItem(entry.Text) + QStringLiteral(" /></Entry>\r\n");
  }
  return text + QStringLiteral("</ASX>\r\n");
}

}  // namespace lorvo
