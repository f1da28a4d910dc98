#pragma once
// Arranging every player's window at once: tiled one above the other or side
// by side, cascaded, or all minimised. The rectangles are computed here over
// the work area and given to each window, the front one first.
#include <QRect>
#include <functional>

#include "system/instance_window.h"
#include "system/window_layouts.h"

namespace lorvo {

class ActionCatalogue;

struct ArrangementPorts {
  // Every player's window, the caller's own included, front first.
  std::function<InstanceList()> Collect;
  // The work area of the monitor that holds the caller's window.
  std::function<QRect()> WorkArea;
  // How far each cascaded window lies from the one behind it: a title bar.
  std::function<int()> CascadeStep;
};

class WindowArrangement {
 public:
  WindowArrangement(ActionCatalogue& actions, ArrangementPorts ports);

  void TileAboveBelow() { Tile(TileMode::AboveBelow); }
  void TileSideBySide() { Tile(TileMode::SideBySide); }
  void Cascade();
  void MinimizeAll();

 private:
  void Tile(TileMode mode);
  static void Place(const InstanceList& windows, const std::vector<QRect>& rects);

  ArrangementPorts ports_;
};

}  // namespace lorvo
