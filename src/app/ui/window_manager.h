#pragma once
// The main window among the other running players: it is offered to them on
// the session bus, arranged with them (tile, cascade, minimise all), snapped
// to their edges and the work area's, and brought to the front.
#include <functional>
#include <memory>

class QMainWindow;

namespace lorvo {

class FormInstanceWindow;
class InstanceBus;
class Session;
class WindowArrangement;
class WindowSnapping;
class WindowStates;

class TWindowManager {
 public:
  TWindowManager(QMainWindow& form, Session& session, WindowStates& states, std::function<bool()> forceForeground);
  ~TWindowManager();
  // The window placed by the program is not snapped when it settles.
  void SuspendSnapping();

 private:
  void Foreground();

  QMainWindow& form_;
  WindowStates& states_;
  std::function<bool()> forceForeground_;
  std::shared_ptr<FormInstanceWindow> own_;
  std::unique_ptr<InstanceBus> bus_;
  std::unique_ptr<WindowArrangement> arrangement_;
  std::unique_ptr<WindowSnapping> snapping_;
};

}  // namespace lorvo
