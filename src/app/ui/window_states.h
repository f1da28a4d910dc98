#pragma once
// The window's state: normal, minimised, maximised and full screen, as the
// "Window" section keeps it and as the window-state actions change it.
#include <QObject>
#include <functional>

#include "settings/section_owner.h"
#include "settings/window_section.h"

class QMainWindow;

namespace lorvo {

class ActionCatalogue;
struct Message;

class WindowStates : public QObject, public SectionOwner<WindowSettings> {
  Q_OBJECT
 public:
  // `showMessage` tells the user of switches to and from full screen.
  WindowStates(QMainWindow& form, ActionCatalogue& actions, std::function<void(const Message&)> showMessage = {});

  // While not allowed, a stored normal, minimised or maximised state is
  // ignored; full screen still follows the stored value.
  void SetStateAllowed(bool allowed) { stateAllowed_ = allowed; }
  // A hidden window takes only the maximised state: minimising and full
  // screen wait until it is visible.
  void Apply(const WindowSettings& values) override;
  void Collect(WindowSettings& values) const override;

  // Switches and tells the user; reading the stored state switches silently.
  void SetFullScreen(bool on);
  // What else switching full screen does: `wrap` calls `switchWindow` on its way.
  using FullScreenWrap = std::function<void(bool on, const std::function<void()>& switchWindow)>;
  void SetFullScreenWrap(FullScreenWrap wrap) { wrap_ = std::move(wrap); }
  void Restore();
  void Minimise();
  // A minimised window comes back to the state it had before.
  void Unminimise();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WireActions();
  void RefreshActions();
  bool SwitchFullScreen(bool on);

  QMainWindow& form_;
  ActionCatalogue& actions_;
  std::function<void(const Message&)> showMessage_;
  bool stateAllowed_ = true;
  FullScreenWrap wrap_;
};

}  // namespace lorvo
