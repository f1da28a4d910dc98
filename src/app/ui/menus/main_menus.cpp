/*
 * Builds every named menu from MenuTable and refreshes each one as it is about to show: regions
 * between hidden marker actions are rebuilt from fillers or mirrored menus, ruled items get their
 * visibility from the current situation, command items are enabled when a handler is set, and
 * opening rules enable or disable catalogue actions. A MenuState per menu keeps its regions, ruled
 * items and commands; fillers, command handlers and the situation callback are set from outside
 * and read at refresh time.
 */
#include "app/ui/menus/main_menus.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/ui/menus/action_proxy.h"
#include "app/ui/menus/menu_items.h"
#include "input/action_catalogue.h"
#include "input/shortcut_code.h"

Q_LOGGING_CATEGORY(lcMenus, "lorvo.menus", QtWarningMsg)

namespace lorvo {

MainMenus::MainMenus(ActionCatalogue& catalogue, QWidget* window) : QObject(window), catalogue_(catalogue) {
  // Every named menu exists before any is filled: the whole menu holds others.
  for (const MenuInfo& info : MenuTable()) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QLatin1String(info.Name));
    byName_.insert(menu->objectName(), menu);
    // The name set here is what Refresh passes to the opening rules.
    states_[menu].Name = menu->objectName();
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
      qCDebug(lcMenus).noquote() << "menu:" << menu->objectName();
      Refresh(menu);
    });
    // On hiding, rules marked OnlyWhileOpen give their actions back to enabled.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { ApplyOpeningRules(menu->objectName(), false); });
  }
  for (const MenuInfo& info : MenuTable()) AddItems(byName_.value(QLatin1String(info.Name)), info.Items);
  // Menus show each action's key as its Qt shortcut; the key filter keeps Qt
  // from running it, so keys still resolve in the catalogue's order.
  const auto showShortCut = [this](int index) {
    catalogue_.At(index)->setShortcut(ShortCutSequence(catalogue_.ShortCut(index)));
  };
  // Every existing action gets its sequence now; later changes arrive through ShortCutChanged with
  // the changed index.
  for (int index = 0; index < catalogue_.Count(); ++index) showShortCut(index);
  connect(&catalogue_, &ActionCatalogue::ShortCutChanged, this, showShortCut);
}

MainMenus::~MainMenus() = default;

QMenu* MainMenus::Menu(QAnyStringView name) const { return byName_.value(name.toString()); }

QMenu* MainMenus::NewSubMenu(const QString& title, QMenu* parent) {
  auto* sub = new QMenu(title, parent);
  // An empty state is created so that Refresh finds the sub-menu and rebuilds its regions.
  states_[sub];
  connect(sub, &QMenu::aboutToShow, this, [this, sub] { Refresh(sub); });
  return sub;
}

void MainMenus::AddItems(QMenu* menu, std::span<const MenuItem> items) {
  for (const MenuItem& item : items) {
    MenuState& state = states_[menu];
    switch (item.Kind) {
      case MenuItemKind::Action: {
        QAction* action = catalogue_.Find(QLatin1String(item.Name));
        if (!action) break;
        // Visibility is per QAction: an item shown by a rule of this menu
        // alone must not hide the action in the other menus.
        if (item.Shown != MenuCondition::Always) {
          action = new ActionProxy(catalogue_, action, menu);
          state.Ruled.emplace_back(action, item.Shown);
        }
        menu->addAction(action);
        break;
      }
      case MenuItemKind::Separator:
        menu->addSeparator();
        break;
      case MenuItemKind::Heading:
        menu->addAction(QString::fromUtf8(item.Caption))->setEnabled(false);
        break;
      case MenuItemKind::SubMenu: {
        QMenu* sub = NewSubMenu(QString::fromUtf8(item.Caption), menu);
        AddItems(sub, item.Items);
        menu->addMenu(sub);
        // The sub-menu's own action is ruled in the parent, so the rule hides the whole sub-menu.
        if (item.Shown != MenuCondition::Always) states_[menu].Ruled.emplace_back(sub->menuAction(), item.Shown);
        const bool fileTools = std::any_of(item.Items.begin(), item.Items.end(), [](const MenuItem& inner) {
          return inner.Kind == MenuItemKind::Place && inner.Place == MenuPlace::FileTools;
        });
        // A sub-menu holding the FileTools place is remembered so RebuildRegion can show or hide
        // it by the tool count.
        if (fileTools) states_[menu].FileToolsSubMenu = sub->menuAction();
        break;
      }
      case MenuItemKind::Menu: {
        QMenu* shown = Menu(QLatin1String(item.Name));
        shown->setTitle(QString::fromUtf8(item.Caption));
        menu->addMenu(shown);
        break;
      }
      case MenuItemKind::Command: {
        QAction* command = menu->addAction(QString::fromUtf8(item.Caption));
        // The handler is looked up when triggered, so one set after the menus are built still
        // runs; until then Refresh keeps the item disabled.
        connect(command, &QAction::triggered, this, [this, &item] {
          if (const auto& run = commands_[static_cast<size_t>(item.Command)]) run();
        });
        command->setEnabled(false);
        state.Commands.push_back({command, &item});
        break;
      }
      case MenuItemKind::Mirror:
      case MenuItemKind::Place: {
        // A place or mirror becomes a pair of hidden markers; the items between them are replaced
        // on each refresh.
        QAction* start = menu->addAction(InsertStartCaption());
        QAction* end = menu->addAction(InsertEndCaption());
        // The start marker's hint names what fills the place.
        start->setStatusTip(item.Kind == MenuItemKind::Mirror ? QLatin1String(item.Name)
                                                              : QLatin1String(PlaceOf(item.Place).Name));
        for (QAction* marker : {start, end}) {
          marker->setVisible(false);
          // markers_ lets a mirror skip the markers of the menu it copies.
          markers_.insert(marker);
        }
        states_[menu].Regions.push_back({start, end, &item});
        break;
      }
    }
  }
}

void MainMenus::Refresh(QMenu* menu) {
  const auto found = states_.constFind(menu);
  // A menu that is already refreshing is skipped, which stops a cycle of mirrors from recursing
  // without end.
  if (found == states_.constEnd() || refreshing_.contains(menu)) return;
  refreshing_.insert(menu);
  const MenuState& state = *found;
  for (const Region& region : state.Regions) RebuildRegion(menu, state, region);
  // Without a situation callback every condition is judged against a default MenuSituation.
  const MenuSituation situation = situation_ ? situation_() : MenuSituation{};
  for (const auto& [item, condition] : state.Ruled) item->setVisible(Holds(condition, situation));
  for (const CommandItem& command : state.Commands) {
    // A command item is enabled exactly when a handler is set for its command.
    command.Item->setEnabled(static_cast<bool>(commands_[static_cast<size_t>(command.Info->Command)]));
    if (command.Info->PictureOf)
      if (const QAction* picture = catalogue_.Find(QLatin1String(command.Info->PictureOf)))
        command.Item->setIcon(picture->icon());
  }
  // Sub-menus have an empty Name, so only menus from MenuTable apply opening rules.
  if (!state.Name.isEmpty()) ApplyOpeningRules(state.Name, true);
  refreshing_.remove(menu);
}

std::vector<QAction*> MainMenus::RegionItems(QMenu* menu, const Region& region) const {
  const QList<QAction*> items = menu->actions();
  const auto start = std::find(items.begin(), items.end(), region.Start);
  const auto end = std::find(start, items.end(), region.End);
  // If either marker is missing the region counts as empty; otherwise the items strictly between
  // the markers are returned.
  if (start == items.end() || end == items.end()) return {};
  return {start + 1, end};
}

std::vector<MenuEntry> MainMenus::PlaceEntries(MenuPlace place) const {
  MenuFiller* filler = fillers_[static_cast<size_t>(place)];
  return filler ? filler->Entries() : std::vector<MenuEntry>{};
}

void MainMenus::RebuildRegion(QMenu* menu, const MenuState& state, const Region& region) {
  // The previous items are freed first, so each rebuild starts from just the two markers.
  FreeMenuItems(catalogue_, menu, RegionItems(menu, region));
  const MenuItem& item = *region.Item;
  bool noneWhenEmpty = true;
  if (item.Kind == MenuItemKind::Mirror) {
    QMenu* source = Menu(QLatin1String(item.Name));
    if (source && source != menu) {
      // A source that mirrors or is filled itself is brought up to date first.
      Refresh(source);
      for (QAction* sourceItem : source->actions())
        if (!markers_.contains(sourceItem)) menu->insertAction(region.End, CopyMenuItem(catalogue_, sourceItem, menu));
    }
  } else {
    std::vector<MenuEntry> entries = PlaceEntries(item.Place);
    noneWhenEmpty = PlaceOf(item.Place).NoneWhenEmpty;
    // Many file tools go into the "ツール(&T)" sub-menu, a few stand directly here.
    if (item.Place == MenuPlace::FileTools && state.FileToolsSubMenu) {
      const auto tools = std::count_if(entries.begin(), entries.end(),
                                       [](const MenuEntry& e) { return e.Type != MenuEntry::Kind::Separator; });
      // With kFileToolsInSubMenu or more non-separator tools the sub-menu shows and this place
      // stays empty, without the none item; with fewer, the tools stand here and the sub-menu
      // hides.
      const bool inSubMenu = tools >= kFileToolsInSubMenu;
      state.FileToolsSubMenu->setVisible(inSubMenu);
      if (inSubMenu) {
        entries.clear();
        noneWhenEmpty = false;
      }
    }
    InsertEntryItems(catalogue_, entries, menu, region.End);
  }
  const std::vector<QAction*> items = RegionItems(menu, region);
  // Only visible non-separator items count, so a region of separators or hidden items gets the
  // disabled none item when its place asks for it.
  const bool empty = std::none_of(items.begin(), items.end(),
                                  [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
  if (empty && noneWhenEmpty) {
    auto* none = new QAction(NoneCaption(), menu);
    none->setEnabled(false);
    menu->insertAction(region.End, none);
  }
}

void MainMenus::ApplyOpeningRules(const QString& menu, bool opening) {
  // On closing no situation is read; only the OnlyWhileOpen rules act then.
  const MenuSituation situation = opening && situation_ ? situation_() : MenuSituation{};
  for (const OpeningRule& rule : OpeningRules()) {
    if (menu != QLatin1String(rule.Menu)) continue;
    QAction* action = catalogue_.Find(QLatin1String(rule.Action));
    if (opening)
      catalogue_.SetEnabled(action, Holds(rule.EnabledWhen, situation));
    else if (rule.OnlyWhileOpen)
      catalogue_.SetEnabled(action, true);
  }
}

void MainMenus::BuildMenuBar(QMenuBar* bar) const {
  // The bar takes the same named menu objects, so they refresh the same way whether opened from
  // the bar, a button or a pop-up.
  for (const MenuItem& button : MenuBarButtons()) bar->addMenu(Menu(QLatin1String(button.Name)));
}

void MainMenus::BuildMenuButtons(QToolBar* band) const {
  for (const MenuItem& button : MenuBarButtons()) {
    auto* tool = new QToolButton(band);
    QMenu* menu = Menu(QLatin1String(button.Name));
    tool->setObjectName(menu->objectName() + QLatin1String("Button"));
    tool->setText(QString::fromUtf8(button.Caption));
    tool->setMenu(menu);
    tool->setPopupMode(QToolButton::InstantPopup);
    tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    band->addWidget(tool);
  }
}

void MainMenus::AttachContextMenu(QWidget* widget, QAnyStringView menu) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(widget, &QWidget::customContextMenuRequested, this,
          [this, widget, name = menu.toString()](const QPoint& at) { Popup(name, widget->mapToGlobal(at)); });
}

void MainMenus::Popup(QAnyStringView menu, const QPoint& globalPosition) {
  // An unknown name finds no menu, and nothing pops up.
  if (QMenu* shown = Menu(menu)) shown->popup(globalPosition);
}

void MainMenus::InstallPopupHandlers(std::function<void()> beforePopup) {
  catalogue_.SetHandler(ActionFamily::PopupMenus,
                        [this, beforePopup = std::move(beforePopup)](QAction* sender, std::optional<int>) {
                          // Every binding whose action is the sender pops its menu at the pointer,
                          // with beforePopup run just before each.
                          for (const PopupMenuBinding& binding : PopupMenuBindings()) {
                            if (catalogue_.Find(QLatin1String(binding.Action)) != sender) continue;
                            if (beforePopup) beforePopup();
                            Popup(QLatin1String(binding.Menu), QCursor::pos());
                          }
                        });
}

// A null filler leaves the place with no entries when its region rebuilds.
void MainMenus::SetFiller(MenuPlace place, MenuFiller* filler) { fillers_[static_cast<size_t>(place)] = filler; }

void MainMenus::SetCommandHandler(MenuCommand command, std::function<void()> handler) {
  commands_[static_cast<size_t>(command)] = std::move(handler);
}

void MainMenus::SetSituation(std::function<MenuSituation()> situation) { situation_ = std::move(situation); }

}  // namespace lorvo
