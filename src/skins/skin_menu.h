#pragma once
// The skin menu's items, rebuilt each time it opens: one radio item per skin
// folder of the skins folders (the user's first, a name in both once), not
// hidden and not "Default", in the list's name order. An item shows its
// accelerator and the skin's caption ("Skin.ini" `System`/`Caption`, else
// the folder name), cut to the menu width; its hint is the folder name.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "input/menu_filler.h"
#include "playlist/track_caption.h"

namespace lorvo {

struct SkinMenu {
  std::vector<MenuEntry> Items;  // between the place's markers
  bool DefaultChecked = true;    // "デフォルト(&D)": when no item is checked
};

struct SkinMenuSettings {
  QString SkinDirectory;  // the current choice; checked ignoring case
  uint8_t SortCompare = 1;
  TextMeasure Measure;  // the menu font's text width; none leaves captions whole
};

// `choose` gets the chosen item's folder name.
SkinMenu BuildSkinMenu(const QStringList& skinsFolders, const SkinMenuSettings& settings,
                       const std::function<void(const QString& folderName)>& choose);

}  // namespace lorvo
