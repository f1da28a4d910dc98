/*
 * Takes a sort key from each play list text and orders the entries by it, through a key list whose
 * items hold the key and the entry's former position. The file part of a text feeds the path,
 * name, extension, type, size and time keys. The last four are secondary keys: they are sorted
 * after an ascending name sort, so that ties follow the name.
 */
#include "playlist/sorting/file_sort_list.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

#include "core/path_rules.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// Trims the text, then keeps what lies between the first quote and the next one. An unclosed quote
// keeps everything after it.
QString Unquoted(QString text) {
  text = text.trimmed();
  if (!text.startsWith(u'"')) return text;
  const qsizetype close = text.indexOf(u'"', 1);
  return close < 0 ? text.mid(1) : text.mid(1, close - 1);
}

// A local file's details; names that are not absolute paths are never looked
// up relative to the process's folder.
QFileInfo LocalFile(const QString& filePart) {
  return QDir::isAbsolutePath(filePart) ? QFileInfo(filePart) : QFileInfo();
}

// The description of a file type by extension, looked up once per extension.
QString TypeDescription(const QString& filePart, QHash<QString, QString>& byExtension) {
  // Lower-cased so that ".MP3" and ".mp3" share one cache entry and one description.
  const QString extension = FileExtension(filePart).toLower();
  const auto found = byExtension.constFind(extension);
  if (found != byExtension.cend()) return *found;
  // Matching a made-up name such as "x.mp3" by extension alone means the file itself is never
  // opened.
  const QString comment =
      QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension).comment();
  byExtension.insert(extension, comment);
  return comment;
}

}  // namespace

QString FileSortList::FilePart(const QString& text) const {
  if (optionChar_.isNull()) return Unquoted(text);
  if (optionChar_ == u'/') {
    const QString file = TrackFileName(text);
    if (!IsInternetAddress(file)) return file.trimmed();
  }
  const qsizetype end = text.indexOf(optionChar_);
  return Unquoted(end < 0 ? text : text.left(end));
}

void FileSortList::SortByPath() {
  SortByKeyOf([this](const QString& t) { return FilePart(t); }, false);
}

void FileSortList::SortByName() {
  SortByKeyOf([this](const QString& t) { return FileNamePart(FilePart(t)); }, false);
}

void FileSortList::SortByExt() {
  SortByKeyOf([this](const QString& t) { return FileExtension(FilePart(t)); }, true);
}

void FileSortList::SortByType() {
  QHash<QString, QString> byExtension;
  SortByKeyOf([&](const QString& t) { return TypeDescription(FilePart(t), byExtension); }, true);
}

void FileSortList::SortBySize() {
  const auto size = [this](const QString& t) {
    const QFileInfo info = LocalFile(FilePart(t));
    return QString::number(info.exists() ? info.size() : 0);
  };
  // Sizes as decimal texts under natural order compare as numbers: "9" comes before "10" because
  // the shorter digit run sorts first. Missing and non-absolute files count as 0.
  SortByKeyOf(size, true, kNaturalCompare);
}

void FileSortList::SortByTime() {
  const auto time = [this](const QString& t) {
    const QFileInfo info = LocalFile(FilePart(t));
    return QString::number(info.exists() ? info.lastModified().toSecsSinceEpoch() : 0);
  };
  SortByKeyOf(time, true, kNaturalCompare);
}

void FileSortList::SortByKey(const KeyFunction& key) { SortByKeyOf(key, false); }

void FileSortList::SortByKeyOf(const KeyFunction& key, bool secondary, std::optional<uint8_t> compareMode) {
  if (secondary) {
    // SortByName calls this with secondary off, so there is no recursion. The direction is lifted
    // for the name sort and restored after.
    const bool reversed = Reversed();
    SetReversed(false);
    SortByName();
    SetReversed(reversed);
  }
  // The key list only yields an order; the copy lets items_ be overwritten from it.
  const TFileList copy = items_;
  TFileList keys;
  keys.reserve(copy.size());
  // Duration carries the entry's former position, which maps each sorted key back to its full
  // entry, real Duration included.
  for (qsizetype i = 0; i < copy.size(); ++i) keys.append({key(copy[i].Text), static_cast<int32_t>(i)});
  TXpSortList keyList(std::move(keys), compareMode.value_or(CompareMode()));
  keyList.SetAlgorithm(kMergeSort);
  keyList.SetReversed(Reversed());
  keyList.Sort();
  if (secondary) keyList.Sort();
  const TFileList& order = keyList.Items();
  for (qsizetype i = 0; i < order.size(); ++i) items_[i] = copy[order[i].Duration];
}

}  // namespace lorvo
