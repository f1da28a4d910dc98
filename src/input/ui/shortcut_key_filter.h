#pragma once
// The one place where key presses in the main window become actions: an
// application-wide event filter that sees every key before the focused
// control, describes the situation and lets ResolveKey decide. Keys that no
// shortcut takes reach the media key table, then the control. Qt's own
// shortcut map never fires a catalogue key: the filter claims those keys.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "input/key_resolver.h"
#include "input/media_keys.h"

class QKeyEvent;
class QMenu;
class QWidget;

namespace lorvo {

class ActionCatalogue;
class XcbKeyboardLayout;

// What the filter asks of the main window.
struct ShortcutWindow {
  std::function<bool()> FullScreen;
  std::function<void()> LeaveFullScreen;  // by FullScreenOption
  std::function<bool()> MenuBarsHidden;   // the main menu bar and the menu bar
  std::function<void()> OpenAllMenu;      // at the client area's top-left corner
  std::function<MultiMediaKeyMode()> MultiMediaKey;
};

class ShortcutKeyFilter : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application until destroyed.
  ShortcutKeyFilter(ActionCatalogue& catalogue, QWidget* mainWindow, ShortcutWindow window,
                    QObject* parent = nullptr);
  ~ShortcutKeyFilter() override;

  // The control's context menu, searched before the main window's keys.
  void SetContextMenu(QWidget* control, QMenu* menu);
  // Overrides the kind found from the control's class (combo boxes and their
  // edit fields, item views).
  void SetFocusKind(QWidget* control, FocusKind kind);
  // The code of a key by its unshifted symbol from its native scan code,
  // where the keyboard layout can be read; keeps Shift+digit the digit's
  // code. On X11 the filter reads the layout itself.
  void SetUnshiftedKeyFunction(std::function<uint8_t(quint32 scanCode)> unshifted) {
    unshifted_ = std::move(unshifted);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ForMainWindow(QObject* receiver) const;
  uint16_t CodeOf(const QKeyEvent& key) const;
  KeySituation Situation(QWidget* focus, uint16_t code) const;
  FocusKind KindOf(QWidget* focus) const;
  bool KeyPressed(QWidget* focus, const QKeyEvent& key);
  bool ClaimsKey(const QKeyEvent& key) const;

  ActionCatalogue& catalogue_;
  QPointer<QWidget> mainWindow_;
  ShortcutWindow window_;
  QHash<QWidget*, QPointer<QMenu>> contextMenus_;
  QHash<QWidget*, FocusKind> kinds_;
  std::unique_ptr<XcbKeyboardLayout> layout_;
  std::function<uint8_t(quint32)> unshifted_;
  bool altAlone_ = false;
};

}  // namespace lorvo
