#pragma once
// One player's main window as the arrangement and the snapping see it: this
// program's own or another running player's, reached over the session bus.
#include <QRect>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace lorvo {

struct InstanceWindowState {
  QRect Geometry;  // the frame rectangle on the screen
  bool Visible = false;
  bool Enabled = false;  // false while a modal dialog holds the window
  bool Minimized = false;
  quint64 WindowId = 0;  // the X window of the top level, 0 where there is none
};

class InstanceWindow {
 public:
  virtual ~InstanceWindow() = default;
  virtual InstanceWindowState State() const = 0;
  // Back to the normal state, leaving full screen first.
  virtual void Restore() = 0;
  virtual void Minimize() = 0;
  // Brings the window to the front.
  virtual void Raise() = 0;
  // Places the frame at `frame`.
  virtual void SetGeometry(const QRect& frame) = 0;
};

using InstanceList = std::vector<std::shared_ptr<InstanceWindow>>;

}  // namespace lorvo
