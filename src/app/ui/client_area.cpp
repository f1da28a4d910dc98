/*
 * Places the client area's regions itself, using the rectangles that LayoutAutoHide computes
 * instead of a Qt layout, and keeps a grip beside the list panel for resizing it. Relayout runs on
 * resizes, on mode and list changes, and through the event filter whenever a region shows, hides
 * or asks for layout. While the auto-hide modes are active, a timer polls the pointer. RevealAt
 * builds a RevealState from the present stacking and from what lies under the pointer, lets
 * RevealBars decide, then raises bars, sets tab stops and moves focus as it is told.
 */
#include "app/ui/client_area.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace lorvo {

// The strip at the list panel's inner edge that sets its width.
class ClientArea::Grip : public QWidget {
 public:
  explicit Grip(ClientArea& area) : QWidget(&area), area_(area) {
    setObjectName(QStringLiteral("ListGrip"));
    setCursor(Qt::SizeHorCursor);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    // Only drags with the left button held resize the list. The global x is used because the grip
    // itself moves as the width changes.
    if (event->buttons().testFlag(Qt::LeftButton)) area_.DragGrip(event->globalPosition().toPoint().x());
  }

 private:
  ClientArea& area_;
};

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), grip_(new Grip(*this)) {
  setObjectName(QStringLiteral("ClientArea"));
  grip_->hide();
  pointerTimer_.setInterval(kPointerPollMs);
  connect(&pointerTimer_, &QTimer::timeout, this, &ClientArea::PollPointer);
}

void ClientArea::SetRegion(Bar bar, QWidget* widget) {
  regions_[size_t(bar)] = widget;
  widget->setParent(this);
  // A bar in front of the picture hides it.
  if (bar != Bar::Display) widget->setAutoFillBackground(true);
  widget->installEventFilter(this);
  widget->show();
  Relayout();
}

void ClientArea::SetListPanel(int width, bool atRight) {
  listWidth_ = std::max(width, 0);
  listAtRight_ = atRight;
  Relayout();
}

void ClientArea::SetCoolBarAtBottom(bool atBottom) {
  coolAtBottom_ = atBottom;
  Relayout();
}

void ClientArea::SetModes(const AutoHideModes& modes) {
  const bool wasActive = modes_.Active();
  modes_ = modes;
  Relayout();
  if (modes_.Active()) {
    // The hiding bars go under the picture, then come back where the pointer is.
    if (!wasActive)
      if (QWidget* display = Region(Bar::Display)) display->raise();
    // Recording the pointer now keeps the first timer tick from revealing again for a pointer that
    // has not moved.
    lastPointer_ = QCursor::pos();
    RevealAt(lastPointer_);
    pointerTimer_.start();
  } else {
    pointerTimer_.stop();
    if (SetTabStops) SetTabStops({});
  }
}

BarSizes ClientArea::Sizes() const {
  // Hidden regions count as absent, so their fields in BarSizes keep their defaults.
  const auto shown = [this](Bar bar) -> QWidget* {
    QWidget* widget = Region(bar);
    return widget && widget->isVisibleTo(this) ? widget : nullptr;
  };
  BarSizes s;
  s.Client = rect();
  if (QWidget* menu = shown(Bar::MenuBar)) s.MenuBarHeight = menu->sizeHint().height();
  if (QWidget* status = shown(Bar::StatusBar)) s.StatusBarHeight = status->sizeHint().height();
  if (QWidget* cool = shown(Bar::CoolBar))
    s.CoolBarHeight = cool->hasHeightForWidth() ? cool->heightForWidth(width()) : cool->sizeHint().height();
  s.CoolBarAtBottom = coolAtBottom_;
  // The list's width includes the grip but never goes past the area; a width of 300 in a 250-pixel
  // area gives 250.
  if (shown(Bar::ListPanel)) s.ListPanelWidth = std::min(listWidth_ + kGripWidth, width());
  s.ListPanelAtRight = listAtRight_;
  return s;
}

void ClientArea::Relayout() {
  // Placing a bar may change its size hint; once is enough.
  if (relayingOut_) return;
  relayingOut_ = true;
  const BarPlaces places = LayoutAutoHide(modes_, Sizes());
  for (int i = 0; i < kBarCount; ++i) {
    QWidget* widget = regions_[size_t(i)];
    if (!widget || Bar(i) == Bar::ListPanel) continue;
    widget->setGeometry(places[size_t(i)]);
  }
  const QRect list = places[size_t(Bar::ListPanel)];
  QWidget* listPanel = Region(Bar::ListPanel);
  const bool listShown = listPanel && listPanel->isVisibleTo(this) && list.width() > 0;
  if (listPanel) {
    // The grip is the panel's inner edge.
    const QRect grip = listAtRight_ ? QRect(list.x(), list.y(), kGripWidth, list.height())
                                    : QRect(list.right() - kGripWidth + 1, list.y(), kGripWidth, list.height());
    listPanel->setGeometry(listAtRight_ ? list.adjusted(kGripWidth, 0, 0, 0) : list.adjusted(0, 0, -kGripWidth, 0));
    grip_->setGeometry(grip);
    // While bars hide, their stacking is the revealing's.
    if (!modes_.Active()) grip_->raise();
  }
  grip_->setVisible(listShown);
  relayingOut_ = false;
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

// A region shown, hidden or changing its size places the regions again.
bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::LayoutRequest: Relayout(); break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void ClientArea::DragGrip(int globalX) {
  const QRect area(mapToGlobal(QPoint()), size());
  // Half the grip is subtracted so the pointer stays in the grip's middle; an area starting at
  // global x 100, with the list on the left and the pointer at 402, gives 402 - 100 - 2 = 300.
  const int width = (listAtRight_ ? area.right() + 1 - globalX : globalX - area.left()) - kGripWidth / 2;
  // The grip and 50 pixels are always left for the rest of the area; an area narrower than that
  // gives a width of 0.
  const int wanted = std::clamp(width, 0, std::max(0, this->width() - kGripWidth - 50));
  if (wanted == listWidth_) return;
  listWidth_ = wanted;
  Relayout();
  emit ListPanelWidthChanged(listWidth_);
}

RevealState ClientArea::State() const {
  RevealState state;
  state.Modes = modes_;
  state.Sizes = Sizes();
  state.Places = LayoutAutoHide(modes_, state.Sizes);
  for (int i = 0; i < kBarCount; ++i) state.Visible[size_t(i)] = regions_[size_t(i)] && regions_[size_t(i)]->isVisibleTo(this);
  // The last of the children is the one on top.
  const QObjectList& children = this->children();
  // Regions are searched from the topmost child down, and the first region or visible grip found
  // sets Front.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const auto found = std::find(regions_.begin(), regions_.end(), *child);
    if (found != regions_.end()) {
      state.Front = Bar(found - regions_.begin());
      break;
    }
    if (*child == grip_ && grip_->isVisible()) {
      state.Front = Bar::ListPanel;
      break;
    }
  }
  return state;
}

void ClientArea::RevealAt(QPoint global) {
  RevealState state = State();
  if (QWidget* under = QApplication::widgetAt(global)) {
    while (under && under->parentWidget() != this && under != this) under = under->parentWidget();
    if (!under) {
      state.OverOtherWindow = true;
    } else if (under == grip_) {
      state.Under = Bar::ListPanel;
    } else if (under != this) {
      const auto found = std::find(regions_.begin(), regions_.end(), under);
      if (found != regions_.end()) state.Under = Bar(found - regions_.begin());
    }
  }
  const RevealDecision decision = RevealBars(state, mapFromGlobal(global));
  for (const Bar bar : decision.BringToFront) {
    if (QWidget* widget = Region(bar)) widget->raise();
    if (bar == Bar::ListPanel) grip_->raise();
  }
  if (decision.Stops && SetTabStops) SetTabStops(*decision.Stops);
  if (decision.CorrectFocus) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* display = Region(Bar::Display);
    // Focus moves to the display only when it rests inside the area on a widget that takes no Tab
    // focus.
    if (focus && isAncestorOf(focus) && !(focus->focusPolicy() & Qt::TabFocus) && display) display->setFocus();
  }
}

void ClientArea::Reveal(Bar bar) { RevealAt(mapToGlobal(RevealSource(State(), bar))); }

// Nothing moves while the pointer rests, while the pop-up list is open, or
// while a held button keeps the mouse (on the seek bar, say).
void ClientArea::PollPointer() {
  const QPoint pointer = QCursor::pos();
  // The pointer is recorded even when a pop-up or a held button stops the reveal below, so a move
  // made during a press is acted on only once the pointer moves again.
  if (pointer == lastPointer_) return;
  lastPointer_ = pointer;
  if ((PopupShown && PopupShown()) || QApplication::mouseButtons() != Qt::NoButton) return;
  RevealAt(pointer);
}

}  // namespace lorvo
