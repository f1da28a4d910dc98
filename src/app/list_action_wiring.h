#pragma once
// The play list's action handlers and the extension question, made over a
// session's list, player and file types, with the window's dialogs given as
// ports so tests drive the same composition with fakes.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace lorvo {

class EntryEditActions;
class ExtensionOffer;
class FileActions;
class FileOperationUi;
class FolderNavigator;
class ListActions;
class ListQuestions;
class ListSelection;
class OpenDialogs;
class PlayListFile;
class PlayListSaver;
class SaveListUi;
class Session;
class TrackOpenActions;
class YesNoQuestion;

struct ListActionPorts {
  OpenDialogs& Dialogs;
  SaveListUi& Saving;
  // The extension question after a file of an unknown type played.
  YesNoQuestion& Question;
  std::function<QString()> ClipboardText;
  // The file operations' questions and the desktop's properties window of a
  // file (`otherwise` runs when none can be shown).
  ListQuestions& Questions;
  FileOperationUi& Files;
  std::function<void(const QString& fileName, std::function<void()> otherwise)> ShowFileProperties;
  // The list view's selection, for the actions on selected entries.
  ListSelection& Selection;
};

class ListActionWiring {
 public:
  ListActionWiring(Session& session, ListActionPorts ports);
  ~ListActionWiring();
  ListActionWiring(const ListActionWiring&) = delete;
  ListActionWiring& operator=(const ListActionWiring&) = delete;

 private:
  std::unique_ptr<PlayListFile> files_;
  std::unique_ptr<PlayListSaver> saver_;
  std::unique_ptr<FolderNavigator> navigator_;
  std::unique_ptr<ExtensionOffer> offer_;
  std::unique_ptr<ListActions> listActions_;
  std::unique_ptr<TrackOpenActions> openActions_;
  std::unique_ptr<FileActions> fileActions_;
  std::unique_ptr<EntryEditActions> editActions_;
  // Receives the queued extension question; gone first, with any question
  // still waiting.
  QObject receiver_;
};

}  // namespace lorvo
