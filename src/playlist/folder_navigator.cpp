/*
 * Finds the sibling folders or play list files of the list's source and orders them with the play
 * list sort, using the shared compare mode. It then steps to the previous or next sibling.
 * OpenSibling repeats that step through the open callback until a sibling opens or the walk gives
 * up. compareMode_ is held by reference, so a changed sort mode applies on the next call.
 */
#include "playlist/folder_navigator.h"

#include <QDir>
#include <QFileInfo>

#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/sorting/xp_sort_list.h"

namespace lorvo {
namespace {

// Caps how many siblings OpenSibling tries when none of them holds anything playable.
constexpr int kMaxWalk = 100;

// The trailing delimiter goes first, so "/x/.hidden/" is judged by ".hidden".
bool IsHiddenName(const QString& path) { return FileNamePart(WithoutTrailingDelimiter(path)).startsWith(u'.'); }

QString ParentOf(const QString& path) { return QFileInfo(WithoutTrailingDelimiter(path)).path(); }

}  // namespace

QString FolderNavigator::ParentFolder(const QString& listSource) {
  // For /m/a/song.m3u, the base is /m/a and the result is /m. For the folder /m/a/, the base is
  // /m/a and the result is also /m.
  const QString base = QFileInfo(listSource).isDir() ? WithoutTrailingDelimiter(listSource) : ParentOf(listSource);
  return ParentOf(base);
}

QStringList FolderNavigator::Sorted(const QStringList& names) const {
  TFileList items;
  // Names are wrapped as entries with duration 0 only to reuse the play list sort; the texts come
  // back in sorted order.
  for (const QString& name : names) items.append({name, 0});
  TXpSortList sorted(std::move(items), compareMode_);
  sorted.Sort();
  QStringList order;
  order.reserve(names.size());
  for (const TrackEntry& item : sorted.Items()) order << item.Text;
  return order;
}

QString FolderNavigator::Step(const QStringList& order, const QString& candidate, bool next) {
  if (order.isEmpty()) return {};
  // Takes the first name equal under SameFileName; the index stays -1 when the candidate is
  // absent. With [a,b,c], next after c gives a and previous before a gives c. A missing candidate
  // gives a going forward and c going back.
  qsizetype index = -1;
  for (qsizetype i = 0; i < order.size() && index < 0; ++i)
    if (SameFileName(order[i], candidate)) index = i;
  const qsizetype count = order.size();
  if (next) return order[index + 1 < count ? index + 1 : 0];
  return order[index > 0 ? index - 1 : count - 1];
}

QStringList FolderNavigator::SiblingFolders(const QString& candidate) const {
  const QString self = WithoutTrailingDelimiter(candidate);
  // The root has no parent to list.
  if (self == u"/") return {self};
  QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot;
  // Hidden folders are listed only when the candidate is hidden, so a walk from a visible folder
  // never enters one.
  if (IsHiddenName(self)) filters |= QDir::Hidden;
  const QString parent = ParentOf(self);
  QStringList names;
  for (const QString& name : QDir(parent).entryList(filters, QDir::Unsorted))
    names.append(WithTrailingDelimiter(parent) + name);
  return Sorted(names);
}

QStringList FolderNavigator::SiblingPlayLists(const QString& candidate) const {
  QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
  if (IsHiddenName(candidate)) filters |= QDir::Hidden;
  const QString parent = ParentOf(candidate);
  const QStringList& playListExt = types_.List(FileKind::PlayList);
  QStringList names;
  for (const QString& name : QDir(parent).entryList(filters, QDir::Unsorted))
    if (playListExt.isEmpty() || FileTypes::HasExt(name, playListExt)) names.append(WithTrailingDelimiter(parent) + name);
  return Sorted(names);
}

QString FolderNavigator::SiblingFolder(const QString& candidate, bool next) const {
  return Step(SiblingFolders(candidate), WithoutTrailingDelimiter(candidate), next);
}

QString FolderNavigator::SiblingPlayList(const QString& candidate, bool next) const {
  return Step(SiblingPlayLists(candidate), candidate, next);
}

void FolderNavigator::OpenSibling(const QString& listSource, bool next, const OpenFunction& open) const {
  QString candidate = listSource;
  for (int step = 0; step < kMaxWalk; ++step) {
    const QFileInfo info(candidate);
    QString sibling;
    if (info.isDir())
      sibling = SiblingFolder(candidate, next);
    else if (info.isFile() && types_.IsPlayListFile(candidate))
      sibling = SiblingPlayList(candidate, next);
    // Ends when there is no sibling, or when the walk has come back to the starting source.
    if (sibling.isEmpty() || SameFileName(sibling, listSource)) return;
    // open gives the list's source afterwards. When that equals the sibling, the sibling opened
    // and the walk ends. Otherwise the sibling held nothing playable, and the walk steps on from
    // it.
    if (SameFileName(open(sibling), sibling)) return;
    candidate = sibling;
  }
}

}  // namespace lorvo
