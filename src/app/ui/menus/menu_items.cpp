/*
 * Makes and frees the menu items that exist only at run time. A feature's entries become
 * separators, sub-menus that ask their filler again on every opening, ActionProxy items wrapping a
 * catalogue action, or plain items that run the entry's Choose function. InsertEntryItems puts
 * them into the menu and ties radio entries with the same group number together. CopyMenuItem
 * hands back catalogue actions themselves and copies anything else, sub-menus included.
 * FreeMenuItems undoes both: it removes each item and deletes only what the menu parents, so
 * catalogue actions outlive every rebuild.
 */
#include "app/ui/menus/menu_items.h"

#include <QActionGroup>
#include <QHash>
#include <QMenu>

#include "app/ui/menus/action_proxy.h"
#include "input/action_catalogue.h"

namespace lorvo {
namespace {

void SetHint(QAction* item, const QString& hint) {
  item->setStatusTip(hint);
  item->setToolTip(hint);
}

// Passing false clears the bold again, so the same call also turns a default item back into an
// ordinary one.
void SetDefault(QAction* item, bool isDefault) {
  QFont font = item->font();
  font.setBold(isDefault);
  item->setFont(font);
}

QAction* MakeSubMenu(ActionCatalogue& catalogue, const MenuEntry& entry, QMenu* into) {
  auto* sub = new QMenu(entry.Caption, into);
  std::shared_ptr<MenuFiller> filler = entry.Items;
  // The lambda holds the filler's shared_ptr, so the filler stays alive as long as the sub-menu
  // does. It captures the catalogue by reference, so the catalogue must outlive the sub-menu. Each
  // opening first frees what the previous opening inserted, then asks again. With no filler, the
  // sub-menu opens empty.
  QObject::connect(sub, &QMenu::aboutToShow, sub, [&catalogue, sub, filler] {
    const QList<QAction*> old = sub->actions();
    FreeMenuItems(catalogue, sub, {old.begin(), old.end()});
    if (!filler) return;
    InsertEntryItems(catalogue, filler->Entries(), sub, nullptr);
  });
  QAction* item = sub->menuAction();
  SetHint(item, entry.Hint);
  item->setEnabled(entry.Enabled);
  return item;
}

QAction* MakeEntryItem(ActionCatalogue& catalogue, const MenuEntry& entry, QMenu* into) {
  if (entry.Type == MenuEntry::Kind::Separator) {
    auto* separator = new QAction(into);
    separator->setSeparator(true);
    return separator;
  }
  if (entry.Type == MenuEntry::Kind::SubMenu) return MakeSubMenu(catalogue, entry, into);
  // ShortcutOf names another catalogue action whose shortcut is shown with this item; an empty
  // name gives nullptr.
  const QAction* shortcutOf = entry.ShortcutOf.isEmpty() ? nullptr : catalogue.Find(entry.ShortcutOf);
  if (QAction* action = entry.Action.isEmpty() ? nullptr : catalogue.Find(entry.Action)) {
    // An entry naming a catalogue action is wrapped in a proxy built from the entry's caption and
    // hint; the entry's Enabled goes to the proxy's own flag.
    auto* proxy = new ActionProxy(catalogue, action, into, entry.Caption, entry.Hint);
    if (shortcutOf) proxy->SetShortcutOf(shortcutOf);
    proxy->SetOwnEnabled(entry.Enabled);
    SetDefault(proxy, entry.Default);
    return proxy;
  }
  auto* item = new QAction(WithShortcutText(entry.Caption, shortcutOf), into);
  SetHint(item, entry.Hint);
  // Only a Choose function gets a triggered handler here, so an item that neither has one nor
  // names an action is disabled.
  item->setEnabled(entry.Enabled && (entry.Choose || !entry.Action.isEmpty()));
  // Checked alone also makes the item checkable, because QAction ignores setChecked on an action
  // that is not checkable.
  item->setCheckable(entry.Checkable || entry.Checked);
  item->setChecked(entry.Checked);
  SetDefault(item, entry.Default);
  if (entry.Choose) QObject::connect(item, &QAction::triggered, item, [choose = entry.Choose] { choose(); });
  return item;
}

}  // namespace

void InsertEntryItems(ActionCatalogue& catalogue, const std::vector<MenuEntry>& entries, QMenu* into,
                      QAction* before) {
  // Groups are keyed by RadioGroup and live only for this call, so one number used in two calls
  // makes two groups. A number of 0 or less means no group.
  QHash<int, QActionGroup*> groups;
  for (const MenuEntry& entry : entries) {
    QAction* item = MakeEntryItem(catalogue, entry, into);
    if (entry.RadioGroup > 0 && entry.Type == MenuEntry::Kind::Item) {
      QActionGroup*& group = groups[entry.RadioGroup];
      // The group goes with its first item when the place is rebuilt.
      if (!group) group = new QActionGroup(item);
      item->setCheckable(true);
      group->addAction(item);
      // Checked is set again after the item joins its exclusive group, so of several checked
      // entries the last one stays checked. For example, entries 2 and 3 both marked Checked leave
      // only 3 checked.
      item->setChecked(entry.Checked);
    }
    into->insertAction(before, item);
  }
}

QAction* CopyMenuItem(const ActionCatalogue& catalogue, QAction* source, QMenu* into) {
  // A catalogue action is returned as it is, so its check mark and enabled state stay live in
  // every mirror; FreeMenuItems must only remove it.
  if (catalogue.IndexOf(source) >= 0) return source;
  if (QMenu* sourceMenu = source->menu()) {
    auto* copy = new QMenu(sourceMenu->title(), into);
    // Sub-menus are copied item by item. Each copy is parented to the copied menu, so deleting
    // that menu frees the copies too.
    for (QAction* item : sourceMenu->actions()) copy->addAction(CopyMenuItem(catalogue, item, copy));
    copy->menuAction()->setEnabled(source->isEnabled());
    copy->menuAction()->setVisible(source->isVisible());
    return copy->menuAction();
  }
  auto* copy = new QAction(source->icon(), source->text(), into);
  copy->setSeparator(source->isSeparator());
  copy->setStatusTip(source->statusTip());
  copy->setToolTip(source->toolTip());
  copy->setFont(source->font());
  copy->setCheckable(source->isCheckable());
  copy->setChecked(source->isChecked());
  copy->setEnabled(source->isEnabled());
  copy->setVisible(source->isVisible());
  copy->setData(source->data());
  // The source is the connection's context, so the forwarding ends when the source is deleted.
  QObject::connect(copy, &QAction::triggered, source, [source] { source->trigger(); });
  return copy;
}

void FreeMenuItems(const ActionCatalogue& catalogue, QMenu* menu, const std::vector<QAction*>& items) {
  for (QAction* item : items) {
    menu->removeAction(item);
    if (catalogue.IndexOf(item) >= 0) continue;
    // A sub-menu item is freed by deleting its QMenu when this menu parents it. Other items are
    // deleted only when the menu parents them, and any QActionGroup parented to an item goes with
    // it. Items parented elsewhere are only removed.
    if (QMenu* sub = item->menu(); sub && sub->parent() == menu)
      delete sub;
    else if (item->parent() == menu)
      delete item;
  }
}

}  // namespace lorvo
