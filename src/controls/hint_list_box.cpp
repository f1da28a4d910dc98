/*
 * Replaces the view's tooltip with its own hint label laid over the item under the pointer. A
 * ToolTip event builds an ItemHint, lets the owner's handler change it, then shows the label at
 * the item's corner or hides it; a single-shot timer hides it after ShowMs. hintRow_ remembers the
 * item the hint belongs to, so a move onto another item, a leave, a press, a wheel or hiding the
 * view takes it down.
 */
#include "controls/hint_list_box.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace lorvo {
namespace {

// The item's own text starts this far right of its rectangle; the hint's
// frame and margin take the same, so the hint's text lies over it.
constexpr QPoint kHintOffset(-1, -3);

}  // namespace

THintListBox::THintListBox(QWidget* parent) : QListView(parent) {
  hideTimer_ = new QTimer(this);
  hideTimer_->setSingleShot(true);
  // The timer is single-shot and restarted on each show, so it hides the hint once, ShowMs after
  // the last show.
  connect(hideTimer_, &QTimer::timeout, this, &THintListBox::HideItemHint);
}

// The label is created without a parent, so the list must delete it itself.
THintListBox::~THintListBox() { delete hint_; }

void THintListBox::SetShowItemHint(bool on) {
  showItemHint_ = on;
  if (!on) HideItemHint();
}

QLabel* THintListBox::ShownHint() const { return hint_ && hint_->isVisible() ? hint_.data() : nullptr; }

void THintListBox::HideItemHint() {
  hideTimer_->stop();
  hintRow_ = -1;
  if (hint_) hint_->hide();
}

void THintListBox::ShowHint(const QPoint& pointer) {
  const QModelIndex index = indexAt(pointer);
  if (!index.isValid()) {
    HideItemHint();
    return;
  }
  const QRect item = visualRect(index);
  ItemHint hint;
  hint.Row = index.row();
  hint.Text = index.data(Qt::DisplayRole).toString();
  // Cut off means the text's advance plus 2 exceeds the viewport's width; the handler may still
  // override this.
  hint.CanShow = viewport()->width() < fontMetrics().horizontalAdvance(hint.Text) + 2;
  hint.At = viewport()->mapToGlobal(item.topLeft()) + kHintOffset;
  hint.Pointer = pointer;
  // The handler sees the defaults and may rewrite any field before the decision below.
  if (onShowItemHint_) onShowItemHint_(hint);
  if (!hint.CanShow || hint.Text.isEmpty()) {
    HideItemHint();
    return;
  }
  if (!hint_) {
    hint_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    hint_->setObjectName(QStringLiteral("ItemHint"));
    hint_->setAttribute(Qt::WA_ShowWithoutActivating);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint_->setForegroundRole(QPalette::ToolTipText);
    hint_->setBackgroundRole(QPalette::ToolTipBase);
    hint_->setAutoFillBackground(true);
    hint_->setFrameStyle(QFrame::Box | QFrame::Plain);
    hint_->setMargin(1);
    hint_->setTextFormat(Qt::PlainText);
  }
  hint_->setFont(font());
  hint_->setText(hint.Text);
  hint_->adjustSize();
  hint_->move(hint.At);
  hint_->show();
  hint_->raise();
  hintRow_ = hint.Row;
  // At least 1 ms, so a zero or negative ShowMs from the handler still gives the timer a valid
  // interval.
  hideTimer_->start(std::max(hint.ShowMs, 1));
}

bool THintListBox::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      // With hints off, the event goes on to the view's own tooltip handling.
      if (!showItemHint_) break;
      ShowHint(static_cast<QHelpEvent*>(event)->pos());
      // Consumed, so the view's own tooltip does not also show.
      return true;
    case QEvent::MouseMove:
      // The hint belongs to one item; another item waits for its own rest.
      if (hintRow_ >= 0 && indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row() != hintRow_)
        HideItemHint();
      break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Hide:
      HideItemHint();
      break;
    default:
      break;
  }
  return QListView::viewportEvent(event);
}

}  // namespace lorvo
