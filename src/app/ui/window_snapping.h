#pragma once
// Snapping of the main window on X11. The X server lets no program change a
// move while the user drags, so the window snaps once the move or resize has
// settled: its rectangle then is the proposed one, the one before the change
// the current one.
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

#include "system/instance_window.h"

class QMainWindow;

namespace lorvo {

struct FormSettings;

class WindowSnapping : public QObject {
  Q_OBJECT
 public:
  // Quiet time after the last move or resize before the window snaps.
  static constexpr int kSettleMs = 300;

  // `peers` gives the other players' windows.
  WindowSnapping(QMainWindow& form, const FormSettings& settings, std::function<InstanceList()> peers);
  // The program places the window itself (sized to the picture, full
  // screen): the placement it settles at next is taken as it is.
  void SuspendUntilSettled() { suspended_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame and the client area inside it.
  struct Placement {
    QRect Frame;
    QSize Client;
  };
  Placement Now() const;
  void Settle();

  QMainWindow& form_;
  const FormSettings& settings_;
  std::function<InstanceList()> peers_;
  QTimer settle_;
  Placement settled_;
  bool suspended_ = false;  // null until the window is shown, and while it is not in the normal state
};

}  // namespace lorvo
