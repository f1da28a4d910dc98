/*
 * Connects the seek bar menu's commands to the bar value under the click that opened the menu.
 */
#include "app/ui/seek_bar_menu.h"

#include <memory>

#include "app/ui/menus/main_menus.h"
#include "controls/track_bar_ex.h"
#include "engine/position_text.h"
#include "playback/seek_bar_control.h"
#include "playback/selection_control.h"

namespace lorvo {

void WireSeekBarMenu(MainMenus& menus, TTrackBarEx& bar, SeekBarControl& control, SelectionControl& selection,
                     std::function<int32_t()> lengthMs) {
  // Shared so the request handler and the three command handlers see one value; it holds a bar
  // value until SeekBarPosition converts it.
  auto opened = std::make_shared<int>(0);
  QObject::connect(&bar, &QWidget::customContextMenuRequested, &menus, [&bar, opened](const QPoint& at) {
    *opened = bar.ValueAtPoint(bar.orientation() == Qt::Horizontal ? at.x() : at.y());
  });
  // The length is read when a command runs, not when the menu opened.
  const auto here = [opened, lengthMs = std::move(lengthMs)] { return SeekBarPosition(*opened, lengthMs()); };
  menus.SetCommandHandler(MenuCommand::SeekHere, [&control, opened] { control.SeekToValue(*opened); });
  menus.SetCommandHandler(MenuCommand::SelStartHere, [&selection, here] { selection.SetSelStart(here()); });
  menus.SetCommandHandler(MenuCommand::SelEndHere, [&selection, here] { selection.SetSelEnd(here()); });
}

}  // namespace lorvo
