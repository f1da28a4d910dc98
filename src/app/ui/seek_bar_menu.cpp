#include "app/ui/seek_bar_menu.h"

#include <memory>

#include "app/ui/menus/main_menus.h"
#include "controls/track_bar_ex.h"
#include "playback/seek_bar_control.h"

namespace lorvo {

void WireSeekBarMenu(MainMenus& menus, TTrackBarEx& bar, SeekBarControl& control) {
  auto opened = std::make_shared<int>(0);
  QObject::connect(&bar, &QWidget::customContextMenuRequested, &menus, [&bar, opened](const QPoint& at) {
    *opened = bar.ValueAtPoint(bar.orientation() == Qt::Horizontal ? at.x() : at.y());
  });
  menus.SetCommandHandler(MenuCommand::SeekHere, [&control, opened] { control.SeekToValue(*opened); });
}

}  // namespace lorvo
