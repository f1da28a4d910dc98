// The composed main window on the offscreen platform, wired as the running
// program wires it: which actions some feature runs, and the keys of the
// controls' context menus.
#include "app/ui/player_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "app/ui/number_forms.h"
#include "controls/up_down_edit.h"
#include "app/ui/status_bar_panels.h"
#include "controls/osd_panel.h"
#include "app/ui/client_area.h"
#include "app/ui/list_panel.h"
#include "controls/popup_list_box.h"
#include "controls/popup_list_geometry.h"
#include "engine/ui/video_display.h"
#include "input/action_catalogue.h"
#include "platform/instance_channel.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_view.h"
#include "playlist/ui/search_dialog.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

struct Awaited {
  const char* Action;
  const char* BroughtBy;  // the feature still to come that runs it
};

constexpr char kPlayListWindow[] =
    "the play list window: file operations, search, pop-up list,"
    " address box and folder box (issue 19)";
constexpr char kOptions[] = "the options dialog (issue 24)";
constexpr char kUpdatePage[] = "the update page: the program has no address to open yet";

// The actions no feature runs yet. This table only shrinks: an action that
// gains a handler must leave it.
constexpr Awaited kAwaited[] = {
    {"OptionAction", kOptions},
    {"OptionPlayerAction", kOptions},
    {"OptionStyleAction", kOptions},
    {"OptionPlayAction", kOptions},
    {"OptionListAction", kOptions},
    {"OptionFileAction", kOptions},
    {"OptionButtonAction", kOptions},
    {"OptionNotifyIconAction", kOptions},
    {"OptionMouseAction", kOptions},
    {"OptionShortCutAction", kOptions},
    {"OptionFavoriteAction", kOptions},
    {"OptionToolAction", kOptions},
    {"WebSiteAction", kUpdatePage},
};

class FormActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.MakeFolder(QStringLiteral("Preferences"));
    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder.Path();
    form = std::make_unique<TPlayerForm>(startup, nullptr);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(test::WaitFor([this] { return form->Ready(); }, 30000));
  }

  // The play list's view beside the display.
  PlayListView* ListBox() const {
    for (PlayListView* list : form->findChildren<PlayListView*>())
      if (qobject_cast<ListPanel*>(list->parentWidget())) return list;
    return nullptr;
  }
  void Focus(QWidget* control) {
    control->setFocus();
    ASSERT_TRUE(test::WaitFor([control] { return QApplication::focusWidget() == control; }, 10000));
  }
  void Press(int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
  // Replaces the handlers of these actions with ones that record their runs.
  void Record(std::initializer_list<const char*> names) {
    for (const char* name : names)
      form->Actions().SetHandler(QLatin1String(name), [this](QAction* sender) { ran << sender->objectName(); });
  }

  // Files named name0 … as entries of the list, through the paste action.
  QStringList PasteFiles(int count, PlayListView* list) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << folder.Write(QStringLiteral("name%1.mp3").arg(i, 2, 10, QChar(u'0')), "x");
    QGuiApplication::clipboard()->setText(names.join(u'\n'));
    EXPECT_TRUE(form->Actions().Execute(u"ListBoxPasteAction"));
    EXPECT_EQ(list->Model().rowCount(), count);
    return names;
  }
  void Select(PlayListView* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (const int row : rows) list->selectionModel()->select(list->Model().index(row), QItemSelectionModel::Select);
    list->selectionModel()->setCurrentIndex(list->Model().index(*rows.begin()), QItemSelectionModel::NoUpdate);
  }

  test::TempFolder folder;
  std::unique_ptr<TPlayerForm> form;
  QStringList ran;
};

TEST_F(FormActionsTest, EveryActionIsRunBySomeFeatureExceptThoseStillToCome) {
  const ActionCatalogue& actions = form->Actions();
  QSet<QString> awaited;
  for (const Awaited& row : kAwaited) {
    EXPECT_TRUE(actions.Find(QLatin1String(row.Action))) << row.Action << " is no action";
    awaited.insert(QString::fromLatin1(row.Action).toCaseFolded());
  }
  EXPECT_EQ(static_cast<size_t>(awaited.size()), std::size(kAwaited)) << "an action is listed twice";
  QStringList unhandled, handledButListed;
  int handled = 0;
  for (int i = 0; i < actions.Count(); ++i) {
    const QString name = actions.At(i)->objectName();
    const bool listed = awaited.contains(name.toCaseFolded());
    if (actions.HasHandler(i)) {
      ++handled;
      if (listed) handledButListed << name;
    } else if (!listed) {
      unhandled << name;
    }
  }
  EXPECT_TRUE(unhandled.isEmpty()) << "no handler: " << unhandled.join(u' ').toStdString();
  EXPECT_TRUE(handledButListed.isEmpty())
      << "handled, take off the table: " << handledButListed.join(u' ').toStdString();
  std::printf("%d of %d actions have a handler\n", handled, actions.Count());
}

TEST_F(FormActionsTest, TheStatusBarShowsTheStateAndTheWindowsMessages) {
  const auto* bar = form->findChild<StatusBarPanels*>();
  const auto* osd = form->findChild<OsdPanel*>();
  ASSERT_TRUE(bar && osd);
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("待機中"));

  ActionCatalogue& actions = form->Actions();
  EXPECT_TRUE(actions.Execute(u"PlayModeRandomAction"));
  EXPECT_EQ(bar->PanelText(0), actions.Find(u"PlayModeRandomAction")->toolTip());
  EXPECT_TRUE(actions.Execute(u"SortFileNameAction"));
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("並べ替え: 名前 (昇順)"));
  // Without the status bar the messages show over the video.
  EXPECT_TRUE(actions.Execute(u"StatusBarAction"));
  EXPECT_EQ(osd->Text(), QStringLiteral("ステータスバー非表示"));
  EXPECT_TRUE(actions.Execute(u"FullScreenAction"));
  EXPECT_EQ(osd->Text(), QStringLiteral("フルスクリーン"));
}

// The zoom dialog applies each value at once; Cancel gives the zoom back to
// the window it followed before.
TEST_F(FormActionsTest, TheZoomDialogAppliesAtOnceAndCancelRestores) {
  ActionCatalogue& actions = form->Actions();
  ASSERT_TRUE(actions.Find(u"ZoomStretchAction")->isChecked());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TNumberForm*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ズーム"));
    auto* field = dialog->findChild<TUpDownEdit*>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->MaxValue(), 9940);
    field->SetValue(200);
    seen = actions.Find(u"Zoom200Action")->isChecked() && !actions.Find(u"ZoomStretchAction")->isChecked();
    dialog->reject();
  });
  EXPECT_TRUE(actions.Execute(u"ZoomInputAction"));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(actions.Find(u"ZoomStretchAction")->isChecked());
  EXPECT_EQ(form->ModalDepth(), 0);
}

TEST_F(FormActionsTest, SpaceOnAnEmptyStartAsksForAnAddress) {
  // Nothing in the list and nothing in the history to reopen.
  Record({"OpenAddressAction"});
  Press(Qt::Key_Space);
  EXPECT_EQ(ran, QStringList{"OpenAddressAction"});
}

TEST_F(FormActionsTest, KeysOfTheFocusedControlsMenuComeFirst) {
  // Return is both the list box's "play" and the window's wheel list.
  Record({"ListBoxOpenAction", "WheelListBoxAction"});
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  if (!list->isVisible()) EXPECT_TRUE(form->Actions().Execute(u"ListPanelAction"));
  Focus(list);
  Press(Qt::Key_Return);
  EXPECT_EQ(ran, QStringList{"ListBoxOpenAction"});

  // Without a control in focus the window's own key applies (the wheel list
  // needs entries; the list's own enabling is tested with the list actions).
  ran.clear();
  form->Actions().SetEnabled(form->Actions().Find(u"WheelListBoxAction"), true);
  list->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  Press(Qt::Key_Return);
  EXPECT_EQ(ran, QStringList{"WheelListBoxAction"});
}

// Mouse gestures on the video display, as the platform delivers them.
TEST_F(FormActionsTest, GesturesOnTheDisplayRunTheirBoundActions) {
  const QList<VideoDisplay*> displays = form->findChildren<VideoDisplay*>();
  ASSERT_FALSE(displays.isEmpty());
  QWidget* display = displays.first();
  const char* const bound[] = {"PlayOrPauseAction", "FullScreenAction", "VolumeUpAction", "StandardMenuAction"};
  for (const char* name : bound) {
    Record({name});
    form->Actions().SetEnabled(form->Actions().Find(QLatin1String(name)), true);
  }
  const QPointF at(20, 20);
  const auto mouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, display->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(display, &event);
  };
  const auto wheel = [&](int delta, Qt::MouseButtons held) {
    QWheelEvent event(at, display->mapToGlobal(at), QPoint(), QPoint(0, delta), held, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(display, &event);
  };

  mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ran, QStringList{"PlayOrPauseAction"});

  // The second press of a double click comes before the double click: the
  // click's toggle is undone and the double click's action runs once.
  ran.clear();
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ran, QStringList({"PlayOrPauseAction", "FullScreenAction"}));

  // The right button held and the wheel turned: the volume, once per notch
  // (a touchpad's small steps add up), and no menu on the release.
  ran.clear();
  mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  wheel(120, Qt::RightButton);
  for (int i = 0; i < 8; ++i) wheel(15, Qt::RightButton);
  mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(ran, QStringList({"VolumeUpAction", "VolumeUpAction"}));

  ran.clear();
  mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(ran, QStringList{"StandardMenuAction"});
}

// The search dialog answered as a person would, over the window's own list.
TEST_F(FormActionsTest, TheSearchDialogSelectsThenExtractsTheMatches) {
  QStringList names;
  for (const char* name : {"red one.mp3", "blue.mp3", "red two.mp3"}) names << folder.Write(name, "x");
  QGuiApplication::clipboard()->setText(names.join(u'\n'));
  ActionCatalogue& actions = form->Actions();
  ASSERT_TRUE(actions.Execute(u"ListBoxPasteAction"));
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  ASSERT_TRUE(test::WaitFor([list] { return list->Model().rowCount() == 3; }, 10000));

  const auto answer = [](const char* text, int mode) {
    QTimer::singleShot(0, [text, mode] {
      auto* dialog = qobject_cast<SearchDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      dialog->findChild<QComboBox*>(QStringLiteral("SearchText"))->setEditText(QString::fromUtf8(text));
      dialog->findChild<QButtonGroup*>(QStringLiteral("SearchMode"))->button(mode)->click();
      dialog->accept();
    });
  };
  const auto* bar = form->findChild<StatusBarPanels*>();
  answer("red", 1);  // select every match
  ASSERT_TRUE(actions.Execute(u"SearchAction"));
  EXPECT_EQ(list->SelectedRows(), (QList<int>{0, 2}));
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("検索: 2個見つかりました"));

  answer("RED", 2);  // extract, case folded
  ASSERT_TRUE(actions.Execute(u"SearchAction"));
  ASSERT_EQ(list->Model().rowCount(), 2);
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("抽出: 2個見つかりました"));
  EXPECT_EQ(form->ModalDepth(), 0);
}

TEST_F(FormActionsTest, CopyCutAndDeleteActOnTheSelectedEntries) {
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  const QStringList names = PasteFiles(5, list);
  ActionCatalogue& actions = form->Actions();
  Select(list, {1, 2});
  ASSERT_TRUE(actions.Execute(u"ListBoxClipAction"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), names[1] + u'\n' + names[2]);
  EXPECT_EQ(list->Model().rowCount(), 5);

  // The item that took the first deleted place is selected.
  ASSERT_TRUE(actions.Execute(u"ListBoxDeleteAction"));
  ASSERT_EQ(list->Model().rowCount(), 3);
  EXPECT_EQ(list->Model().index(1).data(PlayListModel::TrackTextRole).toString(), names[3]);
  EXPECT_EQ(list->SelectedRows(), QList<int>{1});

  // Cutting the last entry copies it and selects the new last one.
  Select(list, {2});
  ASSERT_TRUE(actions.Execute(u"ListBoxCutAction"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), names[4]);
  ASSERT_EQ(list->Model().rowCount(), 2);
  EXPECT_EQ(list->SelectedRows(), QList<int>{1});

  // Cut away everything: the pop-up list has nothing to show.
  ASSERT_TRUE(actions.Execute(u"ListBoxSelectAllAction"));
  ASSERT_TRUE(actions.Execute(u"ListBoxCutAction"));
  EXPECT_EQ(list->Model().rowCount(), 0);
  EXPECT_FALSE(actions.Find(u"PopupListBoxAction")->isEnabled());
}

TEST_F(FormActionsTest, ThePopupListShowsTheCurrentEntryMidwayAndPlaysTheChosenOne) {
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  if (!list->isVisible()) {
    EXPECT_TRUE(form->Actions().Execute(u"ListPanelAction"));
  }
  ActionCatalogue& actions = form->Actions();
  EXPECT_FALSE(actions.Find(u"PopupListBoxAction")->isEnabled()) << "an empty list has no pop-up";
  PasteFiles(50, list);
  EXPECT_TRUE(actions.Find(u"PopupListBoxAction")->isEnabled());
  Select(list, {30});
  ASSERT_TRUE(actions.Execute(u"ListBoxOpenAction"));
  const auto* bar = form->findChild<StatusBarPanels*>();
  ASSERT_TRUE(test::WaitFor([bar] { return bar->PanelText(2) == QStringLiteral("31/50"); }, 10000))
      << bar->PanelText(2).toStdString();

  ASSERT_TRUE(actions.Execute(u"PopupListBoxAction"));
  TPopupListBox* popup = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<TPopupListBox*>(widget)) popup = found;
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->width(), 300);
  EXPECT_EQ(popup->RowCount(), 20);
  EXPECT_EQ(popup->currentIndex().row(), 30);
  EXPECT_EQ(popup->verticalScrollBar()->value(), 20) << "the current entry in the middle";
  EXPECT_TRUE(popup->RepeatSelect());
  EXPECT_FALSE(popup->MouseTracking());

  // The keys pressed in the window move it; Enter plays and hides it.
  Focus(list);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(popup->currentIndex().row(), 32);
  EXPECT_EQ(list->SelectedRows(), QList<int>{30}) << "the list box itself never saw the keys";
  Press(Qt::Key_Return);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(test::WaitFor([bar] { return bar->PanelText(2) == QStringLiteral("33/50"); }, 10000))
      << bar->PanelText(2).toStdString();
}

// Holding the right button opens the wheel list; the wheel steps it and
// nothing else, and the release plays the entry it stopped on.
TEST_F(FormActionsTest, TheWheelListOpensOnAHeldRightButtonAndPlaysWhereTheWheelLeftIt) {
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  if (!list->isVisible()) EXPECT_TRUE(form->Actions().Execute(u"ListPanelAction"));
  PasteFiles(50, list);
  Select(list, {30});
  ASSERT_TRUE(form->Actions().Execute(u"ListBoxOpenAction"));
  const auto* bar = form->findChild<StatusBarPanels*>();
  ASSERT_TRUE(test::WaitFor([bar] { return bar->PanelText(2) == QStringLiteral("31/50"); }, 10000));
  Record({"VolumeDownAction", "StandardMenuAction"});
  form->Actions().SetEnabled(form->Actions().Find(u"VolumeDownAction"), true);
  form->Actions().SetEnabled(form->Actions().Find(u"StandardMenuAction"), true);

  QWidget* display = form->findChildren<VideoDisplay*>().first();
  const QPointF at(20, 20);
  const auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, at, display->mapToGlobal(at), Qt::RightButton, held, Qt::NoModifier);
    QApplication::sendEvent(display, &event);
  };
  mouse(QEvent::MouseButtonPress, Qt::RightButton);
  TPopupListBox* popup = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<TPopupListBox*>(widget)) popup = found;
  ASSERT_TRUE(popup);
  ASSERT_TRUE(test::WaitFor([popup] { return popup->isVisible(); }, 10000)) << "the hold opens it";
  EXPECT_EQ(popup->RowCount(), 15);
  EXPECT_EQ(popup->width(), WheelListWidth(form->frameGeometry().width()));
  EXPECT_EQ(popup->currentIndex().row(), 30);
  EXPECT_LE(std::abs(popup->geometry().center().x() - form->frameGeometry().center().x()), 1) << "centred";

  for (int notch = 0; notch < 3; ++notch) {
    QWheelEvent wheel(at, display->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::RightButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(display, &wheel);
  }
  EXPECT_EQ(popup->currentIndex().row(), 33);
  EXPECT_EQ(popup->verticalScrollBar()->value(), 33 - 15 / 2) << "the selection in the middle";
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(test::WaitFor([bar] { return bar->PanelText(2) == QStringLiteral("34/50"); }, 10000))
      << bar->PanelText(2).toStdString();
  EXPECT_TRUE(ran.isEmpty()) << "the wheel and the release ran " << ran.join(u' ').toStdString();

  // With the list closed the gestures work again.
  mouse(QEvent::MouseButtonPress, Qt::RightButton);
  mouse(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(ran, QStringList{"StandardMenuAction"});
}

// The wheel over the play-mode panel steps the play mode.
TEST_F(FormActionsTest, TheWheelOverThePlayModePanelStepsThePlayMode) {
  ActionCatalogue& actions = form->Actions();
  ASSERT_TRUE(actions.Execute(u"PlayModeTrackAction"));
  QWidget* panel = form->findChild<QWidget*>(QStringLiteral("StatusPanel0"));
  ASSERT_TRUE(panel);
  const auto turn = [panel](int delta) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, panel->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel, &wheel);
  };
  turn(-120);
  EXPECT_TRUE(actions.Find(u"PlayModeTrackRepeatAction")->isChecked());
  turn(120);
  turn(120);
  EXPECT_TRUE(actions.Find(u"PlayModeRandomAction")->isChecked()) << "from the first mode back to the last";
}

// Resting on an item's text shows the track's own hint below the pointer;
// beside the text there is none.
TEST_F(FormActionsTest, TheListShowsTheTracksHintOverAnItemsText) {
  PlayListView* list = ListBox();
  ASSERT_TRUE(list);
  if (!list->isVisible()) {
    EXPECT_TRUE(form->Actions().Execute(u"ListPanelAction"));
  }
  PasteFiles(1, list);
  const auto rest = [list](const QPoint& at) {
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return list->ShownHint();
  };
  const QRect text = list->TextRect(0);
  ASSERT_TRUE(text.isValid());
  const QPoint onText = text.center();
  QLabel* hint = rest(onText);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->text().startsWith(QStringLiteral("名前: name00"))) << hint->text().toStdString();
  EXPECT_TRUE(hint->text().contains(QStringLiteral("\n場所: "))) << hint->text().toStdString();
  EXPECT_EQ(hint->pos(), list->viewport()->mapToGlobal(onText) + QPoint(0, 20));
  EXPECT_EQ(rest(QPoint(list->viewport()->width() - 3, onText.y())), nullptr);
}

// The list panel holds its button bar, the folder box and the list; the two
// bars come and go with their actions. The time panel beside the seek bar
// shows the remaining time and steps its mode with the wheel.
TEST_F(FormActionsTest, TheListBarsFollowTheirActionsAndTheTimePanelItsWheel) {
  ActionCatalogue& actions = form->Actions();
  auto* panel = form->findChild<ListPanel*>();
  ASSERT_TRUE(panel);
  if (!panel->isVisible()) ASSERT_TRUE(actions.Execute(u"ListPanelAction"));
  auto* subBox = form->findChild<QWidget*>(QStringLiteral("SubBox"));
  auto* buttons = form->findChild<QWidget*>(QStringLiteral("ListButtonBar"));
  ASSERT_TRUE(subBox && buttons);
  EXPECT_EQ(subBox->parentWidget(), panel);
  EXPECT_TRUE(subBox->isVisible());
  EXPECT_TRUE(buttons->isVisible());
  EXPECT_LT(subBox->y(), ListBox()->y()) << "the folder box is above the list";
  const struct {
    const char* Action;
    QWidget* Bar;
  } bars[] = {{"SubBoxAction", subBox}, {"ListButtonAction", buttons}};
  for (const auto& bar : bars) {
    QAction* action = actions.Find(QLatin1String(bar.Action));
    EXPECT_TRUE(action->isChecked()) << bar.Action;
    ASSERT_TRUE(actions.Execute(QLatin1String(bar.Action)));
    EXPECT_FALSE(bar.Bar->isVisible()) << bar.Action;
    EXPECT_FALSE(action->isChecked()) << bar.Action;
    ASSERT_TRUE(actions.Execute(QLatin1String(bar.Action)));
    EXPECT_TRUE(bar.Bar->isVisible()) << bar.Action;
  }

  auto* time = form->findChild<QLabel*>(QStringLiteral("SeekTimePanel"));
  ASSERT_TRUE(time);
  EXPECT_EQ(time->text(), QStringLiteral("00:00"));
  QWheelEvent wheel(QPointF(2, 2), time->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(time, &wheel);
  EXPECT_EQ(time->text(), QStringLiteral("00:00/00:00")) << "elapsed and length";
}

// The priority actions give every thread the code's nice value; the check
// moves only when it took effect (an ordinary user cannot lower nice again).
TEST_F(FormActionsTest, APriorityActionNicesEveryThreadAndIsCheckedOnlyWhenItTookEffect) {
  ActionCatalogue& actions = form->Actions();
  EXPECT_TRUE(actions.Find(u"PriorityNormalAction")->isChecked());
  const auto nices = [] {
    std::set<int> values;
    for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      values.insert(getpriority(PRIO_PROCESS, static_cast<id_t>(thread.toInt())));
    return values;
  };
  ASSERT_TRUE(actions.Execute(u"PriorityBelowNormalAction"));
  EXPECT_EQ(nices(), std::set<int>{10});
  EXPECT_TRUE(actions.Find(u"PriorityBelowNormalAction")->isChecked());
  ASSERT_TRUE(actions.Execute(u"PriorityNormalAction"));
  const bool lowered = getuid() == 0;
  EXPECT_EQ(nices(), std::set<int>{lowered ? 0 : 10});
  EXPECT_EQ(actions.Find(u"PriorityNormalAction")->isChecked(), lowered);
  EXPECT_EQ(actions.Find(u"PriorityBelowNormalAction")->isChecked(), !lowered);
}

}  // namespace
}  // namespace lorvo
