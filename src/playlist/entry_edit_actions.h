#pragma once
// The actions that edit the selected list entries themselves: another file
// or address for an entry, a caption of its own, and its options stripped.
#include <QString>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class FileTypes;
class ListSelection;
class OpenDialogs;
class PlayList;

class EntryEditActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the
  // catalogue runs them.
  EntryEditActions(ActionCatalogue& actions, PlayList& list, const FileTypes& types, OpenDialogs& dialogs,
                   ListSelection& selection);

  void ChangeFile(const QString& caption);
  void ChangeCaption(const QString& caption);
  void ClearInfo();

 private:
  // Puts `text` in place of entry `index`, keeps it selected and plays it
  // again when it was the current one.
  void Replace(int index, const QString& text);

  PlayList& list_;
  const FileTypes& types_;
  OpenDialogs& dialogs_;
  ListSelection& selection_;
};

// The entries whose text changes when their options are stripped, with their
// new text (the file name alone); the rest keep theirs.
struct StrippedEntry {
  int Index;
  QString Text;
  bool operator==(const StrippedEntry&) const = default;
};
QList<StrippedEntry> StripOptions(const QList<int>& indexes, const std::function<QString(int)>& textOf);

}  // namespace lorvo
