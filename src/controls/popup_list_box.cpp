/*
 * A floating list that never takes focus, with a single application-wide key router shared by
 * every shown list. While any list is shown, the router gives the navigation keys pressed in other
 * widgets to the most recently shown list and hides all shown lists, one posted call each, on a
 * press outside them or when the application is deactivated. showEvent registers with the router
 * and may grab the mouse so that a held press can be dragged and released over an item; hideEvent
 * undoes both. A choice runs through pending_: Choose or a left release sets it, Click emits
 * Selected once for a valid current item and clears it, and a move onto another item clears it
 * too.
 */
#include "controls/popup_list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

namespace lorvo {
namespace {

// The keys a shown pop-up list takes from every other window.
constexpr int kRoutedKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up,  Qt::Key_Down,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};

bool Routed(int key) { return std::find(std::begin(kRoutedKeys), std::end(kRoutedKeys), key) != std::end(kRoutedKeys); }

}  // namespace

// One filter for the whole program while any pop-up list is shown; the last
// shown list is the topmost and takes the keys.
class TPopupListBox::KeyRouter : public QObject {
 public:
  // A function-local static, created on first use and shared by every list.
  static KeyRouter& Instance() {
    static KeyRouter router;
    return router;
  }
  void Add(TPopupListBox* list) {
    // Removing first moves a list shown again to the end, as the topmost, without a duplicate
    // entry.
    shown_.removeAll(list);
    shown_ << list;
    // The application filter is installed with the first shown list and removed with the last.
    if (shown_.size() == 1 && qApp) qApp->installEventFilter(this);
  }
  void Remove(TPopupListBox* list) {
    shown_.removeAll(list);
    if (shown_.isEmpty() && qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (shown_.isEmpty()) return false;
    TPopupListBox* top = shown_.last();
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Keys aimed at a shown list itself, or its children, go through untouched.
        if (!widget || Inside(widget)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Routed(key->key())) return false;
        // Accepted overrides keep the window's shortcuts from the key.
        event->accept();
        // Only the press acts; the override and release are swallowed too, so other windows never
        // see the key.
        if (event->type() == QEvent::KeyPress) Route(*top, key->key());
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::NonClientAreaMouseButtonPress:
        // Returning false lets the press still reach its target.
        if (widget && !Inside(widget)) HideAllLater();
        return false;
      case QEvent::ApplicationDeactivate:
        HideAllLater();
        return false;
      default:
        return false;
    }
  }

 private:
  bool Inside(const QWidget* widget) const {
    for (const TPopupListBox* list : shown_)
      if (widget == list || list->isAncestorOf(widget)) return true;
    return false;
  }
  static void Route(TPopupListBox& top, int key) {
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter: top.Choose(); break;
      case Qt::Key_Escape: top.hide(); break;
      case Qt::Key_Up: top.MovePrevious(); break;
      case Qt::Key_Down: top.MoveNext(); break;
      default: top.SendKey(key); break;
    }
  }
  // Posted, as the press that hides the list may also be the one that asks
  // whether it is shown (a double click on the status bar).
  void HideAllLater() {
    for (TPopupListBox* list : shown_)
      QMetaObject::invokeMethod(list, [guard = QPointer<TPopupListBox>(list)] { if (guard) guard->hide(); },
                                Qt::QueuedConnection);
  }

  // Shown lists in the order they were shown; the last is the topmost.
  QList<TPopupListBox*> shown_;
};

TPopupListBox::TPopupListBox()
    : THintListBox(nullptr) {
  // A frameless tool window above others that never takes focus, so the window below keeps the
  // keyboard.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Never active, yet its items' hints must show.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFocusPolicy(Qt::NoFocus);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setMouseTracking(true);
}

TPopupListBox::~TPopupListBox() { KeyRouter::Instance().Remove(this); }

int TPopupListBox::RowHeight() const {
  // Row 0's height stands for every row, as item sizes are uniform; an empty list uses the font's
  // height.
  if (model() && model()->rowCount() > 0) return std::max(1, sizeHintForRow(0));
  return fontMetrics().height();
}

void TPopupListBox::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  if (rows == rowCount_) return;
  rowCount_ = rows;
  ApplyRowCount();
}

void TPopupListBox::ApplyRowCount() {
  if (rowCount_ <= 0) return;
  // Example: 8 rows of 18 pixels and a 1-pixel frame give a fixed height of 146.
  setFixedHeight(rowCount_ * RowHeight() + 2 * frameWidth());
}

void TPopupListBox::changeEvent(QEvent* event) {
  THintListBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyRowCount();
}

void TPopupListBox::PopupAt(const QPoint& at) {
  ApplyRowCount();
  move(at);
  const bool wasShown = isVisible();
  show();
  raise();
  // show() on a list already visible sends no show event, so it is re-added here to become the
  // topmost.
  if (wasShown) KeyRouter::Instance().Add(this);
}

void TPopupListBox::showEvent(QShowEvent* event) {
  THintListBox::showEvent(event);
  // A new showing starts with no choice under way.
  pending_ = false;
  KeyRouter::Instance().Add(this);
  // Opened by a press that is still held: the pointer's moves and release
  // come here, so the list can be dragged over and released on an item.
  captured_ = mouseTracking_ && selectionMode() == QAbstractItemView::SingleSelection &&
              QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
  if (captured_) viewport()->grabMouse();
  emit Showed();
}

void TPopupListBox::hideEvent(QHideEvent* event) {
  if (captured_) viewport()->releaseMouse();
  captured_ = false;
  pending_ = false;
  KeyRouter::Instance().Remove(this);
  THintListBox::hideEvent(event);
  emit Hided();
}

void TPopupListBox::Choose() {
  pending_ = true;
  Click();
}

void TPopupListBox::Click() {
  const QModelIndex current = currentIndex();
  // No current item cancels any pending choice.
  if (!current.isValid()) {
    pending_ = false;
    return;
  }
  // Click only acts after Choose or a release set pending_.
  if (!pending_) return;
  pending_ = false;
  emit Selected(current.row());
}

// Straight to the list's own handling: sent through the application, the
// window's key filters would take the key as a shortcut first.
void TPopupListBox::SendKey(int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // The handlers are called directly; no event passes through the application.
  keyPressEvent(&press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  keyReleaseEvent(&release);
}

void TPopupListBox::MovePrevious() {
  const int last = model() ? model()->rowCount() - 1 : -1;
  // Example: with wrapping on and the first row current, Up goes to the last row by sending End.
  if (repeatSelect_ && currentIndex().row() <= 0 && last >= 0)
    SendKey(Qt::Key_End);
  else
    SendKey(Qt::Key_Up);
}

void TPopupListBox::MoveNext() {
  const int last = model() ? model()->rowCount() - 1 : -1;
  // In an empty model last is -1, so with wrapping on a current row of -1 sends Home.
  if (repeatSelect_ && currentIndex().row() == last)
    SendKey(Qt::Key_Home);
  else
    SendKey(Qt::Key_Down);
}

bool TPopupListBox::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QModelIndex under = indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      // Moving onto another item cancels a pending choice; with tracking the item becomes current
      // and the move is consumed.
      if (under.isValid() && under != currentIndex()) {
        pending_ = false;
        if (mouseTracking_ && selectionMode() == QAbstractItemView::SingleSelection) {
          setCurrentIndex(under);
          return true;
        }
      }
      // While the mouse is grabbed, the moves are kept from the base view.
      if (captured_) return true;
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      // The base view handles the release first; only then is the grab let go and the choice made.
      const bool handled = THintListBox::viewportEvent(event);
      const QModelIndex under = indexAt(mouse->position().toPoint());
      if (captured_) {
        viewport()->releaseMouse();
        captured_ = false;
      }
      if (under.isValid()) {
        setCurrentIndex(under);
        pending_ = true;
        Click();
      }
      return handled;
    }
    default:
      break;
  }
  return THintListBox::viewportEvent(event);
}

}  // namespace lorvo
