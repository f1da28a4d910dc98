// The main window's layout, state and dropped files over a real session,
// on the offscreen platform.
#include "app/ui/window_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QDropEvent>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QWheelEvent>
#include <QUrl>

#include "core/message_table.h"
#include "app/form_settings.h"
#include "app/session.h"
#include "app/ui/window_commands.h"
#include "app/ui/window_drop.h"
#include "playlist/address_text.h"
#include "playlist/play_list_model.h"
#include "app/ui/window_states.h"
#include "controls/osd_panel.h"
#include "engine/fake_backend.h"
#include "input/action_catalogue.h"
#include "playback/skip_messages.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "playlist/track_commands.h"
#include "settings/ini_file.h"
#include "support/quiet_session_ui.h"
#include "support/temp_folder.h"
#include "app/ui/client_area.h"
#include "app/ui/seek_time_panel.h"
#include "controls/track_bar_ex.h"
#include "controls/tool_band_area.h"
#include "settings/control_section.h"

namespace lorvo {
namespace {

using QuietUi = test::QuietSessionUi;

// A window laid out as the player's: the display and the list side by side.
class WindowFrameTest : public ::testing::Test {
 protected:
  // Builds a session over the temp folder and then assembles a window by hand. A ClientArea holds
  // the display, the list, a band area with the menu bar and the time panel, and a status bar,
  // each registered as a region. The WindowFrame wires these parts to the session. Its callbacks
  // record the display colour and each message's status text, and count foreground requests,
  // always answering true.
  void Make(const QStringList& arguments = {}) {
    StartupState startup;
    // All three folders are the temp folder, so the LorvoPlayer.ini a test writes is the one the
    // session loads and the one SavedFile reads back.
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder.Path();
    startup.Arguments = arguments;
    session = std::make_unique<Session>(startup, backend, ui, ui);
    session->Create();
    form = std::make_unique<QMainWindow>();
    // Every widget is parented, directly or through client, to form, so resetting form deletes
    // them all.
    client = new ClientArea(form.get());
    display = new QWidget(client);
    list = new QListWidget(client);
    osd = new OsdPanel(display);
    menuBar = new QMenuBar(client);
    menuBar->addMenu(QStringLiteral("ファイル"));
    bands = new ToolBandArea(client);
    // These band ids are the ones later tests compare with the saved CoolBarBandNID values.
    bands->AddBand(kMenuBandId, menuBar);
    seekBar = new TTrackBarEx(client);
    timePanel = new SeekTimePanel(*seekBar, client);
    bands->AddBand(kTimeBandId, timePanel);
    statusBar = new QStatusBar(client);
    client->SetRegion(Bar::Display, display);
    client->SetRegion(Bar::ListPanel, list);
    client->SetRegion(Bar::CoolBar, bands);
    client->SetRegion(Bar::StatusBar, statusBar);
    form->setCentralWidget(client);
    WindowLayoutParts parts{form.get(), client, bands, menuBar, statusBar, list, osd,
                            [this](const QColor& c) { displayColor = c; },
                            [this](const Message& m) { shown << m.Status; }};
    // The time panel is set on parts after the brace initialisation and before parts is moved into
    // the frame.
    parts.TimePanel = timePanel;
    frame = std::make_unique<WindowFrame>(std::move(parts), *session, true, [this] {
      ++foregrounds;
      return true;
    });
  }

  // A video of a minute the engine plays.
  QString Clip() {
    // The file holds a single byte. It is the fake backend's AddMedia entry that lets the engine
    // open it, with the given length, frame time and picture size.
    const QString clip = folder.Write("clip.avi", "x");
    backend.AddMedia(clip, {600000000, 0.04, QSize(160, 120)});
    return clip;
  }

  // The window goes before the session it wires.
  void Remove() {
    frame.reset();
    form.reset();
    session.reset();
  }
  void Remake(const QStringList& arguments = {}) {
    // Rebuilding after a Close makes the next Make read the ini that the Close wrote.
    Remove();
    Make(arguments);
  }

  void ShowAndStart() {
    // The window is shown before either FirstPaint, and the frame's runs before the session's. The
    // tests show that minimising and full screen apply only once the window is visible.
    form->show();
    frame->FirstPaint();
    session->FirstPaint(true);
  }

  IniFile SavedFile() {
    // A fresh load from disk sees only what the last Close wrote.
    IniFile ini;
    ini.Load(folder.File(QStringLiteral("LorvoPlayer.ini")));
    return ini;
  }

  test::TempFolder folder;
  FakeBackend backend;
  QuietUi ui;
  std::unique_ptr<Session> session;
  std::unique_ptr<QMainWindow> form;
  ClientArea* client = nullptr;
  ToolBandArea* bands = nullptr;
  QMenuBar* menuBar = nullptr;
  TTrackBarEx* seekBar = nullptr;
  SeekTimePanel* timePanel = nullptr;
  QStatusBar* statusBar = nullptr;
  QWidget* display = nullptr;
  QListWidget* list = nullptr;
  OsdPanel* osd = nullptr;
  std::unique_ptr<WindowFrame> frame;
  QColor displayColor;
  int foregrounds = 0;
  QStringList shown;  // the status texts of the messages
};

TEST_F(WindowFrameTest, StoredLayoutReachesTheWidgetsAndIsSavedBack) {
  // Besides position, size, colours and visibilities, the file stores values the window only
  // passes through, such as TimeMode and the band order.
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nStartPosition=1\r\nLeft=40\r\nTop=30\r\n"
               "Width=620\r\nHeight=410\r\nDisplayColor=255\r\nOsdColor=65280\r\nOsdFontSize=20\r\n"
               "OsdFontStyle=3\r\nMainMenuPanelVisible=1\r\nStatusBarVisible=0\r\nListPanelWidth=180\r\n"
               "ListPanelAlign=4\r\nListPanelVisible=1\r\nTitleBar=0\r\nTimeMode=4\r\nCoolBarBand0ID=2\r\n"
               "CoolBarBand1ID=0\r\nCoolBarBand2ID=1\r\nCoolBarBand3ID=3\r\nCoolBarBand4ID=4\r\n");
  Make();
  ShowAndStart();
  EXPECT_EQ(form->pos(), QPoint(40, 30));
  EXPECT_EQ(form->size(), QSize(620, 410));
  // DisplayColor 255 arrives as red and OsdColor 65280 as green, so red sits in the lowest byte
  // and green in the next.
  EXPECT_EQ(displayColor, QColor(255, 0, 0));
  EXPECT_EQ(osd->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_FALSE(statusBar->isVisible());
  EXPECT_TRUE(menuBar->isVisible());
  EXPECT_TRUE(list->isVisible());
  // ListPanelAlign=4 lays the list out to the right of the display.
  EXPECT_GT(list->x(), display->x());  // on the right
  EXPECT_EQ(list->width(), 180);
  // TitleBar=0 makes the window frameless.
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  // The menu bar stands in for the missing title bar with an exit button.
  const auto* exitPanel = menuBar->findChild<QToolButton*>(QStringLiteral("MainExitPanel"));
  ASSERT_TRUE(exitPanel);
  EXPECT_TRUE(exitPanel->isVisible());

  // The user moves the list to the left, shows the status bar and resizes
  // the window; closing writes what the window shows.
  ActionCatalogue& actions = session->Actions();
  EXPECT_TRUE(actions.Execute(QStringLiteral("AlignListPanelAction")));
  EXPECT_TRUE(actions.Execute(QStringLiteral("StatusBarAction")));
  EXPECT_LT(list->x(), display->x());
  EXPECT_TRUE(statusBar->isVisible());
  form->resize(700, 450);
  // Close is what writes the ini; nothing is read from disk before it.
  session->Close();

  const IniFile ini = SavedFile();
  const QString control = QStringLiteral("Control");
  // Only the size changed, so Left keeps 40 while Width and Height follow the resize to 700x450.
  EXPECT_EQ(ini.ReadInteger(control, u"Left", 0), 40);
  EXPECT_EQ(ini.ReadInteger(control, u"Width", 0), 700);
  EXPECT_EQ(ini.ReadInteger(control, u"Height", 0), 450);
  // After the list moves left, its side is saved as 3.
  EXPECT_EQ(ini.ReadInteger(control, u"ListPanelAlign", 0), 3);
  EXPECT_EQ(ini.ReadInteger(control, u"ListPanelWidth", 0), 180);
  EXPECT_TRUE(ini.ReadBool(control, u"StatusBarVisible", false));
  EXPECT_FALSE(ini.ReadBool(control, u"TitleBar", true));
  // What the window has no part for yet goes back as it was read.
  EXPECT_EQ(ini.ReadInteger(control, u"TimeMode", 0), 4);
  EXPECT_EQ(ini.ReadInteger(control, u"CoolBarBand0ID", 0), 2);
  EXPECT_EQ(ini.ReadInteger(control, u"OsdFontStyle", 0), 3);
  EXPECT_EQ(ini.ReadInteger(control, u"DisplayColor", 0), 255);
  // RestoreWindow is on by default: the state is kept too.
  EXPECT_EQ(ini.ReadInteger(u"Window", u"WindowState", -1), 0);
}

// With the controls hiding, the picture covers the window; the pointer at an
// edge brings that edge's bar in front, and away from it the picture again.
TEST_F(WindowFrameTest, HidingBarsLieUnderThePictureAndComeToThePointer) {
  Make();
  form->resize(640, 480);
  ShowAndStart();
  // A later child paints above its earlier siblings, so a higher index in the client's children
  // means in front.
  const auto above = [this](QWidget* a, QWidget* b) {
    return client->children().indexOf(a) > client->children().indexOf(b);
  };
  EXPECT_FALSE(display->geometry().intersects(statusBar->geometry()));
  ActionCatalogue& actions = session->Actions();
  ASSERT_TRUE(actions.Execute(QStringLiteral("FullDisplayAction")));
  EXPECT_TRUE(actions.Find(QStringLiteral("FullDisplayAction"))->isChecked());
  // In full display the picture takes the whole client rectangle while the bars stay visible
  // underneath it.
  EXPECT_EQ(display->geometry(), client->rect());
  EXPECT_TRUE(statusBar->isVisible()) << "a hidden bar keeps its place";
  EXPECT_TRUE(above(display, statusBar));

  // A point 2 px above the bottom edge brings the status bar in front; a point in the middle sends
  // it back under the picture.
  client->RevealAt(client->mapToGlobal(QPoint(300, client->height() - 2)));
  EXPECT_TRUE(above(statusBar, display));
  client->RevealAt(client->mapToGlobal(QPoint(300, 200)));
  EXPECT_TRUE(above(display, statusBar));

  // Off again, the bars take their room back; the setting is kept.
  ASSERT_TRUE(actions.Execute(QStringLiteral("FullDisplayAction")));
  EXPECT_FALSE(display->geometry().intersects(statusBar->geometry()));
  ASSERT_TRUE(actions.Execute(QStringLiteral("HideListPanelAction")));
  session->Close();
  // HideListPanelAction is saved as ListPanelHide, and FullDisplay is saved false because it was
  // turned off again.
  EXPECT_TRUE(SavedFile().ReadBool(QStringLiteral("Control"), u"ListPanelHide", false));
  EXPECT_FALSE(SavedFile().ReadBool(QStringLiteral("Control"), u"FullDisplay", true));
}

// The seek bar's ticks, the band frame and the menus' icons as stored; the
// time mode the wheel chose is saved.
TEST_F(WindowFrameTest, TheStoredLookReachesTheTimeBandTheBandFrameAndTheMenus) {
  // The tests check what these values give: TrackBarStyle=2 gives ticks once there is a selection,
  // BorderStyle=1 gives a 2 px edge, and MenuOwnerDraw=0 hides icons in the menus.
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nTimeMode=1\r\n"
                                  "TrackBarStyle=2\r\nBorderStyle=1\r\nMenuOwnerDraw=0\r\n");
  Make();
  ShowAndStart();
  QLabel& time = timePanel->TimeLabel();
  // In mode 1, 65000 ms of a 3720000 ms track shows as minutes and seconds.
  timePanel->ShowPosition(65000, 3720000);
  EXPECT_EQ(time.text(), QStringLiteral("01:05"));
  const int width = time.width();
  timePanel->ShowPosition(3600000, 3720000);
  EXPECT_EQ(time.text(), QStringLiteral("1:00:00"));
  // The label's width is set once for the track's longest time, 1:02:00 plus 6 px, so moving into
  // the hours does not resize it.
  EXPECT_EQ(time.width(), width) << "sized for the longest time of the track";
  EXPECT_GE(width, time.fontMetrics().horizontalAdvance(QStringLiteral("1:02:00")) + 6);

  // With style 2 the seek bar shows no ticks until a selection is shown.
  EXPECT_EQ(seekBar->tickPosition(), QSlider::NoTicks) << "no selection, no ticks";
  timePanel->ShowSelection(true);
  EXPECT_NE(seekBar->tickPosition(), QSlider::NoTicks);
  EXPECT_TRUE(QApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
  // A lowered edge all around: the bands stand inside it.
  EXPECT_EQ(menuBar->parentWidget()->x(), 2 + 8) << "edge and gripper";

  // Towards the user: one mode lower, round from 1 to 4.
  QWheelEvent wheel(QPointF(2, 2), time.mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&time, &wheel);
  EXPECT_EQ(timePanel->TimeMode(), 4);
  // Mode 4 shows the remaining time over the length: 3720000 - 3600000 = 120000 ms, which is
  // 02:00, over 1:02:00.
  EXPECT_EQ(time.text(), QStringLiteral("02:00/1:02:00"));
  session->Close();
  EXPECT_EQ(SavedFile().ReadInteger(QStringLiteral("Control"), u"TimeMode", -1), 4);

  // Hidden mode and the defaults: no time, icons in the menus, no band borders.
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nTimeMode=0\r\n");
  // Remake reads the rewritten file. With the defaults the icons come back and the menu band sits
  // at 8, after the gripper alone.
  Remake();
  ShowAndStart();
  EXPECT_FALSE(timePanel->TimeLabel().isVisible());
  EXPECT_FALSE(QApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
  EXPECT_EQ(menuBar->parentWidget()->x(), 8);
  session->Close();
}

// The menu band dragged by its gripper below the buttons: the order and
// every band's width are kept and the next start lays the bands out so.
TEST_F(WindowFrameTest, ADraggedBandIsStoredAndReadBackAtTheNextStart) {
  // Make does not create the button bar, so it has to be added again after each Make, before
  // ShowAndStart.
  const auto addButtons = [this] {
    auto* buttons = new QToolBar(form.get());
    buttons->setObjectName(QStringLiteral("ButtonBar"));
    buttons->addAction(QStringLiteral("x"));
    bands->AddBand(kButtonBandId, buttons, true);
  };
  Make();
  addButtons();
  ShowAndStart();
  ASSERT_EQ(bands->Bands().front().Id, kMenuBandId);
  // Mouse events are sent straight to the band area, in its own coordinates, with no real pointer
  // involved.
  const auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, bands->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(bands, &event);
  };
  // The gripper is at x 3, halfway down the menu bar.
  const QPoint gripper(3, menuBar->height() / 2);
  send(QEvent::MouseButtonPress, gripper, Qt::LeftButton);
  // Releasing below the band area's bottom edge puts the dragged band on a new row, after the
  // others.
  send(QEvent::MouseMove, QPoint(100, bands->height() + 5), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(100, bands->height() + 5), Qt::NoButton);
  ASSERT_EQ(bands->Bands().front().Id, kButtonBandId);
  EXPECT_GT(menuBar->parentWidget()->y(), 0) << "the menu bar is on the second row";
  session->Close();
  const IniFile ini = SavedFile();
  // The saved order is the buttons, then the time band, then the menu band; Break on band 2 marks
  // its new row.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Control"), u"CoolBarBand0ID", -1), kButtonBandId);
  // The time band shares the buttons' row; the menu band is last, on a row of its own.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Control"), u"CoolBarBand1ID", -1), kTimeBandId);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Control"), u"CoolBarBand2ID", -1), kMenuBandId);
  EXPECT_TRUE(ini.ReadBool(QStringLiteral("Control"), u"CoolBarBand2Break", false));
  EXPECT_GT(ini.ReadInteger(QStringLiteral("Control"), u"CoolBarBand2Width", 0), 0);

  // Without grippers nothing moves.
  Remake();
  addButtons();
  ShowAndStart();
  EXPECT_EQ(bands->Bands().front().Id, kButtonBandId) << "read back";
  // FixedCoolBarAction takes the grippers away, so the same drag leaves the order read back from
  // the file.
  ASSERT_TRUE(session->Actions().Execute(QStringLiteral("FixedCoolBarAction")));
  send(QEvent::MouseButtonPress, QPoint(3, 5), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(100, bands->height() + 5), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(100, bands->height() + 5), Qt::NoButton);
  EXPECT_EQ(bands->Bands().front().Id, kButtonBandId);
  session->Close();
}

TEST_F(WindowFrameTest, TheMenuBarShowsForTheMenuBandOrThePanelAndTheButtonBarForItsBand) {
  Make();
  auto* buttons = new QToolBar(form.get());
  buttons->setObjectName(QStringLiteral("ButtonBar"));
  bands->AddBand(kButtonBandId, buttons, true);
  ShowAndStart();
  // By default the menu panel is off but the menu band is on.
  EXPECT_TRUE(menuBar->isVisible());
  EXPECT_TRUE(buttons->isVisible());

  ActionCatalogue& actions = session->Actions();
  // MenuBarAction hides the menu band, and the menu panel (MainMenuBarAction) shows the menu bar
  // again while the band stays off.
  EXPECT_TRUE(actions.Execute(QStringLiteral("MenuBarAction")));
  EXPECT_FALSE(menuBar->isVisible());
  EXPECT_TRUE(actions.Execute(QStringLiteral("MainMenuBarAction")));
  EXPECT_TRUE(menuBar->isVisible());
  EXPECT_TRUE(actions.Execute(QStringLiteral("ButtonBarAction")));
  EXPECT_FALSE(buttons->isVisible());
  EXPECT_FALSE(actions.Find(QStringLiteral("ButtonBarAction"))->isChecked());
  session->Close();

  const IniFile ini = SavedFile();
  // Band 0 holds the menu bar and band 1 the button bar.
  EXPECT_FALSE(ini.ReadBool(u"Control", u"CoolBarBand0Visible", true));
  EXPECT_FALSE(ini.ReadBool(u"Control", u"CoolBarBand1Visible", true));
  EXPECT_TRUE(ini.ReadBool(u"Control", u"MainMenuPanelVisible", false));
}

TEST_F(WindowFrameTest, MaximisedAndFullScreenAreRestoredAndTheNormalRectangleSaved) {
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nLeft=20\r\nTop=10\r\nWidth=500\r\n"
               "Height=300\r\n\r\n[Window]\r\nWindowState=2\r\nFullScreen=1\r\n");
  // Make alone applies WindowState=2 (maximised) but holds full screen back until the window is
  // shown.
  Make();
  // Before the window is visible only the maximised state applies.
  EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_FALSE(form->windowState().testFlag(Qt::WindowFullScreen));
  ShowAndStart();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(session->Actions().Find(QStringLiteral("FullScreenAction"))->isChecked());
  session->Close();

  const IniFile ini = SavedFile();
  // The state and full screen are saved, and so is the normal rectangle from the file, not the
  // full screen geometry.
  EXPECT_EQ(ini.ReadInteger(u"Window", u"WindowState", -1), 2);
  EXPECT_TRUE(ini.ReadBool(u"Window", u"FullScreen", false));
  EXPECT_EQ(ini.ReadInteger(u"Control", u"Width", 0), 500);
  EXPECT_EQ(ini.ReadInteger(u"Control", u"Height", 0), 300);
  EXPECT_EQ(ini.ReadInteger(u"Control", u"Left", 0), 20);
}

TEST_F(WindowFrameTest, AMinimisedWindowComesBackMinimisedUnlessFilesWereGiven) {
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Window]\r\nWindowState=1\r\nFullScreen=0\r\n");
  // WindowState=1 is minimised, and it is applied only after the window is shown.
  Make();
  // Minimising waits until the window is visible.
  EXPECT_FALSE(form->windowState().testFlag(Qt::WindowMinimized));
  ShowAndStart();
  EXPECT_TRUE(form->isMinimized());
}

TEST_F(WindowFrameTest, FilesGivenAtStartKeepTheWindowStateButFullScreenFollows) {
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Window]\r\nWindowState=1\r\nFullScreen=1\r\n");
  // An absolute name begins with "/" and is still a file.
  Make({folder.Write("clip.avi", "x")});
  ShowAndStart();
  // With a file given, the stored minimised state is dropped while the stored full screen still
  // applies.
  EXPECT_FALSE(form->isMinimized());
  EXPECT_TRUE(form->isFullScreen());
}

TEST_F(WindowFrameTest, WithoutRestoreWindowTheStateIsNeitherReadNorWritten) {
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nRestoreWindow=0\r\n\r\n"
               "[Window]\r\nWindowState=2\r\nFullScreen=1\r\n");
  Make();
  ShowAndStart();
  // With RestoreWindow=0 neither the stored maximised nor the stored full screen state is applied.
  EXPECT_FALSE(form->isMaximized());
  EXPECT_FALSE(form->isFullScreen());
  // Maximising before Close would change WindowState if it were saved; the Window section instead
  // keeps FullScreen=1 as read.
  form->showMaximized();
  session->Close();
  // The stored section stays as it was.
  EXPECT_TRUE(SavedFile().ReadBool(u"Window", u"FullScreen", false));
  // The Control section is still written even though the window state is not.
  EXPECT_TRUE(SavedFile().HasSection(u"Control"));
}

TEST_F(WindowFrameTest, WindowStateActionsEnableWhatCanBeDone) {
  Make();
  ShowAndStart();
  ActionCatalogue& actions = session->Actions();
  const auto enabled = [&](const char* name) { return actions.Find(QLatin1String(name))->isEnabled(); };
  // Restore is disabled for a normal window, and Maximize disables itself once the window is
  // maximised.
  EXPECT_FALSE(enabled("RestoreAction"));
  EXPECT_TRUE(actions.Execute(QStringLiteral("MaximizeAction")));
  EXPECT_TRUE(form->isMaximized());
  EXPECT_TRUE(enabled("RestoreAction"));
  EXPECT_FALSE(enabled("MaximizeAction"));
  EXPECT_TRUE(actions.Execute(QStringLiteral("FullScreenAction")));
  EXPECT_TRUE(form->isFullScreen());
  // Restoring leaves full screen first.
  EXPECT_TRUE(actions.Execute(QStringLiteral("RestoreAction")));
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_FALSE(form->isMaximized());
  EXPECT_FALSE(enabled("RestoreAction"));
}

TEST_F(WindowFrameTest, TheViewTogglesAndFullScreenTellTheUser) {
  Make();
  ShowAndStart();
  ActionCatalogue& actions = session->Actions();
  // The cases run in order on one window, so each toggle starts from the state the one before it
  // left: StatusBarAction first hides, then shows.
  const struct {
    const char* action;
    const char* message;
  } cases[] = {
      {"StatusBarAction", "ステータスバー非表示"},   {"StatusBarAction", "ステータスバー表示"},
      {"MainMenuBarAction", "メインメニュー表示"},   {"ListPanelAction", "リストバー表示"},
      {"TitleBarAction", "タイトルバー非表示"},      {"MenuBarAction", "メニューバー非表示"},
      {"ButtonBarAction", "ボタンバー非表示"},       {"AlignListPanelAction", "リストバー右配置"},
      {"FullScreenAction", "フルスクリーン"},        {"FullScreenAction", "フルスクリーン解除"},
      {"StayOnTopAction", "常に手前に表示"},         {"StayOnTopAction", "常に手前に表示を解除"},
  };
  for (const auto& c : cases) {
    shown.clear();
    EXPECT_TRUE(actions.Execute(QLatin1String(c.action))) << c.action;
    EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)}) << c.action;
  }
  // Reading the stored state switches without a word.
  shown.clear();
  // The state is set directly, without an action, so that Close saves full screen; the next start
  // then restores it without a message.
  form->setWindowState(Qt::WindowFullScreen);
  session->Close();
  Remake();
  ShowAndStart();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u',').toStdString();
}

TEST_F(WindowFrameTest, StayOnTopIsKeptAndWithAutoStayOnTopFollowsPlaying) {
  // With StayOnTop=1 the hint is set and the action checked at start.
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nStayOnTop=1\r\n");
  Make();
  ShowAndStart();
  const QAction* stayOnTop = session->Actions().Find(u"StayOnTopAction");
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(stayOnTop->isChecked());
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(session->Actions().Execute(u"StayOnTopAction"));
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing window flags hides a Qt window, so the window showing again means the frame re-shows
  // it after the change.
  EXPECT_TRUE(form->isVisible());
  session->Close();
  EXPECT_FALSE(SavedFile().ReadBool(u"General", u"StayOnTop", true));

  Remove();
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nAutoStayOnTop=1\r\n");
  // With AutoStayOnTop and the clip as argument, the session starts playing, and playing turns
  // stay on top on.
  Make({Clip()});
  ShowAndStart();
  ASSERT_EQ(session->Player().State(), psPlaying);
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(session->Actions().Find(u"StayOnTopAction")->isChecked());
  EXPECT_TRUE(session->Actions().Execute(u"PauseAction"));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));  // paused: kept
  EXPECT_TRUE(session->Actions().Execute(u"StopAction"));
  // Stopping clears the hint, pausing keeps it, and playing again sets it back.
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(session->Actions().Execute(u"PlayAction"));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Closing while playing keeps it for the play state that comes back.
  session->Close();
  EXPECT_TRUE(SavedFile().ReadBool(u"General", u"StayOnTop", false));
}

TEST_F(WindowFrameTest, AMinimisedWindowComesBackWhenATrackIsReadyWithAutoRestore) {
  for (const bool autoRestore : {true, false}) {
    // RestorePlayList=0 starts each round with an empty list, and AutoRestore is written as 1 or
    // 0.
    folder.Write("LorvoPlayer.ini", QStringLiteral("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\n"
                                                   "AutoRestore=%1\r\nRestorePlayList=0\r\n")
                                        .arg(int(autoRestore))
                                        .toLatin1());
    Make();
    ShowAndStart();
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());
    EXPECT_TRUE(session->List().OpenTrackText(Clip()));
    // Opening a track restores the minimised window only when AutoRestore is on.
    EXPECT_EQ(form->isMinimized(), !autoRestore) << autoRestore;
    session->Close();
    // Each round is torn down so that the next Make reads the file written for it.
    Remove();
  }
}

TEST_F(WindowFrameTest, SnappingFollowsTheStoredSettingsAndTheyAreWrittenBack) {
  // Snap and SafeInner are read from General and, after being changed, written back there.
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nSnap=1\r\nSafeInner=0\r\n");
  Make();
  ShowAndStart();
  EXPECT_TRUE(session->Form().Snap.Value());
  EXPECT_FALSE(session->Form().SafeInner.Value());
  session->Form().Snap.Set(false);
  session->Form().SafeInner.Set(true);
  session->Close();
  EXPECT_FALSE(SavedFile().ReadBool(u"General", u"Snap", true));
  EXPECT_TRUE(SavedFile().ReadBool(u"General", u"SafeInner", false));
}

TEST_F(WindowFrameTest, ForegroundRestoresAMinimisedWindowLeavingFullScreenThenBringsItForward) {
  Make();
  ShowAndStart();
  ActionCatalogue& actions = session->Actions();
  // The action calls the frame's foreground callback once per run.
  EXPECT_TRUE(actions.Execute(QStringLiteral("ForegroundAction")));
  EXPECT_EQ(foregrounds, 1);
  EXPECT_EQ(form->windowState(), Qt::WindowNoState);

  // With both full screen and minimised set, the action clears both before bringing the window
  // forward.
  form->setWindowState(Qt::WindowFullScreen | Qt::WindowMinimized);
  ASSERT_TRUE(form->isMinimized());
  EXPECT_TRUE(actions.Execute(QStringLiteral("ForegroundAction")));
  EXPECT_EQ(foregrounds, 2);
  EXPECT_FALSE(form->isMinimized());
  EXPECT_FALSE(form->isFullScreen());
}

TEST_F(WindowFrameTest, DroppedFilesAreAddedOnTheListAndOpenedElsewhere) {
  Make();
  ShowAndStart();
  const QString a = folder.Write("a.avi", "x");
  const QString b = folder.Write("b.avi", "x");
  // The drop targets are the window, the list, a check that always allows, a factory for
  // TrackCommands over the session, and a foreground callback.
  WindowDrop drop(DropTargets{form.get(), list, [] { return true; },
                              [this] {
                                return TrackCommands(session->List(), session->Player(), folder.Path());
                              },
                              [this] { ++foregrounds; }});
  // Files dropped on the list's viewport are only added: nothing plays and no foreground is
  // requested.
  drop.Drop({a, b}, list->viewport());
  EXPECT_EQ(session->List().TrackCount(), 2);
  EXPECT_EQ(session->List().PlayIndex(), -1);  // nothing starts playing
  EXPECT_EQ(foregrounds, 0);

  // The same file dropped on the display is played, and the window is brought forward.
  drop.Drop({b}, display);
  EXPECT_EQ(foregrounds, 1);
  EXPECT_EQ(session->List().PlayFileName(), b);
}

TEST_F(WindowFrameTest, TheAddressImagesTextOpensOnTheVideoAndIsAddedOnTheList) {
  Make();
  ShowAndStart();
  const QString a = folder.Write("a.avi", "x");
  const QString b = folder.Write("b.avi", "x");
  WindowDrop drop(DropTargets{form.get(), list, [] { return true; },
                              [this] {
                                return TrackCommands(session->List(), session->Player(), folder.Path());
                              },
                              [this] { ++foregrounds; }});
  // Dragged as the address image drags it, dropped on the video.
  QMimeData data;
  // The address payload is the file name followed by " /p 2000", and the plain text carries the
  // name alone.
  data.setData(QLatin1String(kAddressMime), (b + QStringLiteral(" /p 2000")).toUtf8());
  data.setText(b);
  const QPoint onVideo = display->mapTo(form.get(), display->rect().center());
  QDragEnterEvent enter(onVideo, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent dropped(onVideo, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &dropped);
  EXPECT_EQ(session->List().PlayFileName(), b);
  // Both the frame's own callback and this drop's callback count into foregrounds, so 1 means a
  // single foreground request from either.
  EXPECT_EQ(foregrounds, 1);

  // DropAddress onto the list adds the file without changing what plays or asking for the
  // foreground.
  drop.DropAddress(a, list->viewport());
  EXPECT_EQ(session->List().FindTrack(a) >= 0, true);
  EXPECT_EQ(session->List().PlayFileName(), b) << "adding plays nothing";
  EXPECT_EQ(foregrounds, 1);
}

TEST_F(WindowFrameTest, AFileDroppedOnTheCoverIsOfferedAsTheCoverAlone) {
  Make();
  ShowAndStart();
  const QString a = folder.Write("a.avi", "x");
  const QString cover = folder.Write("cover.jpg", "x");
  WindowDrop drop(DropTargets{form.get(), list, [] { return true; },
                              [this] {
                                return TrackCommands(session->List(), session->Player(), folder.Path());
                              },
                              [this] { ++foregrounds; }});
  QStringList offered;
  const QPoint onCover(100, 100);
  // Only the exact point onCover counts as the cover; the cover callback records the file it is
  // offered.
  drop.SetAlbumArtTarget([onCover](const QPoint& at) { return at == onCover; },
                         [&offered](const QString& fileName) { offered << fileName; });
  // Of the two files dropped on the cover only cover.jpg is offered, and a.avi is neither offered
  // nor opened.
  drop.Drop({cover, a}, display, onCover);
  EXPECT_EQ(offered, QStringList{cover});
  EXPECT_EQ(session->List().TrackCount(), 0) << "nothing is opened";
  EXPECT_EQ(foregrounds, 0);

  // Away from the cover the same kind of drop opens and plays the file, and the cover callback is
  // not called.
  drop.Drop({a}, display, QPoint(5, 5));
  EXPECT_EQ(offered.size(), 1);
  EXPECT_EQ(session->List().PlayFileName(), a);
}

// Entries dragged out of the list play the list's focused entry when they
// land on the display, and are refused elsewhere in the window.
TEST_F(WindowFrameTest, ListEntriesDroppedOnTheDisplayPlayTheFocusedEntry) {
  Make();
  form->resize(600, 400);
  ShowAndStart();
  int played = 0;
  // Only the display accepts list entries, and each drop there calls the play callback once.
  frame->Drop().SetListEntriesTarget(display, [&played] { ++played; });
  QMimeData data;
  data.setData(PlayListModel::EntriesMimeType(), QByteArrayLiteral("/music/a.mp3"));
  const auto drop = [&](QWidget* over) {
    const QPoint at = over->mapTo(form.get(), over->rect().center());
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    // A refused drag enter ends the drop, which is how a refusal is told apart from an accepted
    // drop.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &dropped);
    return true;
  };
  ASSERT_TRUE(display->isVisible());
  EXPECT_TRUE(drop(display));
  EXPECT_EQ(played, 1);
  statusBar->show();
  // The status bar is not a target for list entries, so the drag is refused there and the play
  // callback is not called.
  EXPECT_FALSE(drop(statusBar));
  EXPECT_EQ(played, 1);
}

// Receives the addresses the help command hands to the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // These are the URLs the desktop services handler received, in order.
  QList<QUrl> urls;
 public slots:
  // setUrlHandler calls this by the slot name "Open", which needs Q_OBJECT and the moc include at
  // the end of the file.
  void Open(const QUrl& url) { urls << url; }
};

TEST_F(WindowFrameTest, SystemMenuLeadsWithTheMenuBarOrPlayWhenMinimisedAndHelpOpensTheHelpPage) {
  Make();
  ShowAndStart();
  ActionCatalogue& actions = session->Actions();
  // The commands work on the form, the session's actions and the frame's states, with the temp
  // folder as the program folder.
  WindowCommands commands(*form, actions, frame->States(), folder.Path());
  const auto firstAndEnabled = [&] {
    std::unique_ptr<QMenu> menu(commands.BuildSystemMenu());
    QStringList enabled;
    for (QAction* item : menu->actions())
      if (!item->isSeparator() && item->isEnabled()) enabled << item->text();
    // The menu is destroyed on return; the first action is kept for comparison, together with the
    // texts of the enabled items.
    return std::make_pair(menu->actions().first(), enabled);
  };
  auto [first, enabled] = firstAndEnabled();
  EXPECT_EQ(first, actions.Find(QStringLiteral("MainMenuBarAction")));
  EXPECT_FALSE(enabled.contains(QStringLiteral("元のサイズに戻す(&R)")));
  EXPECT_TRUE(enabled.contains(QStringLiteral("移動(&M)")));

  form->showMinimized();
  std::tie(first, enabled) = firstAndEnabled();
  // When the window is minimised, play or pause leads the menu; restore is enabled and minimise
  // and move are not.
  EXPECT_EQ(first, actions.Find(QStringLiteral("PlayOrPauseAction")));
  EXPECT_TRUE(enabled.contains(QStringLiteral("元のサイズに戻す(&R)")));
  EXPECT_FALSE(enabled.contains(QStringLiteral("最小化(&N)")));
  EXPECT_FALSE(enabled.contains(QStringLiteral("移動(&M)")));

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
  EXPECT_TRUE(actions.Execute(QStringLiteral("HelpAction")));
  // The handler is removed right after the action, before catcher goes out of scope.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 1);
  // Help opens help/index.html under the program folder as a local file URL.
  EXPECT_EQ(catcher.urls.first().toLocalFile(), folder.File(QStringLiteral("help/index.html")));
}

}  // namespace
}  // namespace lorvo

#include "window_frame_test.moc"
