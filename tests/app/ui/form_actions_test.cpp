// The composed main window on the offscreen platform, wired as the running
// program wires it: which actions some feature runs, and the keys of the
// controls' context menus.
#include "app/ui/player_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QSet>
#include <QSplitter>
#include <QTimer>

#include "app/ui/number_forms.h"
#include "controls/up_down_edit.h"
#include "app/ui/status_bar_panels.h"
#include "controls/osd_panel.h"
#include "input/action_catalogue.h"
#include "platform/instance_channel.h"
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
constexpr char kMouseAndTray[] = "mouse and tray: the wheel list (issue 20)";
constexpr char kFurniture[] = "the window's furniture: tool bands, list bars, automatic hiding and focus (issue 21)";
constexpr char kDesktop[] = "the player in the desktop: external tools, power and session actions, priority (issue 22)";
constexpr char kSettingsFiles[] = "skins and settings files: import and export of the settings (issue 23)";
constexpr char kOptions[] = "the options dialog (issue 24)";
constexpr char kUpdatePage[] = "the update page: the program has no address to open yet";

// The actions no feature runs yet. This table only shrinks: an action that
// gains a handler must leave it.
constexpr Awaited kAwaited[] = {
    {"PopupListBoxAction", kPlayListWindow},
    {"ListBoxCutAction", kPlayListWindow},
    {"ListBoxClipAction", kPlayListWindow},
    {"ListBoxDeleteAction", kPlayListWindow},
    {"ListBoxChangeCaptionAction", kPlayListWindow},
    {"ListBoxClearInfoAction", kPlayListWindow},
    {"ListBoxChangeFileAction", kPlayListWindow},
    {"ListBoxRecycleFileAction", kPlayListWindow},
    {"ListBoxCopyFileAction", kPlayListWindow},
    {"ListBoxPropertyFileAction", kPlayListWindow},
    {"WheelListBoxAction", kMouseAndTray},
    {"AddressBarAction", kFurniture},
    {"TimeBarAction", kFurniture},
    {"SoundBarAction", kFurniture},
    {"ListButtonAction", kFurniture},
    {"SubBoxAction", kFurniture},
    {"FocusDisplayAction", kFurniture},
    {"FocusListBoxAction", kFurniture},
    {"AlignCoolBarAction", kFurniture},
    {"HideListPanelAction", kFurniture},
    {"HideCoolBarAction", kFurniture},
    {"FixedCoolBarAction", kFurniture},
    {"FullDisplayAction", kFurniture},
    {"ShutdownAction", kDesktop},
    {"HibernateAction", kDesktop},
    {"StandbyAction", kDesktop},
    {"LogoffAction", kDesktop},
    {"CompModeChangeAction", kDesktop},
    {"CompModeNoneAction", kDesktop},
    {"CompModeExitAction", kDesktop},
    {"CompModeShutdownAction", kDesktop},
    {"CompModeHibernateAction", kDesktop},
    {"CompModeStandbyAction", kDesktop},
    {"CompModeLogoffAction", kDesktop},
    {"PriorityIdleAction", kDesktop},
    {"PriorityBelowNormalAction", kDesktop},
    {"PriorityNormalAction", kDesktop},
    {"PriorityAboveNomalAction", kDesktop},
    {"PriorityHighAction", kDesktop},
    {"PriorityRealAction", kDesktop},
    {"ToolAddAction", kDesktop},
    {"ToolClearAction", kDesktop},
    {"Tool0Action", kDesktop},
    {"Tool1Action", kDesktop},
    {"Tool2Action", kDesktop},
    {"Tool3Action", kDesktop},
    {"Tool4Action", kDesktop},
    {"Tool5Action", kDesktop},
    {"Tool6Action", kDesktop},
    {"Tool7Action", kDesktop},
    {"Tool8Action", kDesktop},
    {"Tool9Action", kDesktop},
    {"LoadConfigAction", kSettingsFiles},
    {"SaveConfigAction", kSettingsFiles},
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

  // The play list's view: the list widget beside the display.
  QListWidget* ListBox() const {
    for (QListWidget* list : form->findChildren<QListWidget*>())
      if (qobject_cast<QSplitter*>(list->parentWidget())) return list;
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
  QListWidget* list = ListBox();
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

// The search dialog answered as a person would, over the window's own list.
TEST_F(FormActionsTest, TheSearchDialogSelectsThenExtractsTheMatches) {
  QStringList names;
  for (const char* name : {"red one.mp3", "blue.mp3", "red two.mp3"}) names << folder.Write(name, "x");
  QGuiApplication::clipboard()->setText(names.join(u'\n'));
  ActionCatalogue& actions = form->Actions();
  ASSERT_TRUE(actions.Execute(u"ListBoxPasteAction"));
  QListWidget* list = ListBox();
  ASSERT_TRUE(list);
  ASSERT_TRUE(test::WaitFor([list] { return list->count() == 3; }, 10000));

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
  QList<int> rows;
  for (const QListWidgetItem* item : list->selectedItems()) rows << list->row(item);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (QList<int>{0, 2}));
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("検索: 2個見つかりました"));

  answer("RED", 2);  // extract, case folded
  ASSERT_TRUE(actions.Execute(u"SearchAction"));
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("抽出: 2個見つかりました"));
  EXPECT_EQ(form->ModalDepth(), 0);
}

}  // namespace
}  // namespace lorvo
