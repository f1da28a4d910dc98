/*
 * Tests the filter that intercepts key presses in a window and runs the first catalogue action
 * bound to the pressed code. The fixture builds a window with a focusable display, a list box with
 * a menu of list-box actions, and an editable address box. It gives every action a handler that
 * records its name. Window hooks report full screen, hidden menu bars and the multimedia-key mode
 * from fixture fields, and log leaving full screen and opening the whole menu. A consumed key
 * never reaches the focused control, which KeyCounter on the display shows.
 */
#include "input/ui/shortcut_key_filter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include "support/wait_for.h"
#include "input/action_catalogue.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
 public:
  int Presses = 0;

 protected:
  // Returning false lets every event carry on, so counting changes nothing.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++Presses;
    return false;
  }
};

class ShortcutKeyFilterTest : public testing::Test {
 protected:
  ShortcutKeyFilterTest() {
    auto* layout = new QVBoxLayout(&window_);
    display_ = new QWidget;
    display_->setFocusPolicy(Qt::StrongFocus);
    listBox_ = new QListWidget;
    listBox_->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    listBox_->setCurrentRow(1);
    addressBox_ = new QComboBox;
    addressBox_->setEditable(true);
    layout->addWidget(display_);
    layout->addWidget(listBox_);
    layout->addWidget(addressBox_);
    display_->installEventFilter(&displayKeys_);

    catalogue_.SetGateOpen(true);
    for (int i = 0; i < catalogue_.Count(); ++i)
      catalogue_.SetHandler(catalogue_.At(i)->objectName(), [this](QAction* sender) { ran_.append(sender->objectName()); });
    // Only list-box actions go on the list box's menu. SetContextMenu then lets that menu's
    // bindings win while the list box has focus.
    for (int i = 0; i < catalogue_.Count(); ++i)
      if (catalogue_.Info(i).Category == ActionCategory::ListBox) listMenu_.addAction(catalogue_.At(i));

    ShortcutWindow hooks;
    hooks.FullScreen = [this] { return fullScreen_; };
    hooks.LeaveFullScreen = [this] { ran_.append(QStringLiteral("leave full screen")); };
    hooks.MenuBarsHidden = [this] { return menuBarsHidden_; };
    hooks.OpenAllMenu = [this] { ran_.append(QStringLiteral("AllMenu")); };
    hooks.MultiMediaKey = [this] { return mode_; };
    filter_ = std::make_unique<ShortcutKeyFilter>(catalogue_, &window_, hooks);
    filter_->SetContextMenu(listBox_, &listMenu_);

    // The window must be shown and active before a control can take focus.
    window_.show();
    QApplication::setActiveWindow(&window_);
  }

  void Focus(QWidget* control) {
    control->setFocus();
    // setFocus may take effect only after pending events are processed, so the helper waits until
    // the application reports the control as focused.
    ASSERT_TRUE(test::WaitFor([control] { return QApplication::focusWidget() == control; }));
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    // Events go straight to the focused widget. Each press is followed by its release, so the
    // filter sees whole keystrokes.
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
  }
  // Returns the names recorded since the last call and clears the list.
  QStringList Ran() { return std::exchange(ran_, {}); }

  ActionCatalogue catalogue_;
  QWidget window_;
  QWidget* display_;
  QListWidget* listBox_;
  QComboBox* addressBox_;
  QMenu listMenu_;
  KeyCounter displayKeys_;
  std::unique_ptr<ShortcutKeyFilter> filter_;
  QStringList ran_;
  bool fullScreen_ = false;
  bool menuBarsHidden_ = false;
  MultiMediaKeyMode mode_ = MultiMediaKeyMode::AllButVolume;
};

TEST_F(ShortcutKeyFilterTest, KeysRunTheFirstActionBoundToThem) {
  Focus(display_);
  Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  Press(Qt::Key_T, Qt::ControlModifier);
  Press(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  Press(Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
  // Keypad plus, which carries KeypadModifier, runs the zoom action. No consumed key reached the
  // display.
  EXPECT_EQ(Ran(), QStringList({"PlayOrPauseAction", "PlayModeChangeAction", "AutoSlowForwardAction", "ZoomUpAction"}));
  EXPECT_EQ(displayKeys_.Presses, 0);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(Ran().isEmpty());
  // Escape is bound to nothing here, so it passes through to the display.
  EXPECT_EQ(displayKeys_.Presses, 1);
}

// A disabled first match is passed to the control, and no later action with the same key is tried.
TEST_F(ShortcutKeyFilterTest, ADisabledMatchIsNotConsumedAndNoLaterActionIsTried) {
  Focus(display_);
  catalogue_.SetEnabled(catalogue_.Find(u"PlayModeChangeAction"), false);
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(Ran().isEmpty());
  EXPECT_EQ(displayKeys_.Presses, 1);
}

TEST_F(ShortcutKeyFilterTest, TheListBoxKeepsItsKeysAndItsMenuWins) {
  Focus(listBox_);
  Press(Qt::Key_Up);
  // Up stays the list's own key and moves the current row. Return, Delete and Ctrl+Up run the
  // menu's list actions, while Left has no list binding and runs the window-wide action.
  EXPECT_EQ(listBox_->currentRow(), 0);
  Press(Qt::Key_Return);
  Press(Qt::Key_Delete);
  Press(Qt::Key_Up, Qt::ControlModifier);
  Press(Qt::Key_Left);
  EXPECT_EQ(Ran(), QStringList({"ListBoxOpenAction", "ListBoxDeleteAction", "ListBoxMovePreviousAction",
                                "MediumBackwardAction"}));
}

TEST_F(ShortcutKeyFilterTest, TheAddressBoxTypesLettersAndCopiesButF2IsAShortcut) {
  Focus(addressBox_);
  Press(Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
  Press(Qt::Key_R, Qt::ShiftModifier, QStringLiteral("R"));
  // Printable keys type into the editable box instead of running actions.
  EXPECT_EQ(addressBox_->currentText(), QLatin1String("fR"));
  Press(Qt::Key_C, Qt::ControlModifier);
  // Ctrl+C is left to the box for copying.
  EXPECT_TRUE(Ran().isEmpty());
  Press(Qt::Key_F2);
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Ran(), QStringList({"PropertyAction", "OpenAddressAction"}));
}

TEST_F(ShortcutKeyFilterTest, FullScreenModalDialogsAndOtherWindows) {
  Focus(display_);
  fullScreen_ = true;
  catalogue_.SetShortCut(catalogue_.IndexOf(catalogue_.Find(u"StopAction")), vk::Shift | 0x1B);
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape, Qt::ShiftModifier);
  // In full screen, Escape leaves full screen. Shift+Escape also leaves full screen and then runs
  // StopAction, which it is bound to.
  EXPECT_EQ(Ran(), QStringList({"leave full screen", "leave full screen", "StopAction"}));

  catalogue_.Modal().Enter();
  Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  // While a modal dialog is open, nothing runs.
  EXPECT_TRUE(Ran().isEmpty());
  catalogue_.Modal().Leave();

  QWidget other;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&other, &press);
  // A key sent to a widget outside the filtered window is not handled.
  EXPECT_TRUE(Ran().isEmpty());
}

TEST_F(ShortcutKeyFilterTest, MediaKeysFollowTheSetting) {
  Focus(display_);
  Press(Qt::Key_MediaPlay);
  Press(Qt::Key_VolumeUp);
  // Under AllButVolume, play keys act but volume keys do not.
  EXPECT_EQ(Ran(), QStringList{"PlayOrPauseAction"});
  mode_ = MultiMediaKeyMode::All;
  Press(Qt::Key_VolumeUp);
  EXPECT_EQ(Ran(), QStringList{"VolumeUpAction"});
  mode_ = MultiMediaKeyMode::None;
  Press(Qt::Key_MediaPlay);
  EXPECT_TRUE(Ran().isEmpty());
  // A media key bound as a shortcut is a shortcut first.
  mode_ = MultiMediaKeyMode::All;
  // The test relies on the filter deriving 0xB3 from Key_MediaTogglePlayPause; with that code
  // bound to StopAction, Stop runs instead of the media-key behaviour.
  catalogue_.SetShortCut(catalogue_.IndexOf(catalogue_.Find(u"StopAction")), 0xB3);
  Press(Qt::Key_MediaTogglePlayPause);
  EXPECT_EQ(Ran(), QStringList{"StopAction"});
}

TEST_F(ShortcutKeyFilterTest, AltAloneOpensTheWholeMenuWhileNoMenuBarShows) {
  Focus(display_);
  Press(Qt::Key_Alt, Qt::AltModifier);
  // Alt alone does nothing while a menu bar shows.
  EXPECT_TRUE(Ran().isEmpty());
  menuBarsHidden_ = true;
  Press(Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(Ran(), QStringList{"AllMenu"});

  QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(display_, &alt);
  Press(Qt::Key_X, Qt::AltModifier);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(display_, &altUp);
  // Alt used as a modifier for X cancels the whole menu: only the Alt+X action runs, and the Alt
  // release opens nothing.
  EXPECT_EQ(Ran(), QStringList{"FocusDisplayAction"});
}

TEST_F(ShortcutKeyFilterTest, BoundKeysAreClaimedFromQtsShortcutMap) {
  // Menus show keys as the actions' Qt shortcuts; Qt must not run them itself.
  catalogue_.Find(u"VolumeUpAction")->setShortcut(QKeySequence(Qt::Key_Up));
  catalogue_.Find(u"PlayOrPauseAction")->setShortcut(QKeySequence(Qt::Key_Space));
  window_.addAction(catalogue_.Find(u"VolumeUpAction"));
  window_.addAction(catalogue_.Find(u"PlayOrPauseAction"));
  auto* unbound = new QAction(&window_);
  unbound->setShortcut(QKeySequence(Qt::ALT | Qt::Key_G));
  window_.addAction(unbound);
  int unboundRuns = 0;
  QObject::connect(unbound, &QAction::triggered, [&] { ++unboundRuns; });

  Focus(listBox_);
  // keyClick goes through Qt's normal delivery, shortcut map included. Up stays the list's key
  // instead of triggering the volume action's Qt shortcut.
  QTest::keyClick(listBox_, Qt::Key_Up);
  EXPECT_EQ(listBox_->currentRow(), 0);
  QTest::keyClick(listBox_, Qt::Key_Space);
  // Space runs PlayOrPause exactly once, through the filter and not again through Qt.
  EXPECT_EQ(Ran(), QStringList{"PlayOrPauseAction"});
  // Keys no action has stay Qt's (menu bar mnemonics).
  QTest::keyClick(listBox_, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(unboundRuns, 1);
  EXPECT_TRUE(Ran().isEmpty());
}

TEST_F(ShortcutKeyFilterTest, TheKeyboardLayoutNamesShiftedKeys) {
  Focus(display_);
  // Only scan code 11 maps to an unshifted key; every other scan code reports none.
  filter_->SetUnshiftedKeyFunction([](quint32 scanCode) -> uint8_t { return scanCode == 11 ? '2' : 0; });
  catalogue_.SetShortCut(catalogue_.IndexOf(catalogue_.Find(u"StopAction")), vk::Shift | '2');
  // Shift+2 types a double quote on a Japanese keyboard.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier, 11, 0x22, 1, QStringLiteral("\""));
  QApplication::sendEvent(display_, &press);
  // Although the event's key is a double quote, the layout function turns scan code 11 into '2',
  // so the code is Shift | '2' and StopAction runs.
  EXPECT_EQ(Ran(), QStringList{"StopAction"});
}

}  // namespace
}  // namespace lorvo
