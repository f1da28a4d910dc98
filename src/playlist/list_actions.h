#pragma once
// The play list's own actions: saving it, moving to the parent or a sibling
// folder or play list, re-reading it, emptying it, the next sort mode and
// pasting; and the enabled states of the actions that need a list or a list
// source.
#include <QMetaObject>
#include <QString>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class FolderNavigator;
class PlayList;
class PlayListSaver;
struct PlayListSourceSettings;

class ListActions {
 public:
  // Registers the handlers, which live as long as the catalogue: the owner
  // keeps this object until the window closes. `clipboardText` gives the
  // clipboard's text when pasting; `sources` is read at every use for
  // RelativePath and the sort mode.
  ListActions(ActionCatalogue& actions, PlayList& list, PlayListSaver& saver, const FolderNavigator& navigator,
              const PlayListSourceSettings& sources, std::function<QString()> clipboardText);
  ~ListActions();
  ListActions(const ListActions&) = delete;
  ListActions& operator=(const ListActions&) = delete;

  void SaveList();
  void SaveListAs();
  void ParentDirectory();
  void OpenSiblingDirectory(bool next);
  void Update();
  void Clear();
  void SortChange();
  void Paste();

 private:
  void ListActionsEnabled(bool listNonEmpty);
  void DirectoryActionsEnabled(bool enabled);

  ActionCatalogue& actions_;
  PlayList& list_;
  PlayListSaver& saver_;
  const FolderNavigator& navigator_;
  const PlayListSourceSettings& sources_;
  std::function<QString()> clipboardText_;
  QMetaObject::Connection listEnabled_;
  QMetaObject::Connection directoryEnabled_;
};

}  // namespace lorvo
