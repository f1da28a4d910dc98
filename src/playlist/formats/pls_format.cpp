/*
 * Reads and writes the "playlist" section of a PLS file. Reading collects that section's keys into
 * a table with lower-cased names. It then treats NumberOfEntries as an upper bound and looks up
 * only the File numbers actually present below it, in sorted order. Writing strips every
 * "playlist" section from the previous text, passes the rest through IniFile and appends a fresh
 * section numbered from 1.
 */
#include "playlist/formats/pls_format.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "playlist/formats/m3u_format.h"
#include "playlist/track_text.h"
#include "settings/ini_file.h"

namespace lorvo {
namespace {

constexpr QStringView kSection = u"playlist";
constexpr QStringView kCount = u"NumberOfEntries";
constexpr QStringView kFile = u"File";
constexpr QStringView kTitle = u"Title";

// A section header's name, or nothing for other lines.
std::optional<QStringView> SectionName(QStringView line) {
  // A header needs at least two characters, "[" first and "]" last; "[]" gives an empty name.
  if (line.size() < 2 || !line.startsWith(u'[') || !line.endsWith(u']')) return std::nullopt;
  return line.sliced(1, line.size() - 2).trimmed();
}

bool IsPlayListSection(QStringView name) { return name.compare(kSection, Qt::CaseInsensitive) == 0; }

// The keys of every "playlist" section, lower-cased, the first value of each.
QHash<QString, QString> PlayListKeys(QStringView text) {
  QHash<QString, QString> keys;
  bool inside = false;
  for (QStringView line : StoredLines(text)) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (const auto name = SectionName(line)) {
      // Any other header closes the section and a later "[playlist]" reopens it, so the keys of
      // all such sections pool into one table.
      inside = IsPlayListSection(*name);
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    // A line outside the section, or one whose "=" is missing or comes first, holds no key.
    if (!inside || eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toString().toLower();
    if (!key.isEmpty() && !keys.contains(key)) keys.insert(key, line.mid(eq + 1).trimmed().toString());
  }
  return keys;
}

// The numbers n of the keys "<prefix><n>" from 1 to `last`, in order.
std::vector<int> KeyNumbers(const QHash<QString, QString>& keys, const QString& prefix, int last) {
  std::vector<int> numbers;
  for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
    // A key such as "filename" also matches the prefix but fails the number test below.
    if (!it.key().startsWith(prefix)) continue;
    // Only the plain decimal form a writer makes: "File01" is not "File1".
    const QStringView digits = QStringView(it.key()).mid(prefix.size());
    bool ok = false;
    const int n = digits.toInt(&ok);
    // With `last` 3: "file2" gives 2, "file02" and "file+3" fail the round trip, and "file7" is
    // above `last`.
    if (ok && n >= 1 && n <= last && QString::number(n) == digits) numbers.push_back(n);
  }
  // The hash table iterates in no fixed order, so sorting restores the list order.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The text without its "playlist" sections.
QString WithoutPlayListSection(QStringView text) {
  QString rest;
  bool inside = false;
  for (QStringView line : StoredLines(text)) {
    // The check uses the trimmed line, but lines outside the section are kept exactly as read.
    if (const auto name = SectionName(line.trimmed())) inside = IsPlayListSection(*name);
    if (!inside) {
      rest += line;
      rest += QStringLiteral("\r\n");
    }
  }
  return rest;
}

}  // namespace

std::optional<PlsFormat::ReadResult> PlsFormat::Read(QStringView text) {
  const QHash<QString, QString> keys = PlayListKeys(text);
  // A count that ParseInteger does not accept reads as 0, and so as no list at all.
  const int count = IniFile::ParseInteger(keys.value(kCount.toString().toLower())).value_or(0);
  if (count <= 0) return std::nullopt;
  ReadResult result;
  result.capped = count > kMaxEntries;
  const QString file = kFile.toString().toLower(), title = kTitle.toString().toLower();
  // Example: NumberOfEntries=5 with File1, File3 and File9 present gives two entries, File1 then
  // File3. Gaps are skipped, not filled.
  for (int n : KeyNumbers(keys, file, std::min(count, kMaxEntries))) {
    const QString number = QString::number(n);
    result.entries.append({WithDefaultCaption(keys.value(file + number), keys.value(title + number)), 0});
  }
  return result;
}

QString PlsFormat::Write(QStringView existing, const TFileList& entries) {
  // The sections kept from `existing` pass through IniFile before the new section is appended at
  // the end.
  QString text = IniFile::FromText(WithoutPlayListSection(existing)).ToText();
  text += QStringLiteral("[playlist]\r\nNumberOfEntries=") + QString::number(entries.size()) + QStringLiteral("\r\n");
  for (qsizetype n = 0; n < entries.size(); ++n)
    text += QStringLiteral("File") + QString::number(n + 1) + u'=' + entries[n].Text + QStringLiteral("\r\n");
  return text;
}

}  // namespace lorvo
