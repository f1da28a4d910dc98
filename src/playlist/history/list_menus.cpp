/*
 * Turns ListMenuItem descriptions into MenuEntry values for the menu places and runs the items
 * chosen from them. Each place gets an ItemsFiller that, when its menu opens, first reloads the
 * shared settings_ from the settings callback and then builds the items, so every builder sees the
 * same MenuSettings during one fill. Sub-menu entries get their own filler that builds their items
 * when they open. Plain items capture a copy of their description and pass it to Choose, which
 * sends it to the play list, the play order, the favorite commands or the action catalogue.
 */
#include "playlist/history/list_menus.h"

#include "input/action_catalogue.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/history/favorite_menus.h"
#include "playlist/history/history_menus.h"
#include "playlist/history/play_history.h"
#include "playlist/play_list.h"
#include "playlist/play_order.h"
#include "playlist/track_menu.h"
#include "playlist/track_player.h"

namespace lorvo {

// Asks for the description each time its menu opens.
class ListMenus::ItemsFiller : public MenuFiller {
 public:
  ItemsFiller(ListMenus& menus, std::function<ListMenuItems()> items) : menus_(menus), items_(std::move(items)) {}
  std::vector<MenuEntry> Entries() override {
    // FavoriteMenus and the history builders read settings_ by reference, so it must be refreshed
    // before items_ runs.
    menus_.settings_ = menus_.currentSettings_();
    return menus_.Entries(items_());
  }

 private:
  ListMenus& menus_;
  std::function<ListMenuItems()> items_;
};

ListMenus::ListMenus(const ListMenuParts& parts, std::function<MenuSettings()> settings)
    : parts_(parts),
      currentSettings_(std::move(settings)),
      favoriteMenus_(std::make_unique<FavoriteMenus>(parts.Favorites, parts.Types, parts.Files, settings_)) {
  const struct {
    MenuPlace place;
    std::function<ListMenuItems()> items;
  } places[] = {
      {MenuPlace::History, [this] { return HistoryListMenu(parts_.History, settings_); }},
      {MenuPlace::NewerHistory, [this] { return NextHistoryMenu(parts_.History, settings_); }},
      {MenuPlace::OlderHistory,
       [this] { return PreviousHistoryMenu(parts_.History, parts_.Player.IsMediaLoaded(), settings_); }},
      {MenuPlace::Tracks, [this] { return TrackMenu(parts_.List, settings_); }},
      {MenuPlace::Favorites,
       [this] { return favoriteMenus_->FavoriteMenu(parts_.Commands.CurrentTrackText(), parts_.List.ListSource()); }},
  };
  // Places not listed here keep an empty filler, so Filler returns null for them.
  for (const auto& p : places) fillers_[static_cast<size_t>(p.place)] = std::make_unique<ItemsFiller>(*this, p.items);
}

ListMenus::~ListMenus() = default;

MenuFiller* ListMenus::Filler(MenuPlace place) { return fillers_[static_cast<size_t>(place)].get(); }

std::vector<MenuEntry> ListMenus::Entries(const ListMenuItems& items) {
  std::vector<MenuEntry> entries;
  entries.reserve(items.size());
  for (const ListMenuItem& item : items) {
    MenuEntry entry;
    // A separator carries no caption, command or other field.
    if (item.Separator) {
      entry.Type = MenuEntry::Kind::Separator;
      entries.push_back(std::move(entry));
      continue;
    }
    entry.Caption = item.Caption;
    entry.Hint = item.Hint;
    entry.Enabled = item.Enabled;
    entry.Default = item.Default;
    entry.ShortcutOf = item.ShortcutAction;
    entry.Checked = item.Checked;
    // The radio items of one description form one group.
    entry.RadioGroup = item.Radio ? 1 : 0;
    if (item.SubMenu != SubMenuKind::None) {
      entry.Type = MenuEntry::Kind::SubMenu;
      // The sub-menu's items are built only when it opens, from the Path in the copied item.
      entry.Items = std::make_shared<ItemsFiller>(*this, [this, item] { return SubMenuItems(item); });
    } else if (item.Command == ListMenuCommand::RunAction) {
      // The item follows its action's enabled state and runs it.
      entry.Action = item.Text;
    } else if (item.Command != ListMenuCommand::None) {
      // Items whose Command is None get neither an Action nor a Choose handler.
      entry.Choose = [this, item] { Choose(item); };
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void ListMenus::Choose(const ListMenuItem& item) {
  switch (item.Command) {
    case ListMenuCommand::None:
      break;
    case ListMenuCommand::RunAction:
      parts_.Actions.Execute(item.Text);
      break;
    case ListMenuCommand::OpenTrackText:
      parts_.List.OpenTrackText(item.Text);
      break;
    case ListMenuCommand::OpenHistoryEntry:
      parts_.Order.OpenHistoryMenuEntry(item.Index);
      break;
    case ListMenuCommand::PlayTrack:
      parts_.Order.TrackMenuClick(item.Index);
      break;
    case ListMenuCommand::OpenPlayListEntry:
      parts_.Commands.OpenPlayListEntry(item.Text, item.Path);
      break;
    case ListMenuCommand::AddToPlayList:
      parts_.Commands.AddToPlayList(item.Path, item.Text);
      break;
  }
}

ListMenuItems ListMenus::SubMenuItems(const ListMenuItem& item) const {
  switch (item.SubMenu) {
    case SubMenuKind::Folder:
      return favoriteMenus_->FolderMenu(item.Path);
    case SubMenuKind::PlayList:
      // The current track is read when the sub-menu opens, so its add item matches the track
      // loaded at that moment.
      return favoriteMenus_->PlayListMenu(item.Path, parts_.Commands.CurrentTrackText());
    case SubMenuKind::None:
      break;
  }
  return {};
}

}  // namespace lorvo
