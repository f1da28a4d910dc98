#pragma once
// Every menu of the main window as data: its fixed items in order, the
// sub-menus, the places filled when a menu opens and the places that mirror
// another menu. The widgets build their menus from these tables over the
// action catalogue's QActions.
#include <QAnyStringView>
#include <QString>
#include <cstdint>
#include <span>

#include "input/menu_conditions.h"

namespace lorvo {

// Places whose items the owning feature gives each time their menu opens.
enum class MenuPlace : uint8_t {
  History,       // the play lists of the play history
  NewerHistory,  // history entries newer than the current one
  OlderHistory,  // history entries older than the current one
  Tracks,        // the entries around the current track
  Favorites,
  Tools,
  FileTools,     // tools that act on the selected file
  AddressTools,  // tools that act on the address
  Skins,
  Presets,       // settings presets
  Filters,       // the filters of the open track
  Streams,       // the audio and text streams of the open track
};
inline constexpr int kMenuPlaceCount = 12;

// Items handled by the window itself rather than by an action.
enum class MenuCommand : uint8_t {
  SeekHere,      // seek to the seek bar position where its menu opened
  SelStartHere,  // selection start at that position
  SelEndHere,    // selection end at that position
  DefaultSkin,   // choose the default skin
};
inline constexpr int kMenuCommandCount = 4;

enum class MenuItemKind : uint8_t {
  Action,     // Name: an action of the catalogue
  Separator,
  Heading,    // Caption such as "-音量-": shown disabled, does nothing
  SubMenu,    // Caption and Items
  Menu,       // another menu by Name, shown as a sub-menu captioned Caption
  Command,    // Caption; the window handles Command
  Mirror,     // Name: the menu whose items are copied here when the menu opens
  Place,      // filled by the owner of Place when the menu opens
};

struct MenuItem {
  MenuItemKind Kind;
  const char* Name = nullptr;
  const char* Caption = nullptr;  // UTF-8 with its accelerator
  std::span<const MenuItem> Items = {};
  MenuPlace Place = MenuPlace::History;
  MenuCommand Command = MenuCommand::SeekHere;
  // Whether the item shows, decided each time its menu opens.
  MenuCondition Shown = MenuCondition::Always;
  // A command item takes this action's picture when its menu opens.
  const char* PictureOf = nullptr;
};

struct MenuInfo {
  const char* Name;
  std::span<const MenuItem> Items;
};

// An action whose enabled state a menu sets when it opens. With OnlyWhileOpen
// the action is enabled again when the menu closes, so its keys keep working.
struct OpeningRule {
  const char* Menu;
  const char* Action;
  MenuCondition EnabledWhen;
  bool OnlyWhileOpen;
};

struct PlaceInfo {
  MenuPlace Place;
  const char* Name;    // the hint of the place's start marker
  bool NoneWhenEmpty;  // an empty place shows the disabled "(なし)"
};

// The pop-up menu action and the menu it shows.
struct PopupMenuBinding {
  const char* Action;
  const char* Menu;
};

std::span<const MenuInfo> MenuTable();
const MenuInfo* FindMenuInfo(QAnyStringView name);
// The drop-down buttons of both menu bars, in order; the whole menu
// (AllMenu, DisplayMenu) holds the same six menus.
std::span<const MenuItem> MenuBarButtons();
std::span<const OpeningRule> OpeningRules();
std::span<const PopupMenuBinding> PopupMenuBindings();
const PlaceInfo& PlaceOf(MenuPlace place);

// The tools for the selected file go into the menu's "ツール(&T)" sub-menu
// from this many on, and directly into the menu below it.
inline constexpr int kFileToolsInSubMenu = 4;

QString NoneCaption();             // "(なし)"
QString InsertStartCaption();      // the hidden markers around a filled place
QString InsertEndCaption();

}  // namespace lorvo
