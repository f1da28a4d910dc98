/*
 * Registers the four arrangement actions with the catalogue and carries each one out over the
 * windows the ports collect. Tiling and cascading restore every window, then give each one the
 * rectangle computed for its place in front-to-back order. Minimising minimises them all.
 */
#include "system/window_arrangement.h"

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

constexpr ActionCatalogue::MethodRow<WindowArrangement> kRows[] = {
    {"TileOrizontalAction", &WindowArrangement::TileAboveBelow},
    {"TileVerticalAction", &WindowArrangement::TileSideBySide},
    {"CascadeAction", &WindowArrangement::Cascade},
    {"AllMinimizeAction", &WindowArrangement::MinimizeAll},
};

}  // namespace

WindowArrangement::WindowArrangement(ActionCatalogue& actions, ArrangementPorts ports) : ports_(std::move(ports)) {
  actions.SetHandlers(*this, kRows);
}

void WindowArrangement::Tile(TileMode mode) {
  const InstanceList windows = ports_.Collect();
  if (windows.empty()) return;
  // From the back to the front, so the front window ends in front.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    (*it)->Raise();
    (*it)->Restore();
  }
  // Two windows side by side over an area 1920 wide get x 0 and x 960, and the front window takes
  // the left one.
  Place(windows, TileRects(ports_.WorkArea(), static_cast<int>(windows.size()), mode));
}

void WindowArrangement::Cascade() {
  const InstanceList windows = ports_.Collect();
  if (windows.empty()) return;
  // Restored without bringing any forward: the order stays as it was.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->Restore();
  Place(windows, CascadeRects(ports_.WorkArea(), static_cast<int>(windows.size()), ports_.CascadeStep()));
}

void WindowArrangement::MinimizeAll() {
  const InstanceList windows = ports_.Collect();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->Minimize();
}

void WindowArrangement::Place(const InstanceList& windows, const std::vector<QRect>& rects) {
  // Stops at the shorter list, so an empty area, which yields no rectangles, leaves every window
  // where it was.
  for (size_t i = 0; i < windows.size() && i < rects.size(); ++i) windows[i]->SetGeometry(rects[i]);
}

}  // namespace lorvo
