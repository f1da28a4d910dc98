/*
 * Keeps the check mark of the four focus actions on the region that holds the keyboard focus, and
 * gives two of them handlers. The widgets sit in guarded pointers indexed by Region; the address
 * and folder boxes arrive later through SetBoxes. Every application focus change recomputes all
 * four marks, and ApplyTabStops moves the three boxes in or out of the Tab order.
 */
#include "app/ui/focus_regions.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "app/ui/client_area.h"
#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// By region, in the order of FocusRegions::Region.
constexpr const char* kFocusActions[] = {"FocusDisplayAction", "FocusAddressBoxAction", "FocusSubBoxAction",
                                         "FocusListBoxAction"};

}  // namespace

FocusRegions::FocusRegions(ActionCatalogue& actions, ClientArea& client, QWidget& display, QWidget& listBox,
                           QObject* parent)
    : QObject(parent), actions_(actions), client_(client) {
  widgets_[Display] = &display;
  widgets_[ListBox] = &listBox;
  // The display is a stop of the Tab key too.
  display.setFocusPolicy(Qt::TabFocus);
  // Only the display's and the list box's actions get a handler here.
  const ActionCatalogue::HandlerRow rows[] = {
      {"FocusDisplayAction", [this](QAction*) { widgets_[Display]->setFocus(Qt::ShortcutFocusReason); }},
      {"FocusListBoxAction",
       [this](QAction*) {
         // The panel is revealed first, so the list box is visible when it takes the focus.
         client_.Reveal(Bar::ListPanel);
         widgets_[ListBox]->setFocus(Qt::ShortcutFocusReason);
       }},
  };
  actions_.SetHandlers(rows);
  // Find may return null; such a region just gets no mark, since FocusChanged skips it.
  for (int region = 0; region < kRegionCount; ++region)
    focusActions_[size_t(region)] = actions_.Find(QLatin1String(kFocusActions[region]));
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void FocusRegions::SetBoxes(QWidget* addressBox, QWidget* subBox) {
  widgets_[AddressBox] = addressBox;
  widgets_[SubBox] = subBox;
}

void FocusRegions::FocusChanged(QWidget* now) {
  for (int region = 0; region < kRegionCount; ++region) {
    QWidget* widget = widgets_[size_t(region)];
    // A region counts as focused when the focus is on its widget or on anything inside it; a null
    // widget or a null focus leaves it unchecked.
    const bool focused = now && widget && (widget == now || widget->isAncestorOf(now));
    if (QAction* action = focusActions_[size_t(region)]) action->setChecked(focused);
  }
}

void FocusRegions::ApplyTabStops(const TabStops& stops) {
  // StrongFocus puts a box in the Tab order. ClickFocus takes it out but still lets a click focus
  // it. The display is not listed and keeps the TabFocus set in the constructor, and boxes not yet
  // set are skipped.
  const std::pair<Region, bool> rows[] = {{AddressBox, stops.AddressBox}, {SubBox, stops.SubBox}, {ListBox, stops.ListBox}};
  for (const auto& [region, on] : rows)
    if (QWidget* widget = widgets_[size_t(region)]) widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace lorvo
