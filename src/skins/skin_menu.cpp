/*
 * Builds the skin menu's radio items from the folders found in each skins folder, sorted by name.
 * Each item gets a caption from its Skin.ini and a callback that carries its folder name. The menu
 * also reports whether the separate default item stays checked.
 */
#include "skins/skin_menu.h"

#include <QDir>
#include <QSet>

#include "playlist/history/history_menus.h"
#include "playlist/list_menu_item.h"
#include "playlist/sorting/text_compare.h"
#include "settings/ini_file.h"
#include "skins/skin_folder.h"

namespace lorvo {
namespace {

constexpr int kSkinRadioGroup = 1;

// Hidden entries (a leading dot) are left out by the filter; a name in both
// skins folders is the user's.
QFileInfoList ListSkinFolders(const QStringList& skinsFolders) {
  QFileInfoList skins;
  QSet<QString> seen;
  for (const QString& skinsFolder : skinsFolders) {
    for (const QFileInfo& skin : QDir(skinsFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
      const QString name = skin.fileName();
      // "Default" is skipped in any case because it has its own item; the seen check is
      // case-sensitive, so only exact repeats are dropped, keeping the earlier skins folder's
      // entry.
      if (name.compare(QLatin1String(kDefaultSkin), Qt::CaseInsensitive) == 0 || seen.contains(name)) continue;
      seen.insert(name);
      skins << skin;
    }
  }
  return skins;
}

QString SkinCaption(const QFileInfo& skin) {
  IniFile ini;
  ini.Load(QDir(skin.filePath()).filePath(QStringLiteral("Skin.ini")));
  const QString caption = ini.ReadString(u"System", u"Caption", QString());
  // A missing file or key, or an empty caption, falls back to the folder name.
  return caption.isEmpty() ? skin.fileName() : caption;
}

// The accelerator stays whole: only the caption gives way to the width.
QString ItemText(int n, const QString& caption, const TextMeasure& measure) {
  const QString accelerator = HistoryAccelerator(n);
  const QString prefix = accelerator.isEmpty() ? QString() : accelerator + QStringLiteral(": ");
  // The caption gets the menu width minus the prefix's width; without a measure it is kept whole.
  const QString shown = measure ? CutToWidth(caption, kMenuCaptionWidth - measure(prefix), measure) : caption;
  return prefix + MenuText(shown);
}

}  // namespace

SkinMenu BuildSkinMenu(const QStringList& skinsFolders, const SkinMenuSettings& settings,
                       const std::function<void(const QString& folderName)>& choose) {
  const QFileInfoList skins = SortedByName(ListSkinFolders(skinsFolders), settings.SortCompare);
  SkinMenu menu;
  for (int n = 0; n < static_cast<int>(skins.size()); ++n) {
    const QString name = skins[n].fileName();
    MenuEntry item;
    item.Caption = ItemText(n, SkinCaption(skins[n]), settings.Measure);
    item.Hint = name;
    item.Checkable = true;
    item.RadioGroup = kSkinRadioGroup;
    // Any checked item clears DefaultChecked, so the default item is checked only when no folder
    // matches the current choice.
    item.Checked = name.compare(settings.SkinDirectory, Qt::CaseInsensitive) == 0;
    if (item.Checked) menu.DefaultChecked = false;
    item.Choose = [choose, name] { choose(name); };
    menu.Items.push_back(std::move(item));
  }
  return menu;
}

}  // namespace lorvo
