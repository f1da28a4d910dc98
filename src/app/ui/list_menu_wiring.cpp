/*
 * Builds the play list's file, save and favorite commands from the session and the window's ports,
 * then hands them to the list menus and to the favorite and history actions. The menus fill five
 * menu places in MainMenus and read their settings afresh through a callback each time; the
 * history actions refresh whenever the player's state changes.
 */
#include "app/ui/list_menu_wiring.h"

#include <QApplication>
#include <QFontMetrics>

#include "playlist/history/favorite_actions.h"
#include "playlist/history/history_actions.h"
#include "playlist/history/list_menus.h"
#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/window_ports.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/play_list.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/sorting/sort_mode_control.h"
#include "playlist/ui/play_list_view.h"

namespace lorvo {

ListMenuWiring::ListMenuWiring(Session& session, MainMenus& menus, WindowPorts& ports, QObject& form,
                               PlayListView& listBox)
    : QObject(&form) {
  ActionCatalogue& actions = session.Actions();
  PlayList& list = session.List();
  Player& player = session.Player();
  const auto showExt = [&list] { return list.Settings().ShowExt; };
  // files_, saver_ and favoriteCommands_ are made in this order because each later one takes
  // references to the earlier ones; being declared in the same order, they are destroyed in
  // reverse.
  files_ = std::make_unique<PlayListFile>(session.Types());
  saver_ = std::make_unique<PlayListSaver>(*files_, ports);
  favoriteCommands_ =
      std::make_unique<FavoriteCommands>(session.Favorites(), list, player, session.Control(), *saver_, *files_,
                                         session.Types(), session.StoredLists(), ports);

  const ListMenuParts parts{actions, list, session.History(), session.Order(), player, session.Favorites(),
                            *favoriteCommands_, session.Types(), *files_};
  listMenus_ = std::make_unique<ListMenus>(parts, [&list, &session] {
    MenuSettings settings;
    settings.ShowExt = list.Settings().ShowExt;
    settings.SortCompare = session.Sort().SortCompare;
    // Widths are measured with the QMenu font as it is at the moment the settings are built.
    settings.Measure = [metrics = QFontMetrics(QApplication::font("QMenu"))](const QString& text) {
      return metrics.horizontalAdvance(text);
    };
    return settings;
  });
  // Each of these places gets the filler ListMenus keeps for it; MainMenus asks it for entries
  // when a menu region is rebuilt.
  for (const MenuPlace place : {MenuPlace::History, MenuPlace::NewerHistory, MenuPlace::OlderHistory,
                                MenuPlace::Tracks, MenuPlace::Favorites})
    menus.SetFiller(place, listMenus_->Filler(place));

  favoriteActions_ = std::make_unique<FavoriteActions>(
      actions, session.Favorites(), *favoriteCommands_,
      [&listBox] { return listBox.SelectedRows(); },
      showExt);
  historyActions_ = std::make_unique<HistoryActions>(actions, session.History(), list, player, session.Sort(),
                                                     session.Types(), ports, ports, showExt);
  // Whether an older entry exists depends on whether a track is open.
  connect(&player, &Player::StateChanged, this, [this] { historyActions_->Refresh(); });
}

ListMenuWiring::~ListMenuWiring() = default;

}  // namespace lorvo
