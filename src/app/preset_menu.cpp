/*
 * Lists the .ini files in the preset folder as menu entries sorted by name. Each entry shows a
 * numbered caption, takes the file's path as its hint, and applies that path when chosen.
 */
#include "app/preset_menu.h"

#include <QDir>
#include <QFileInfo>

#include "playlist/history/history_menus.h"
#include "playlist/list_menu_item.h"
#include "playlist/sorting/text_compare.h"
#include "settings/ini_file.h"

namespace lorvo {

std::vector<MenuEntry> PresetMenu::Entries() {
  const PresetMenuSettings settings = settings_ ? settings_() : PresetMenuSettings();
  QFileInfoList presets;
  for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files))
    if (file.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0) presets << file;
  std::vector<MenuEntry> entries;
  int n = 0;
  for (const QFileInfo& preset : SortedByName(presets, settings.SortCompare)) {
    const QString path = preset.absoluteFilePath();
    IniFile ini;
    ini.Load(path);
    QString caption = ini.ReadString(u"System", u"Caption", QString());
    // Without a Caption in the System section, the file's name stands in, always without its
    // extension.
    if (caption.isEmpty()) caption = MakeTrackCaption(path, settings.ShowExt, ExtensionMode::AlwaysDrop);
    MenuEntry entry;
    // Accelerators follow the sorted order, starting from number 0, and each full caption is cut
    // to kMenuCaptionWidth.
    entry.Caption = CutToWidth(HistoryAccelerator(n++) + QStringLiteral(": ") + MenuText(caption), kMenuCaptionWidth,
                               settings.Measure);
    entry.Hint = path;
    // Each entry keeps its own copy of apply_ along with its path.
    entry.Choose = [apply = apply_, path] { apply(path); };
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace lorvo
