#pragma once
// The items a feature puts into its place of a menu (history, favorites,
// tracks, tools, skins, presets, filters, streams) each time that menu opens.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace lorvo {

class MenuFiller;

struct MenuEntry {
  enum class Kind { Item, Separator, SubMenu };
  Kind Type = Kind::Item;
  QString Caption;  // empty with an action: the action's caption
  QString Hint;
  // An action of the catalogue: choosing the item executes it, and the item
  // shows its enabled and checked state.
  QString Action;
  // The item shows this action's shortcut (the first ten tracks, favorites).
  QString ShortcutOf;
  bool Enabled = true;
  bool Checkable = false;
  bool Checked = false;
  // Items of one fill with the same number above 0 are radio items of one group.
  int RadioGroup = 0;
  bool Default = false;  // drawn bold
  // Run when an item without an action is chosen; the owning feature decides.
  std::function<void()> Choose;
  // A sub-menu's own items, asked for each time it opens.
  std::shared_ptr<MenuFiller> Items;
};

class MenuFiller {
 public:
  virtual ~MenuFiller() = default;
  virtual std::vector<MenuEntry> Entries() = 0;
};

}  // namespace lorvo
