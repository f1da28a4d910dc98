#pragma once
// The main window as one of the players' windows: what the other players and
// the arrangement read of it and ask of it.
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

#include "system/instance_window.h"

class QMainWindow;
class QWidget;

namespace lorvo {

class ModalDepth;
class WindowStates;

// Places a top-level window so that its frame covers `frame`.
void PlaceFrame(QWidget& window, const QRect& frame);

class FormInstanceWindow : public QObject, public InstanceWindow {
  Q_OBJECT
 public:
  FormInstanceWindow(QMainWindow& form, WindowStates& states, const ModalDepth& modal,
                     std::function<bool()> forceForeground);

  InstanceWindowState State() const override;
  void Restore() override;
  void Minimize() override;
  void Raise() override;
  // A window shown but not yet on the screen takes its place once it is
  // there: the window manager's placement of a new window would undo it.
  void SetGeometry(const QRect& frame) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& form_;
  WindowStates& states_;
  const ModalDepth& modal_;
  std::function<bool()> forceForeground_;
  std::optional<QRect> pending_;
};

}  // namespace lorvo
