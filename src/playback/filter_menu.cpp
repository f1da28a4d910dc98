/*
 * Builds the filter menu's items from the graph's filter names: a numbered caption with the name
 * cut to a pixel width, the full name as the hint, and a callback carrying the item's index.
 * FilterMenu supplies the graph's names and the usability test each time Entries is called.
 */
#include "playback/filter_menu.h"

#include <QFileInfo>

#include "engine/filter_graph.h"
#include "playlist/history/history_menus.h"
#include "playlist/list_menu_item.h"

namespace lorvo {

namespace {
// Only this many items get a shortcut.
constexpr int kFilterActions = 10;  // Filter0Action … Filter9Action
}  // namespace

bool IsFilterFile(const QString& name) { return !name.isEmpty() && QFileInfo(name).isFile(); }

std::vector<MenuEntry> FilterMenuEntries(const QStringList& names, const std::function<bool(const QString&)>& usable,
                                         const TextMeasure& measure, const std::function<void(int)>& choose) {
  std::vector<MenuEntry> entries;
  for (int i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    MenuEntry entry;
    // Accelerator, a colon, then the path shortened to kFilterCaptionWidth in the menu font.
    entry.Caption = HistoryAccelerator(i) + QStringLiteral(": ") +
                    MenuText(ShortenPath(name, kFilterCaptionWidth, measure));
    entry.Hint = name;
    entry.Enabled = usable(name);
    // Items from the eleventh on have no shortcut.
    if (i < kFilterActions) entry.ShortcutOf = QStringLiteral("Filter%1Action").arg(i);
    // i is captured by value, so each item passes its own index.
    entry.Choose = [choose, i] { choose(i); };
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<MenuEntry> FilterMenu::Entries() {
  // Usable when the filter has property pages or its name is an existing file.
  return FilterMenuEntries(
      graph_.FilterNames(),
      [this](const QString& name) { return graph_.HasPropertyPages(name) || IsFilterFile(name); }, measure_,
      choose_);
}

}  // namespace lorvo
