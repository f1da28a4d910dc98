#pragma once
// The window's state: normal, minimised, maximised and full screen, as the
// "Window" section keeps it and as the window-state actions change it.
#include <QObject>

#include "settings/section_owner.h"
#include "settings/window_section.h"

class QMainWindow;

namespace lorvo {

class ActionCatalogue;

class WindowStates : public QObject, public SectionOwner<WindowSettings> {
  Q_OBJECT
 public:
  WindowStates(QMainWindow& form, ActionCatalogue& actions);

  // While not allowed, a stored normal, minimised or maximised state is
  // ignored; full screen still follows the stored value.
  void SetStateAllowed(bool allowed) { stateAllowed_ = allowed; }
  // A hidden window takes only the maximised state: minimising and full
  // screen wait until it is visible.
  void Apply(const WindowSettings& values) override;
  void Collect(WindowSettings& values) const override;

  void SetFullScreen(bool on);
  void Restore();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WireActions();
  void RefreshActions();

  QMainWindow& form_;
  ActionCatalogue& actions_;
  bool stateAllowed_ = true;
};

}  // namespace lorvo
