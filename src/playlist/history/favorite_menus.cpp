/*
 * Builds menu descriptions (ListMenuItem lists) for the favorites menu and for the sub-menus that
 * favorite folders and play list files open, without running any command itself. FavoriteMenu
 * lists the favorites and marks folders and existing play list files as sub-menus; their Path is
 * later handed to FolderMenu or PlayListMenu. Each item carries a ListMenuCommand and a Text for
 * whoever handles the choice. Captions come from MakeTrackCaption, fitted to the menu width with
 * the current MenuSettings, and each menu is capped at kMenuItems entries.
 */
#include "playlist/history/favorite_menus.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "playlist/history/favorite_list.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/sorting/text_compare.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// Each menu shows at most this many entries, and the rest are dropped without notice.
constexpr int kMenuItems = 100;
const QString kAddCurrentSuffix = QStringLiteral(" を追加(&A)");
const QString kAddSourceSuffix = QStringLiteral(" を追加(&B)");

ListMenuItem Command(const QString& caption, ListMenuCommand command, const QString& text, const QString& hint = {}) {
  ListMenuItem entry;
  entry.Caption = caption;
  entry.Hint = hint;
  entry.Command = command;
  entry.Text = text;
  return entry;
}

ListMenuItem DefaultOpen(const QString& caption, const QString& path) {
  ListMenuItem entry = Command(caption, ListMenuCommand::OpenTrackText, path, path);
  entry.Default = true;
  return entry;
}

}  // namespace

FavoriteMenus::FavoriteMenus(const FavoriteList& favorites, const FileTypes& types, const PlayListFile& files,
                             const MenuSettings& settings)
    : favorites_(favorites), types_(types), files_(files), settings_(settings) {}

QString FavoriteMenus::Caption(const QString& text, int width) const {
  return MenuText(
      MakeTrackCaption(text, settings_.ShowExt, ExtensionMode::DropForExistingFile, width, settings_.Measure));
}

ListMenuItem FavoriteMenus::AddItem(const QString& text, const QString& suffix) const {
  // The suffix's measured width comes out of the caption's room, so caption plus suffix stays
  // within kMenuCaptionWidth; without a measure function the full width is used.
  const int width = kMenuCaptionWidth - (settings_.Measure ? settings_.Measure(suffix) : 0);
  // Text is left empty here, and callers set it to the action or track the item uses.
  return Command(Caption(text, width) + suffix, ListMenuCommand::RunAction, {}, text);
}

ListMenuItem FavoriteMenus::FavoriteItem(const QString& favorite, int index) const {
  if (FavoriteList::IsSeparator(favorite)) return ListMenuItem::MakeSeparator();
  ListMenuItem entry = Command(Caption(favorite, kMenuCaptionWidth), ListMenuCommand::OpenTrackText, favorite, favorite);
  // Only the first kActionCount favorites show a shortcut, named after their index, e.g. index 3
  // gives Favorite3Action.
  if (index < FavoriteList::kActionCount) entry.ShortcutAction = QStringLiteral("Favorite%1Action").arg(index);
  const QString file = TrackFileName(favorite);
  const QFileInfo info(file);
  if (info.isDir()) {
    entry.SubMenu = SubMenuKind::Folder;
  } else if (types_.IsPlayListFile(file)) {
    // A play list name whose file does not exist gives a disabled item instead of a sub-menu.
    if (info.isFile())
      entry.SubMenu = SubMenuKind::PlayList;
    else
      entry.Enabled = false;
  }
  // Sub-menu items run nothing themselves; Path tells the sub-menu builder which folder or list to
  // read.
  if (entry.SubMenu != SubMenuKind::None) {
    entry.Command = ListMenuCommand::None;
    entry.Path = file;
  }
  return entry;
}

ListMenuItems FavoriteMenus::FavoriteMenu(const QString& currentTrack, const QString& listSource) const {
  ListMenuItems entries;
  if (favorites_.OpenEnabled()) {
    ListMenuItem openAll =
        Command(QStringLiteral("すべて開く(&O)"), ListMenuCommand::RunAction, QStringLiteral("FavoriteOpenAction"));
    openAll.Default = true;
    entries << openAll << ListMenuItem::MakeSeparator();
  }
  // At most kMenuItems favorites are listed, but the separator after them follows any non-empty
  // favorites list.
  const int shown = std::min(favorites_.Count(), kMenuItems);
  for (int i = 0; i < shown; ++i) entries << FavoriteItem(favorites_.Favorite(i), i);
  if (favorites_.Count() > 0) entries << ListMenuItem::MakeSeparator();
  // An add item appears only when there is something to add and it is not already a favorite; its
  // Text is then set to the action that does the adding.
  if (!currentTrack.isEmpty() && !favorites_.Contains(currentTrack)) {
    ListMenuItem add = AddItem(currentTrack, kAddCurrentSuffix);
    add.Text = QStringLiteral("FavoriteAddFileAction");
    entries << add;
  }
  if (!listSource.isEmpty() && !favorites_.Contains(listSource)) {
    ListMenuItem add = AddItem(listSource, kAddSourceSuffix);
    add.Text = QStringLiteral("FavoriteAddSrcAction");
    entries << add;
  }
  return entries;
}

ListMenuItems FavoriteMenus::FolderMenu(const QString& folder) const {
  ListMenuItems entries{DefaultOpen(QStringLiteral("このフォルダを開く(&O)"), folder), ListMenuItem::MakeSeparator()};
  const QDir dir(folder);
  // Sub-folders are sorted here, while files are first filtered to media files by name and sorted
  // below.
  const QFileInfoList folders = SortedByName(dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot), settings_.SortCompare);
  QFileInfoList media;
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files))
    if (types_.IsMediaFile(file.fileName())) media << file;
  // Sub-folders first, then the media files, as file browsers list them.
  int count = 0;
  for (const QFileInfo& sub : folders) {
    // count covers folders and files together, so e.g. 120 sub-folders fill the menu and leave no
    // room for any file.
    if (count++ >= kMenuItems) return entries;
    ListMenuItem entry;
    entry.Caption = MenuText(sub.fileName());
    entry.Hint = sub.filePath();
    entry.SubMenu = SubMenuKind::Folder;
    entry.Path = sub.filePath();
    entries << entry;
  }
  for (const QFileInfo& file : SortedByName(media, settings_.SortCompare)) {
    if (count++ >= kMenuItems) return entries;
    entries << Command(Caption(file.filePath(), kMenuCaptionWidth), ListMenuCommand::OpenTrackText, file.filePath(),
                       file.filePath());
  }
  return entries;
}

ListMenuItems FavoriteMenus::PlayListMenu(const QString& path, const QString& currentTrack) const {
  ListMenuItems entries{DefaultOpen(QStringLiteral("このプレイリストを開く(&O)"), path), ListMenuItem::MakeSeparator()};
  // An unreadable play list gives an empty list, so the menu holds only the open item and
  // separator, plus the add item when a track is given.
  const TFileList list = files_.ReadPlayListFile(path).value_or(TFileList{});
  bool holdsCurrent = false;
  for (qsizetype i = 0; i < list.size(); ++i) {
    holdsCurrent = holdsCurrent || list[i].Text == currentTrack;
    // Entries past kMenuItems are not shown, but the loop goes on so holdsCurrent still checks the
    // whole list.
    if (i >= kMenuItems) continue;
    ListMenuItem entry =
        Command(Caption(list[i].Text, kMenuCaptionWidth), ListMenuCommand::OpenPlayListEntry, list[i].Text, list[i].Text);
    entry.Path = path;
    entries << entry;
  }
  if (!currentTrack.isEmpty() && !holdsCurrent) {
    ListMenuItem add = AddItem(currentTrack, kAddCurrentSuffix);
    add.Command = ListMenuCommand::AddToPlayList;
    add.Text = currentTrack;
    add.Path = path;
    entries << ListMenuItem::MakeSeparator() << add;
  }
  return entries;
}

}  // namespace lorvo
