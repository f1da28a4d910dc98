/*
 * Turns list entries into file names, narrows those to existing, distinct files, and works out
 * which files a folder sync deletes. It also builds the confirmation texts shown before files are
 * recycled or deleted. Only PrepareFileSet touches the disk.
 */
#include "playlist/file_set.h"

#include <QFileInfo>
#include <QSet>

#include "core/message_table.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// Names shown one a line, the first ten, then "...".
QString NameLines(const QStringList& names) {
  // With 12 names, the first ten are kept and the more-files line is added; with exactly ten, no
  // extra line is added.
  QStringList lines = names.mid(0, kListedNames);
  if (names.size() > kListedNames) lines << WordingText(Wording::MoreFilesLine);
  return lines.join(QStringLiteral("\r\n"));
}

QString LastName(const QString& name) {
  // Only '/' counts as a separator; a name without one is returned whole.
  const qsizetype slash = name.lastIndexOf(u'/');
  return slash < 0 ? name : name.mid(slash + 1);
}

}  // namespace

QStringList EntryFileNames(const QStringList& texts) {
  QStringList names;
  names.reserve(texts.size());
  for (const QString& text : texts) names << TrackFileName(text);
  return names;
}

QStringList PrepareFileSet(const QStringList& fileNames) {
  QStringList set;
  QSet<QString> seen;
  for (const QString& name : fileNames) {
    // Empty names and repeats are dropped before the disk is looked at. A name is marked seen even
    // when it turns out to be missing.
    if (name.isEmpty() || seen.contains(name)) continue;
    seen.insert(name);
    const QFileInfo info(name);
    // isFile and isDir follow links, so a link to a file or folder is kept and a broken link is
    // dropped.
    if (info.isFile() || info.isDir()) set << name;
  }
  return set;
}

QStringList SyncDeletions(const QStringList& entryTexts, const QStringList& targetFiles) {
  QSet<QString> kept;
  // Only last names are compared, case included. Entries from different folders with the same last
  // name all keep the one target file of that name.
  for (const QString& text : entryTexts) kept.insert(LastName(TrackFileName(text)));
  QStringList deletions;
  for (const QString& file : targetFiles)
    if (!kept.contains(file)) deletions << file;
  return deletions;
}

QString RecycleQuestion(const QStringList& files, int folderCount, bool current) {
  // The current-entry wording ignores the count. For a selection, one file gets its own wording,
  // and more get the count filled in.
  const QString head = current ? WordingText(Wording::RecycleCurrentQuestion)
                       : files.size() == 1
                           ? WordingText(Wording::RecycleSelectedOneQuestion)
                           : WordingText(Wording::RecycleSelectedQuestion).arg(files.size());
  QString text = head + QStringLiteral("\r\n\r\n") + NameLines(files);
  if (folderCount > 0) text += QStringLiteral("\r\n\r\n") + WordingText(Wording::FolderCountLine).arg(folderCount);
  return text;
}

QString SyncDeleteQuestion(const QStringList& names) {
  return WordingText(Wording::SyncDeleteQuestion) + QStringLiteral("\r\n\r\n") +
         WordingText(Wording::SyncDeleteCountLine).arg(names.size()) + QStringLiteral("\r\n") + NameLines(names);
}

}  // namespace lorvo
