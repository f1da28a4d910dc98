#pragma once
// The actions on the files of the play list's tracks: delete the current
// entry, move its file to the trash, copy it to a folder, make a folder hold
// exactly the list's files, and show the file's properties.
#include <QString>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class FileOperationUi;
class ListQuestions;
class OpenDialogs;
class PlayList;
class PlayOrder;
class TrackPlayer;

struct FileActionPorts {
  ListQuestions& Questions;
  OpenDialogs& Dialogs;
  FileOperationUi& Files;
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

 private:
  // Moves playback past the current entry, as at its end with force, and
  // closes the track when it is still the one playing. Returns the entry
  // that was current.
  int MoveOffCurrent();
  // The folder chosen in the folder dialog, or empty when cancelled.
  QString ChooseFolder(const QString& text);

  ActionCatalogue& actions_;
  PlayList& list_;
  PlayOrder& order_;
  TrackPlayer& player_;
  FileActionPorts ports_;
  QString lastFolder_;
};

}  // namespace lorvo
