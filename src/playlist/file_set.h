#pragma once
// The files an operation on several list entries acts on, the plan of a
// folder sync and the questions asked before files go. Pure over names; only
// PrepareFileSet looks at the disk.
#include <QString>
#include <QStringList>

namespace lorvo {

// The files of entry texts (TrackFileName of each), for PrepareFileSet.
QStringList EntryFileNames(const QStringList& texts);
// Repeats removed comparing names exactly (a.mp3 and A.mp3 are two files
// here) and names that are neither an existing file nor folder dropped; the
// first order kept.
QStringList PrepareFileSet(const QStringList& fileNames);

// The files directly in the sync target (names only) that no entry's file
// has as its last name: they are deleted so the folder holds just the list.
// Entries are matched by their file, so an entry with options keeps its copy.
QStringList SyncDeletions(const QStringList& entryTexts, const QStringList& targetFiles);

// The questions show at most this many names, then "...".
inline constexpr int kListedNames = 10;

// The recycle question: the head line, the full paths of the first ten files,
// "..." when there are more, and how many of them are folders (so a
// downloaded list cannot hide a folder behind a last name).
QString RecycleQuestion(const QStringList& files, int folderCount, bool current);
// The sync's permanent delete: its warning, the count and the first ten names.
QString SyncDeleteQuestion(const QStringList& names);

}  // namespace lorvo
