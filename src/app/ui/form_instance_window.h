#pragma once
// The main window as one of the players' windows: what the other players and
// the arrangement read of it and ask of it.
#include <QRect>
#include <functional>

#include "system/instance_window.h"

class QMainWindow;
class QWidget;

namespace lorvo {

class ModalDepth;
class WindowStates;

// Places a top-level window so that its frame covers `frame`.
void PlaceFrame(QWidget& window, const QRect& frame);

class FormInstanceWindow : public InstanceWindow {
 public:
  FormInstanceWindow(QMainWindow& form, WindowStates& states, const ModalDepth& modal,
                     std::function<bool()> forceForeground);

  InstanceWindowState State() const override;
  void Restore() override;
  void Minimize() override;
  void Raise() override;
  void SetGeometry(const QRect& frame) override;

 private:
  QMainWindow& form_;
  WindowStates& states_;
  const ModalDepth& modal_;
  std::function<bool()> forceForeground_;
};

}  // namespace lorvo
