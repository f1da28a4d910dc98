/*
 * Carries out the file actions on the current track and on the selected list entries: deleting the
 * current entry, recycling, copying, syncing the whole list into a folder, and showing properties.
 * Paths pass through PrepareFileSet before anything is done to them. Before the current file goes,
 * MoveOffCurrent moves play onward, or closes the track, so the player lets go of it. lastFolder_
 * is shared by the copy and sync folder dialogs, so each opens where the last choice was made.
 */
#include "playlist/file_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/message_table.h"
#include "core/trash.h"
#include "input/action_catalogue.h"
#include "playlist/file_copier.h"
#include "playlist/file_operation_ui.h"
#include "playlist/file_set.h"
#include "playlist/list_questions.h"
#include "playlist/list_selection.h"
#include "playlist/open_dialogs.h"
#include "playlist/play_list.h"
#include "playlist/play_order.h"
#include "playlist/track_player.h"

namespace lorvo {
namespace {

// Maps each action name to the member it runs; the constructor registers these rows with the
// catalogue.
constexpr ActionCatalogue::MethodRow<FileActions> kRows[] = {
    {"DeleteAction", &FileActions::DeleteCurrent},
    {"RecycleFileAction", &FileActions::RecycleCurrent},
    {"CopyFileAction", &FileActions::CopyCurrent},
    {"SyncListAction", &FileActions::SyncList},
    {"PropertyFileAction", &FileActions::ShowProperties},
    {"ListBoxRecycleFileAction", &FileActions::RecycleSelected},
    {"ListBoxCopyFileAction", &FileActions::CopySelected},
    {"ListBoxPropertyFileAction", &FileActions::ShowSelectedProperties},
};

// Every entry's text, in list order.
QStringList EntryTexts(const PlayList& list) {
  QStringList texts;
  texts.reserve(list.TrackCount());
  for (int i = 0; i < list.TrackCount(); ++i) texts << list.TrackText(i);
  return texts;
}

}  // namespace

FileActions::FileActions(ActionCatalogue& actions, PlayList& list, PlayOrder& order, TrackPlayer& player,
                         FileActionPorts ports)
    : actions_(actions), list_(list), order_(order), player_(player), ports_(std::move(ports)) {
  actions_.SetHandlers(*this, kRows);
}

int FileActions::MoveOffCurrent() {
  const int current = list_.PlayIndex();
  // EndOfTrack(true) moves on as if the track had ended; when the index stays the same and media
  // is loaded, the track is closed instead. The index from before the move is returned, so the
  // caller can remove that entry; for example, from entry 3 of 5 play moves on and 3 is returned.
  order_.EndOfTrack(true);
  if (list_.PlayIndex() == current && player_.IsMediaLoaded()) list_.CloseTrack();
  return current;
}

QString FileActions::ChooseFolder(const QString& text) {
  const QString folder =
      ports_.Dialogs.ChooseFolder({WordingText(Wording::FolderTitle), text, lastFolder_, false});
  // A cancelled dialog keeps the previous folder.
  if (!folder.isEmpty()) lastFolder_ = folder;
  return folder;
}

void FileActions::DeleteCurrent() {
  // With no current entry there is nothing to delete, and nothing to move on from.
  if (list_.PlayIndex() < 0) return;
  // The entry the player was on is deleted after play has moved off it.
  list_.DeleteTrack(MoveOffCurrent());
}

void FileActions::RecycleCurrent() {
  // The current file is one whole name: it is not read as a track text.
  const QStringList files = PrepareFileSet({list_.PlayFileName()});
  if (files.isEmpty()) return;
  // There is only one path, so the folder count is 0 or 1.
  const int folders = QFileInfo(files.first()).isDir() ? 1 : 0;
  if (!ports_.Questions.Confirm(RecycleQuestion(files, folders, true))) return;
  // Play moves off only after Yes, so answering No leaves the player as it was.
  const int current = MoveOffCurrent();
  const QString& file = files.first();
  Recycle(files);
  // The entry is deleted only when the path is gone; isSymLink is also checked because exists
  // follows links and reports false for a dangling link that is still there.
  if (current >= 0 && !QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) list_.DeleteTrack(current);
}

QStringList FileActions::SelectedFiles() const {
  QStringList texts;
  for (const int index : ports_.Selection.SelectedIndexes()) texts << list_.TrackText(index);
  // Selected entry texts become file names, and then a prepared file set.
  return PrepareFileSet(EntryFileNames(texts));
}

void FileActions::Recycle(const QStringList& files) {
  QStringList failed;
  for (qsizetype i = 0; i < files.size(); ++i) {
    // When Progress returns false the loop stops, and the remaining files are neither trashed nor
    // reported.
    if (!ports_.Files.Progress(i, files.size())) break;
    MoveToTrash(files[i]);
    // Failure is judged by whether the path is still there afterwards, not by MoveToTrash's
    // result.
    if (QFileInfo::exists(files[i]) || QFileInfo(files[i]).isSymLink()) failed << files[i];
  }
  // A final call reports the progress as complete, even after a stop.
  ports_.Files.Progress(files.size(), files.size());
  if (!failed.isEmpty())
    ports_.Files.ShowError(WordingText(Wording::FileOperationFailed).arg(failed.join(QStringLiteral("\r\n"))));
}

void FileActions::RecycleSelected() {
  const QStringList files = SelectedFiles();
  if (files.isEmpty()) return;
  // Folders are counted for the question's wording.
  const auto folders = std::count_if(files.begin(), files.end(), [](const QString& file) { return QFileInfo(file).isDir(); });
  if (!ports_.Questions.Confirm(RecycleQuestion(files, int(folders), false))) return;
  // The entries leave the list the way the view deletes its selection, so the
  // player moves off a file that is about to go.
  actions_.Execute("ListBoxDeleteAction");
  Recycle(files);
}

void FileActions::CopySelected() {
  const QStringList files = SelectedFiles();
  if (files.isEmpty()) return;
  const QString folder = ChooseFolder(WordingText(Wording::CopySelectedText));
  if (folder.isEmpty()) return;
  FileCopier(ports_.Files).CopyInto(files, folder);
}

void FileActions::ShowSelectedProperties() {
  const QList<int> selected = ports_.Selection.SelectedIndexes();
  if (selected.isEmpty()) return;
  // Only the first selected entry's file is shown.
  const QString file = TrackFileName(list_.TrackText(selected.first()));
  // Without a file manager only the playing file has a properties dialog.
  ports_.ShowFileProperties(file, [this, file] {
    // The fallback opens PropertyAction only when that file is the playing one.
    if (file == list_.PlayFileName()) actions_.Execute("PropertyAction");
  });
}

void FileActions::CopyCurrent() {
  const QStringList files = PrepareFileSet({list_.PlayFileName()});
  if (files.isEmpty()) return;
  const QString folder = ChooseFolder(WordingText(Wording::CopyCurrentText));
  if (folder.isEmpty()) return;
  FileCopier(ports_.Files).CopyInto(files, folder);
}

void FileActions::SyncList() {
  const QStringList texts = EntryTexts(list_);
  // The file set comes from every entry and is prepared before the folder is chosen.
  const QStringList files = PrepareFileSet(EntryFileNames(texts));
  const QString folder = ChooseFolder(WordingText(Wording::SyncFolderText));
  if (folder.isEmpty()) return;
  const QDir target(folder);
  // What to delete is worked out from the list's texts and the names of the target's files,
  // including hidden and system files, sorted by name.
  const QStringList deletions =
      SyncDeletions(texts, target.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name));
  // The question comes only when there is something to delete; answering No skips the deletions,
  // but the copy still runs.
  if (!deletions.isEmpty() && ports_.Questions.Confirm(SyncDeleteQuestion(deletions))) {
    QStringList failed;
    for (const QString& name : deletions)
      if (!QFile::remove(target.filePath(name))) failed << target.filePath(name);
    if (!failed.isEmpty())
      ports_.Files.ShowError(WordingText(Wording::FileOperationFailed).arg(failed.join(QStringLiteral("\r\n"))));
  }
  // Copies the list's files into the folder, whether or not deletions took place.
  FileCopier(ports_.Files).CopyInto(files, folder);
}

void FileActions::ShowProperties() {
  const QString file = list_.PlayFileName();
  // Without a playing file, nothing happens.
  if (file.isEmpty()) return;
  // The fallback captures the catalogue and runs PropertyAction for the playing file.
  ports_.ShowFileProperties(file, [&actions = actions_] { actions.Execute("PropertyAction"); });
}

}  // namespace lorvo
