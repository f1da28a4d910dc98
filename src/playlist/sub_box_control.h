#pragma once
// The folder box without its widget: it shows where the list came from
// (ListSource), offers the sibling folders or play lists, opens the one
// chosen, and acts on the folder or file it shows.
#include <QString>
#include <QStringList>
#include <functional>

#include "playlist/box_file_actions.h"

namespace lorvo {

class ActionCatalogue;
class FileTypes;
class FolderNavigator;
class PlayList;

struct SubBoxItems {
  QStringList Names;
  int Selected = -1;
  bool operator==(const SubBoxItems&) const = default;
};

struct SubBoxParts {
  ActionCatalogue& Actions;
  PlayList& List;
  const FolderNavigator& Navigator;
  const FileTypes& Types;
  std::function<void(const QString&)> SetClipboardText;
};

class SubBoxControl {
 public:
  // Registers the handlers of the folder box's actions.
  SubBoxControl(SubBoxParts parts, BoxFilePorts files);
  SubBoxControl(const SubBoxControl&) = delete;
  SubBoxControl& operator=(const SubBoxControl&) = delete;

  const QString& Text() const { return text_; }
  // Whether item captions show extensions (ShowExt).
  bool ShowExt() const;
  // "再生元: " and the text, or "再生元" alone.
  QString Hint() const;
  // ShowListSource; the actions on the text are enabled only with one.
  void ShowListSource(const QString& listSource);

  // The drop-down as it opens: the siblings of a folder or of a play list
  // file, the shown one selected; that position is remembered.
  SubBoxItems DropDown();
  // Opens a chosen name; the row the box must select again when it did not
  // open a folder, -1 otherwise.
  int Choose(const QString& name);

  // Texts dropped on the box: the address image's text or one list entry
  // opens, several entries open as a list.
  void DropTexts(const QStringList& texts);

  // Up and Down: the previous or next folder.
  void Step(bool up);

  void Clip();
  void RecycleFile();
  void CopyFile();
  void ShowProperties();

 private:
  SubBoxParts parts_;
  BoxFileActions files_;
  QString text_;
  int selected_ = -1;
};

}  // namespace lorvo
