#pragma once
// The actions that open or add items: an address typed in the text dialog,
// files, a folder, a file or folder from the file tree, and the position of
// the loaded track.
#include <QString>

namespace lorvo {

class ActionCatalogue;
class FileTypes;
class OpenDialogs;
class PlayList;
class TrackPlayer;
struct OpenRow;

class TrackOpenActions {
 public:
  // Registers the handlers, which live as long as the catalogue: the owner
  // keeps this object until the window closes. `programFolder` is the base
  // of typed relative names.
  TrackOpenActions(ActionCatalogue& actions, PlayList& list, TrackPlayer& player, const FileTypes& types,
                   OpenDialogs& dialogs, const QString& programFolder);
  TrackOpenActions(const TrackOpenActions&) = delete;
  TrackOpenActions& operator=(const TrackOpenActions&) = delete;

 private:
  void Run(const OpenRow& row, const QString& hint);
  void AskAddress(const OpenRow& row, const QString& hint);
  void ChooseFolder(const OpenRow& row);
  void Take(const OpenRow& row, const QStringList& names);

  ActionCatalogue& actions_;
  PlayList& list_;
  TrackPlayer& player_;
  const FileTypes& types_;
  OpenDialogs& dialogs_;
  QString programFolder_;
  QString lastFolder_;  // where the folder dialog was last left
};

}  // namespace lorvo
