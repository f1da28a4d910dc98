#pragma once
// Menus built from the play list, the history and the favorites, as plain
// descriptions that a menu widget shows and whose clicks it hands back.
#include <QList>
#include <QString>

#include "core/message_table.h"
#include "playlist/track_caption.h"

namespace lorvo {

// Menu captions are cut to this width, in pixels of the menu font.
inline constexpr int kMenuCaptionWidth = 410;

enum class ListMenuCommand {
  None,
  RunAction,          // Text: the action's name
  OpenTrackText,      // Text: a track text
  OpenHistoryEntry,   // Index: a history entry
  PlayTrack,          // Index: a play list entry (the track menu)
  OpenPlayListEntry,  // Text: an entry of the play list file Path
  AddToPlayList,      // Text: the track to append to the play list file Path
};

// A sub-menu is filled when it opens, from Path.
enum class SubMenuKind { None, Folder, PlayList };

struct ListMenuItem {
  QString Caption;  // "&" marks the accelerator; a literal one is doubled
  QString Hint;
  bool Separator = false;
  bool Enabled = true;
  bool Default = false;
  bool Radio = false;
  bool Checked = false;
  QString ShortcutAction;  // the action whose shortcut the item shows
  ListMenuCommand Command = ListMenuCommand::None;
  QString Text;
  QString Path;
  int Index = -1;
  SubMenuKind SubMenu = SubMenuKind::None;

  static ListMenuItem MakeSeparator() {
    ListMenuItem entry;
    entry.Separator = true;
    return entry;
  }
  // The "(なし)" item of an empty menu.
  static ListMenuItem MakeNothing() {
    ListMenuItem entry;
    entry.Caption = WordingText(Wording::EmptyMenu);
    entry.Enabled = false;
    return entry;
  }
  bool operator==(const ListMenuItem&) const = default;
};

using ListMenuItems = QList<ListMenuItem>;

// How menus show captions.
struct MenuSettings {
  bool ShowExt = true;
  bool ShowTrackInfo = false;
  uint8_t SortCompare = 1;
  TextMeasure Measure;  // the menu font's text width; none leaves captions whole
};

// A caption as menu text: its "&" shown literally.
inline QString MenuText(const QString& caption) { return QString(caption).replace(u'&', QStringLiteral("&&")); }

}  // namespace lorvo
