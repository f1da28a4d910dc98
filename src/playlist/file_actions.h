#pragma once
// The actions on the files of the play list's tracks: delete the current
// entry, move its file (or the selected entries' files) to the trash, copy
// them to a folder, make a folder hold exactly the list's files, and show a
// file's properties.
#include <QString>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class FileOperationUi;
class ListQuestions;
class ListSelection;
class OpenDialogs;
class PlayList;
class PlayOrder;
class TrackPlayer;

struct FileActionPorts {
  ListQuestions& Questions;
  OpenDialogs& Dialogs;
  FileOperationUi& Files;
  ListSelection& Selection;
  // The desktop's properties window of a file; runs `otherwise` when there is
  // none to show.
  std::function<void(const QString& fileName, std::function<void()> otherwise)> ShowFileProperties;
};

class FileActions {
 public:
  // Registers the handlers, which live as long as the catalogue: the owner
  // keeps this object until the window closes.
  FileActions(ActionCatalogue& actions, PlayList& list, PlayOrder& order, TrackPlayer& player, FileActionPorts ports);

  void DeleteCurrent();
  void RecycleCurrent();
  void CopyCurrent();
  void SyncList();
  void ShowProperties();
  void RecycleSelected();
  void CopySelected();
  void ShowSelectedProperties();

 private:
  // Moves playback past the current entry, as at its end with force, and
  // closes the track when it is still the one playing. Returns the entry
  // that was current.
  int MoveOffCurrent();
  // The folder chosen in the folder dialog, or empty when cancelled.
  QString ChooseFolder(const QString& text);
  // The prepared files of the selected entries.
  QStringList SelectedFiles() const;
  // Moves the files to the trash and reports the ones still there.
  void Recycle(const QStringList& files);

  ActionCatalogue& actions_;
  PlayList& list_;
  PlayOrder& order_;
  TrackPlayer& player_;
  FileActionPorts ports_;
  QString lastFolder_;
};

}  // namespace lorvo
