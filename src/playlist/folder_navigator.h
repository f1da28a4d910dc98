#pragma once
// Moving the list to the parent folder, or to the previous or next sibling
// folder or play list file.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace lorvo {

class FileTypes;

class FolderNavigator {
 public:
  // Opens a name as the list and gives the list's source afterwards.
  using OpenFunction = std::function<QString(const QString& name)>;

  // `compareMode` is the name comparison that orders siblings (SortCompare).
  FolderNavigator(const FileTypes& types, const uint8_t& compareMode) : types_(types), compareMode_(compareMode) {}

  // The folder above the list's source (a folder, or the folder of a file).
  static QString ParentFolder(const QString& listSource);

  // The sub-folders of the candidate's parent, or the play list files beside
  // it, in name order; hidden ones only when the candidate is hidden. The
  // step wraps around; a candidate that is not found gives the first (next)
  // or last (previous) entry; empty when there are no siblings. The root
  // folder is its own only sibling.
  QString SiblingFolder(const QString& candidate, bool next) const;
  QString SiblingPlayList(const QString& candidate, bool next) const;
  // All of those siblings, the candidate among them, in name order (the
  // folder box's drop-down).
  QStringList SiblingFolders(const QString& candidate) const;
  QStringList SiblingPlayLists(const QString& candidate) const;

  // Walks from the list's source to the first sibling that opens, passing
  // over siblings that hold nothing playable; stops when it comes back to the
  // start and after 100 candidates.
  void OpenSibling(const QString& listSource, bool next, const OpenFunction& open) const;

 private:
  QStringList Sorted(const QStringList& names) const;
  static QString Step(const QStringList& order, const QString& candidate, bool next);

  const FileTypes& types_;
  const uint8_t& compareMode_;
};

}  // namespace lorvo
