#include "app/ui/wheel_list.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QWheelEvent>
#include <QWidget>

#include "controls/popup_list_box.h"
#include "input/action_catalogue.h"
#include "input/gesture_reactor.h"
#include "playlist/ui/play_list_popup.h"

namespace lorvo {

WheelList::WheelList(QMainWindow& form, ActionCatalogue& actions, PlayListPopup& popup, GestureReactor& gestures)
    : QObject(&form), form_(form), popup_(popup), gestures_(gestures) {
  clock_.start();
  const ActionCatalogue::HandlerRow rows[] = {
      {"WheelListBoxAction", [this](QAction*) { Show(); }},
  };
  actions.SetHandlers(rows);
  connect(&popup_.Control(), &TPopupListBox::Hided, this, &WheelList::Closed);
}

void WheelList::Show() {
  popup_.ShowCentredOn(form_.frameGeometry());
  if (!popup_.Shown()) return;
  if (!shown_) qApp->installEventFilter(this);
  shown_ = true;
  gestures_.SetSuspended(true);
  wheel_.Reset();
  steps_.Reset();
  // Opened by a wheel gesture, the notch that opened it is the first step.
  const Gesture& opening = gestures_.Running();
  if (!opening.isEmpty() && opening.last().kind == GestureElement::Kind::Wheel)
    Step(opening.last().text.endsWith(WheelElement(true).text));
}

void WheelList::Step(bool forward) {
  popup_.SelectRow(steps_.Step(popup_.SelectedRow(), popup_.EntryCount(), forward, clock_.elapsed()));
}

void WheelList::Closed() {
  if (!shown_) return;
  shown_ = false;
  qApp->removeEventFilter(this);
  gestures_.SetSuspended(false);
}

bool WheelList::eventFilter(QObject* watched, QEvent* event) {
  // A mouse event reaches the window first and then each widget it passes;
  // the widgets' copies are the ones counted.
  if (!shown_ || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Wheel: {
      const int notches = wheel_.Add(static_cast<QWheelEvent*>(event)->angleDelta().y());
      for (int i = 0; i < std::abs(notches); ++i) Step(notches > 0);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      // A click in the list itself chooses the entry under it.
      if (static_cast<QWidget*>(watched)->window() == &popup_.Control()) break;
      popup_.ChooseSelected();
      // The press that closed the list goes no further; a release still ends
      // the gesture that opened it.
      return event->type() != QEvent::MouseButtonRelease;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lorvo
