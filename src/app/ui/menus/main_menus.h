#pragma once
// Every menu of the main window, built once from the menu tables over the
// catalogue's actions. Fixed items are the catalogue's own QActions, so their
// check marks and enabled states are the same in every menu; choosing one
// executes the action through the catalogue. Each time a menu opens, its
// mirrored places copy their menu again, its filled places ask their feature
// for items, and its per-menu rules are applied.
#include <QAnyStringView>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <array>
#include <functional>
#include <vector>

#include "input/menu_conditions.h"
#include "input/menu_filler.h"
#include "input/menu_table.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace lorvo {

class ActionCatalogue;

class MainMenus : public QObject {
  Q_OBJECT
 public:
  // The menus are children of `window`.
  MainMenus(ActionCatalogue& catalogue, QWidget* window);
  ~MainMenus() override;

  // The menu of that name (objectName), or nullptr.
  QMenu* Menu(QAnyStringView name) const;

  // The six drop-down menus in the window's menu bar (MainMenuBar) and as
  // drop-down buttons in the tool band (MenuBar).
  void BuildMenuBar(QMenuBar* bar) const;
  void BuildMenuButtons(QToolBar* band) const;
  // A right click on the widget shows the menu at the pointer.
  void AttachContextMenu(QWidget* widget, QAnyStringView menu);
  void Popup(QAnyStringView menu, const QPoint& globalPosition);
  // The pop-up menu actions show their menu at the mouse cursor, after
  // `beforePopup` (the window brings itself to the front there).
  void InstallPopupHandlers(std::function<void()> beforePopup = {});

  // The feature that fills a place; nullptr leaves the place empty.
  void SetFiller(MenuPlace place, MenuFiller* filler);
  // Commands without a handler are disabled.
  void SetCommandHandler(MenuCommand command, std::function<void()> handler);
  // Asked each time a menu with conditions opens.
  void SetSituation(std::function<MenuSituation()> situation);

  // What opening the menu does; the menus call it from aboutToShow.
  void Refresh(QMenu* menu);

 private:
  struct Region {
    QAction* Start;
    QAction* End;
    const MenuItem* Item;
  };
  struct CommandItem {
    QAction* Item;
    const MenuItem* Info;
  };
  struct MenuState {
    QString Name;  // empty for a sub-menu
    std::vector<Region> Regions;
    std::vector<std::pair<QAction*, MenuCondition>> Ruled;
    std::vector<CommandItem> Commands;
    QAction* FileToolsSubMenu = nullptr;
  };

  void AddItems(QMenu* menu, std::span<const MenuItem> items);
  QMenu* NewSubMenu(const QString& title, QMenu* parent);
  void RebuildRegion(QMenu* menu, const MenuState& state, const Region& region);
  std::vector<QAction*> RegionItems(QMenu* menu, const Region& region) const;
  std::vector<MenuEntry> PlaceEntries(MenuPlace place) const;
  void ApplyOpeningRules(const QString& menu, bool opening);

  ActionCatalogue& catalogue_;
  QHash<QString, QMenu*> byName_;
  QHash<QMenu*, MenuState> states_;
  QSet<QAction*> markers_;
  std::array<MenuFiller*, kMenuPlaceCount> fillers_{};
  std::array<std::function<void()>, kMenuCommandCount> commands_;
  std::function<MenuSituation()> situation_;
  QSet<QMenu*> refreshing_;
};

}  // namespace lorvo
