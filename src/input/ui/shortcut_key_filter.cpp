/*
 * Filters key events application-wide and routes the main window's keys. Each key press becomes a
 * shortcut code; the filter gathers the situation (context menus along the focus chain, full
 * screen, modal depth, mouse capture, focus kind) and ResolveKey chooses between a context menu
 * item, a catalogue action or the control. ShortcutOverride is claimed for every bound code so
 * Qt's own shortcut map never runs them. Keys left over may still become media commands, and a
 * lone Alt press and release opens the whole menu when menu bars are hidden. On X11 the keyboard
 * layout supplies each scan code's unshifted key.
 */
#include "input/ui/shortcut_key_filter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

#include "input/action_catalogue.h"
#include "input/shortcut_code.h"
#include "input/xcb_keyboard_layout.h"

namespace lorvo {
namespace {

// Submenus are searched recursively; only catalogue actions with a nonzero shortcut are kept, each
// with its current enabled state.
void CollectMenuKeys(const ActionCatalogue& catalogue, const QMenu& menu, std::vector<MenuItemKey>& items) {
  for (QAction* action : menu.actions()) {
    if (const QMenu* sub = action->menu()) {
      CollectMenuKeys(catalogue, *sub, items);
      continue;
    }
    const int index = catalogue.IndexOf(action);
    if (index >= 0 && catalogue.ShortCut(index) != 0)
      items.push_back({index, catalogue.ShortCut(index), action->isEnabled()});
  }
}

}  // namespace

ShortcutKeyFilter::ShortcutKeyFilter(ActionCatalogue& catalogue, QWidget* mainWindow, ShortcutWindow window,
                                     QObject* parent)
    : QObject(parent), catalogue_(catalogue), mainWindow_(mainWindow), window_(std::move(window)) {
  // Outside X11, or when the layout cannot be read, unshifted_ stays empty and CodeOf passes 0,
  // leaving the table to name the key.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    layout_ = std::make_unique<XcbKeyboardLayout>();
    if (layout_->Available()) unshifted_ = [this](quint32 scanCode) { return layout_->UnshiftedKey(scanCode); };
  }
  // Installed on the application, the filter sees events for every object; the destructor removes
  // it.
  qApp->installEventFilter(this);
}

ShortcutKeyFilter::~ShortcutKeyFilter() { qApp->removeEventFilter(this); }

void ShortcutKeyFilter::SetContextMenu(QWidget* control, QMenu* menu) {
  contextMenus_.insert(control, menu);
  // The entry is removed when the control is destroyed, so the maps never keep a dead widget; the
  // connection ends with this filter.
  connect(control, &QObject::destroyed, this, [this, control] { contextMenus_.remove(control); });
}

void ShortcutKeyFilter::SetFocusKind(QWidget* control, FocusKind kind) {
  kinds_.insert(control, kind);
  connect(control, &QObject::destroyed, this, [this, control] { kinds_.remove(control); });
}

bool ShortcutKeyFilter::ForMainWindow(QObject* receiver) const {
  // A key travels from the focused control to its parents; it is offered
  // once, where it starts.
  if (!mainWindow_ || !receiver->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  QWidget* focus = QApplication::focusWidget();
  // With no focus widget only the main window itself takes the key.
  return widget->window() == mainWindow_ && (focus ? widget == focus : widget == mainWindow_);
}

uint16_t ShortcutKeyFilter::CodeOf(const QKeyEvent& key) const {
  const uint8_t unshifted = unshifted_ ? unshifted_(key.nativeScanCode()) : 0;
  return ShortCutOf(key.key(), key.modifiers(), unshifted);
}

FocusKind ShortcutKeyFilter::KindOf(QWidget* focus) const {
  if (!focus) return FocusKind::Other;
  const auto registered = kinds_.constFind(focus);
  // A kind set through SetFocusKind overrides what the widget's type would suggest.
  if (registered != kinds_.constEnd()) return *registered;
  if (qobject_cast<QComboBox*>(focus)) return FocusKind::ComboBox;
  // The line edit inside an editable combo box counts as the combo box.
  if (qobject_cast<QLineEdit*>(focus) && qobject_cast<QComboBox*>(focus->parentWidget())) return FocusKind::ComboBox;
  if (qobject_cast<QAbstractItemView*>(focus)) return FocusKind::ListBox;
  return FocusKind::Other;
}

KeySituation ShortcutKeyFilter::Situation(QWidget* focus, uint16_t code) const {
  KeySituation situation;
  situation.Code = code;
  // Walking outward from the focus puts the innermost context menu first in ContextMenus.
  for (QWidget* control = focus; control; control = control->parentWidget()) {
    const QMenu* menu = contextMenus_.value(control);
    if (!menu) continue;
    std::vector<MenuItemKey> items;
    CollectMenuKeys(catalogue_, *menu, items);
    situation.ContextMenus.push_back(std::move(items));
  }
  situation.FullScreen = window_.FullScreen && window_.FullScreen();
  situation.ModalDepth = catalogue_.Modal().Depth();
  // A mouse grab or any button held down counts as captured.
  situation.MouseCaptured = QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton;
  situation.Focus = KindOf(focus);
  return situation;
}

bool ShortcutKeyFilter::ClaimsKey(const QKeyEvent& key) const {
  // Every bound key is decided here, also where the decision is to leave it
  // to the control (Up in the list box must not raise the volume through a
  // menu item's shortcut).
  const uint16_t code = CodeOf(key);
  return code != 0 && std::ranges::find(catalogue_.ShortCuts(), code) != catalogue_.ShortCuts().end();
}

bool ShortcutKeyFilter::KeyPressed(QWidget* focus, const QKeyEvent& key) {
  const KeyDecision decision = ResolveKey(Situation(focus, CodeOf(key)), catalogue_.ShortCuts());
  // Full screen is left before the chosen action runs.
  if (decision.LeaveFullScreen && window_.LeaveFullScreen) window_.LeaveFullScreen();
  switch (decision.Route) {
    case KeyRoute::ContextMenu:
      // The key counts as handled even when the menu item's action does not run.
      catalogue_.Execute(catalogue_.At(decision.Action));
      return true;
    case KeyRoute::Catalogue:
      if (catalogue_.Execute(catalogue_.At(decision.Action))) return true;
      break;  // a disabled match leaves the key to the control
    case KeyRoute::Control:
      break;
  }
  // Application keys nobody took as a shortcut become commands of the window.
  const MultiMediaKeyMode mode = window_.MultiMediaKey ? window_.MultiMediaKey() : MultiMediaKeyMode::AllButVolume;
  // A modal dialog blocks media commands just as it blocks shortcuts.
  const char* media = catalogue_.Modal().Active() ? nullptr : MediaCommandAction(MediaCommandOfKey(key.key()), mode);
  if (!media) return false;
  catalogue_.Execute(QLatin1String(media));
  return true;
}

bool ShortcutKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claiming the key keeps Qt's shortcut map (menu items that show a
      // shortcut) from running it; the key press then comes here.
      if (ForMainWindow(watched) && ClaimsKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      if (!ForMainWindow(watched)) return false;
      const auto& key = *static_cast<QKeyEvent*>(event);
      // Set on every key press, so any other key pressed after Alt cancels the pending lone-Alt
      // menu.
      altAlone_ = key.key() == Qt::Key_Alt && !key.isAutoRepeat() && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
      return KeyPressed(QApplication::focusWidget(), key);
    }
    case QEvent::KeyRelease: {
      if (!ForMainWindow(watched)) return false;
      const auto& key = *static_cast<QKeyEvent*>(event);
      // The exchange clears the flag, so one press and release opens the menu at most once.
      if (key.key() != Qt::Key_Alt || key.isAutoRepeat() || !std::exchange(altAlone_, false)) return false;
      // Alt pressed and released alone opens the whole menu while no menu bar shows.
      if (catalogue_.Modal().Active() || !window_.MenuBarsHidden || !window_.MenuBarsHidden()) return false;
      if (window_.OpenAllMenu) window_.OpenAllMenu();
      return true;
    }
    case QEvent::MouseButtonPress:
      // A click while Alt is held also cancels the lone-Alt menu.
      altAlone_ = false;
      return false;
    default:
      return false;
  }
}

}  // namespace lorvo
