/*
 * Builds the button bar from the entries of ButtonBarContent and gives each button its behaviour
 * by style. Rebuild deletes the previous buttons and inserts new ones through InsertButton, which
 * looks each name up in the catalogue and turns an unknown or empty name into a separator. Each
 * TActionButton follows its QAction. Press-and-hold buttons pass left presses, moves and releases
 * to the shared HoldToSeek instead of making the usual click, and check buttons take their state
 * back from the action after a click.
 */
#include "app/ui/button_bar.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>

#include "input/action_catalogue.h"
#include "input/action_images.h"
#include "input/action_pictures.h"
#include "playback/hold_to_seek.h"

namespace lorvo {

TActionButton::TActionButton(QAction* action, ButtonMaking making, ActionKind kind, HoldToSeek& hold, QIcon fallback,
                             QWidget* parent)
    : QToolButton(parent), making_(making), kind_(kind), hold_(hold), fallback_(std::move(fallback)) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setDefaultAction(action);
  TakeFromAction();
}

void TActionButton::actionEvent(QActionEvent* event) {
  QToolButton::actionEvent(event);
  // Runs after the base class, so the fallback picture and the hold hint win over what the base
  // class has just taken from the action.
  if (event->type() == QEvent::ActionChanged && event->action() == defaultAction()) TakeFromAction();
}

// The button's own hint and the picture of an action without one; the tool
// button takes everything else from its action each time it changes.
void TActionButton::TakeFromAction() {
  QAction* action = defaultAction();
  if (!action) return;
  if (action->icon().isNull()) setIcon(fallback_);
  if (making_.Style == ButtonStyle::Hold) setToolTip(action->toolTip() + HoldToSeek::HintSuffix(kind_));
}

// Held() is compared with this button's own action, so only the button whose press started the
// hold reacts, and a null Held() never counts.
bool TActionButton::Holding() const { return hold_.Held() && hold_.Held() == defaultAction(); }

void TActionButton::mousePressEvent(QMouseEvent* event) {
  if (making_.Style == ButtonStyle::Hold && event->button() == Qt::LeftButton && hold_.Press(defaultAction())) {
    setDown(true);
    event->accept();
    return;
  }
  QToolButton::mousePressEvent(event);
}

void TActionButton::mouseMoveEvent(QMouseEvent* event) {
  if (Holding()) {
    // Leaving the button while holding only raises it and tells HoldToSeek; the hold ends on the
    // release below.
    const bool inside = rect().contains(event->position().toPoint());
    setDown(inside);
    hold_.PointerOver(inside);
    event->accept();
    return;
  }
  QToolButton::mouseMoveEvent(event);
}

void TActionButton::mouseReleaseEvent(QMouseEvent* event) {
  if (Holding() && event->button() == Qt::LeftButton) {
    setDown(false);
    hold_.Release();
    event->accept();
    return;
  }
  QToolButton::mouseReleaseEvent(event);
  // The action's handler may refuse the change: the button shows what it decided.
  if (making_.Style == ButtonStyle::Check && defaultAction()) setChecked(defaultAction()->isChecked());
}

TButtonBar::TButtonBar(ActionCatalogue& catalogue, HoldToSeek& hold, const ActionImages& images, MenuLookup menus,
                       QWidget* parent)
    : QToolBar(parent), catalogue_(catalogue), hold_(hold), images_(images), menus_(std::move(menus)) {
  setObjectName(QStringLiteral("ButtonBar"));
  setMovable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  content_.SetDefaultButtons();
}

void TButtonBar::SetLargeButton(bool large) {
  if (large == large_ && !buttons_.isEmpty()) return;
  large_ = large;
  Rebuild();
}

void TButtonBar::Rebuild() {
  for (QAction* button : std::as_const(buttons_)) {
    removeAction(button);
    delete button;
  }
  buttons_.clear();
  // Large buttons without large pictures keep the small icons, while ButtonSize still gives the
  // large button size.
  const bool largePictures = large_ && images_.HasLarge();
  setIconSize(largePictures ? ActionImages::kLarge : ActionImages::kSmall);
  // Inserted from the last entry to the first, each at the left end.
  QAction* front = nullptr;
  for (qsizetype i = content_.ButtonCount() - 1; i >= 0; --i) {
    InsertButton(content_.ButtonAction(static_cast<int>(i)), front);
    // Each new button becomes the anchor for the next one, so entries A, B, C are inserted as C,
    // then B before C, then A before B, which gives A B C.
    front = buttons_.last();
  }
  setMinimumHeight(ButtonSize().height());
}

void TButtonBar::InsertButton(const QString& actionName, QAction* before) {
  QAction* action = actionName.isEmpty() ? nullptr : catalogue_.Find(actionName);
  const int index = catalogue_.IndexOf(action);
  if (!action || index < 0) {
    buttons_ << insertSeparator(before);
    return;
  }
  const ActionInfo& info = catalogue_.Info(index);
  const ButtonMaking making = MakeButton(&info);
  auto* button = new TActionButton(action, making, info.Tag, hold_, images_.Icon(-1), this);
  button->setIconSize(iconSize());
  QSize size = ButtonSize();
  if (making.Menu) {
    if (QMenu* menu = menus_(QLatin1String(making.Menu))) button->setMenu(menu);
    // Menu style opens the menu on any press; the other styles that have a menu get a separate
    // arrow part.
    button->setPopupMode(making.Style == ButtonStyle::Menu ? QToolButton::InstantPopup
                                                           : QToolButton::MenuButtonPopup);
  }
  // The separate arrow of a drop-down button needs room beside the normal button size.
  if (making.Style == ButtonStyle::DropDown)
    size.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
  button->setFixedSize(size);
  buttons_ << insertWidget(before, button);
}

}  // namespace lorvo
