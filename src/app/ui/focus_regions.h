#pragma once
// The window's four places for the keyboard: the display, the address box,
// the folder box and the play list. Their focus actions carry the check mark
// of the one that has the focus; the three that hide with their bars leave
// the Tab order while they lie under the picture.
#include <QObject>
#include <QPointer>
#include <array>

#include "app/auto_hide_rules.h"

class QAction;
class QWidget;

namespace lorvo {

class ActionCatalogue;
class ClientArea;

class FocusRegions : public QObject {
  Q_OBJECT

 public:
  // Any of the widgets may come later through Set*.
  FocusRegions(ActionCatalogue& actions, ClientArea& client, QWidget& display, QWidget& listBox, QObject* parent);
  void SetBoxes(QWidget* addressBox, QWidget* subBox);
  void ApplyTabStops(const TabStops& stops);

 private:
  enum Region { Display, AddressBox, SubBox, ListBox, kRegionCount };
  void FocusChanged(QWidget* now);

  ActionCatalogue& actions_;
  ClientArea& client_;
  std::array<QPointer<QWidget>, kRegionCount> widgets_;
  // Guarded: the window closes its catalogue before its children go, and
  // focus still moves meanwhile.
  std::array<QPointer<QAction>, kRegionCount> focusActions_;
};

}  // namespace lorvo
