/*
 * Builds and wires the player's main window. The constructor creates the engine backend, the
 * session and the message layer, lays out the client area, then wires actions, player signals,
 * status bar, tray, bar dragging, frame, picture and process end in that order. Later steps use
 * what earlier ones made: the menus exist before any context menu is attached, and the key filter
 * exists before the address bar gets it. Work that needs the window on screen waits for the first
 * show and then runs from the event loop. Closing shuts the session down and quits the
 * application.
 */
#include "app/ui/player_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/messages.h"
#include "app/form_settings.h"
#include "app/media_service.h"
#include "app/session.h"
#include "controls/osd_panel.h"
#include "controls/track_bar_ex.h"
#include "engine/filter_graph.h"
#include "engine/gst_backend.h"
#include "engine/position_text.h"
#include "engine/status_text.h"
#include "engine/ui/video_display.h"
#include "app/ui/bar_drag_mover.h"
#include "app/ui/client_area.h"
#include "app/ui/focus_regions.h"
#include "controls/tool_band_area.h"
#include "settings/control_section.h"
#include "app/ui/menus/main_menus.h"
#include "app/ui/status_bar_panels.h"
#include "app/ui/status_bar_wiring.h"
#include "app/ui/window_frame.h"
#include "app/ui/window_states.h"
#include "app/ui/list_box_actions.h"
#include "app/ui/list_search_window.h"
#include "app/ui/address_bar_window.h"
#include "app/ui/list_menu_wiring.h"
#include "app/ui/gesture_window.h"
#include "app/ui/wheel_list.h"
#include "app/ui/list_action_window.h"
#include "app/ui/window_ports.h"
#include "app/ui/config_window.h"
#include "app/ui/power_window.h"
#include "app/ui/skin_window.h"
#include "tools/tool_menu.h"
#include "app/ui/tool_window.h"
#include "app/ui/tray_window.h"
#include "app/ui/seek_bar_menu.h"
#include "app/ui/seek_time_panel.h"
#include "app/ui/list_panel.h"
#include "app/ui/color_form.h"
#include "app/ui/time_form.h"
#include "app/ui/clipboard_actions.h"
#include "app/ui/image_window.h"
#include "app/ui/sound_dialogs.h"
#include "app/ui/volume_bar.h"
#include "app/ui/button_bar.h"
#include "app/ui/property_window.h"
#include "input/action_catalogue.h"
#include "input/action_images.h"
#include "input/action_pictures.h"
#include "input/media_keys.h"
#include "input/mpris_service.h"
#include "input/ui/shortcut_key_filter.h"
#include "playback/seek_bar_control.h"
#include "playback/seek_marks.h"
#include "playback/hold_to_seek.h"
#include "playback/stream_actions.h"
#include "platform/instance_channel.h"
#include "playback/player.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/ui/play_list_popup.h"
#include "playlist/ui/play_list_view.h"
#include "app/ui/list_view_wiring.h"

// Each category logs only warnings unless debug output is turned on for it, for example through
// QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcPlayList, "lorvo.playlist", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayer, "lorvo.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "lorvo.window", QtWarningMsg)

namespace lorvo {

// firstInstance_ is true exactly when a server was handed in. The ports get ForceForeground as
// their way to raise the window.
TPlayerForm::TPlayerForm(StartupState startup, std::unique_ptr<InstanceServer> server)
    : firstInstance_(server != nullptr), ports_(std::make_unique<WindowPorts>(*this, [this] { return ForceForeground(); })), server_(std::move(server)) {
  setObjectName(QStringLiteral("TPlayerForm"));
  setWindowTitle(QApplication::applicationDisplayName());
  resize(800, 560);

  backend_ = std::make_unique<GstBackend>();
  // A start with something to open loads the engine's plugins beside building
  // the window; an idle start leaves them unloaded until a file comes.
  if (!startup.Arguments.isEmpty()) backend_->PreloadPlugins();
  // The ports object fills two of the session's arguments.
  session_ = std::make_unique<Session>(std::move(startup), *backend_, *ports_, *ports_);
  actions_ = &session_->Actions();
  messages_ = std::make_unique<Messages>(*ports_, *ports_);
  // BuildLayout needs messages_ for the OSD's click and must run before Attach, which takes the
  // status bar and OSD it creates.
  BuildLayout();
  ports_->Attach({*session_, *messages_, *statusBar_, *osd_});
  session_->Graph().SetDisplayControl(display_);
  session_->Create();
  WireActions();
  WirePlayer();
  // The status wiring needs the pop-up list from BuildLayout. The tray asks it for the position
  // text whenever it needs that text.
  statusWiring_ = new StatusBarWiring(*session_, *statusBar_, *ports_, *popupList_, this);
  ports_->AttachTray(*new TrayWindow(*session_, *this, [this] { return statusWiring_->PositionText(); }));
  WireBarDragging();
  WireWindowFrame();
  WirePicture();
  WireProcessEnd();
  // Only the first instance has a server, so only it answers hand-offs.
  if (server_) server_->SetHandler([this](const HandOffMessage& message) { return ReceiveHandOff(message); });
}

TPlayerForm::~TPlayerForm() {
  // The engine's display goes before the engine does.
  if (session_) session_->Graph().SetDisplayControl(nullptr);
}

void TPlayerForm::BuildLayout() {
  client_ = new ClientArea(this);
  setCentralWidget(client_);
  display_ = new VideoDisplay(client_);
  display_->setMinimumSize(160, 120);
  osd_ = new OsdPanel(display_);
  // A click on the OSD hides it.
  connect(osd_, &OsdPanel::Clicked, messages_.get(), &Messages::HideOsd);
  listBox_ = new PlayListView(session_->List(), client_);
  listPanel_ = new ListPanel(*actions_, *listBox_, client_);
  // The pop-up list is given the view's delegate, so both draw rows through the same delegate.
  popupList_ = new PlayListPopup(session_->List(), listBox_->Delegate(), this);

  menuBar_ = new QMenuBar(client_);
  seekBar_ = new TTrackBarEx(client_);
  seekBar_->SetProfile(kSeekBarProfile);
  // The seek bar stays disabled until LengthChanged reports a length above zero.
  seekBar_->setEnabled(false);
  bands_ = new ToolBandArea(client_);
  // The menu bar is placed in a tool band of the client area, not in QMainWindow's own menu bar
  // slot.
  bands_->AddBand(kMenuBandId, menuBar_);
  timePanel_ = new SeekTimePanel(*seekBar_, client_);
  bands_->AddBand(kTimeBandId, timePanel_);

  statusBar_ = new StatusBarPanels(client_);
  client_->SetRegion(Bar::Display, display_);
  client_->SetRegion(Bar::ListPanel, listPanel_);
  client_->SetRegion(Bar::CoolBar, bands_);
  client_->SetRegion(Bar::StatusBar, statusBar_);
  client_->PopupShown = [this] { return popupList_->Shown(); };
}

void TPlayerForm::WireActions() {
  actions_->SetCloseFunction([this] { close(); });
  // The menus are built before every part below that attaches a context menu, fills a place or
  // finds a menu by name.
  menus_ = new MainMenus(*actions_, this);
  menus_->BuildMenuBar(menuBar_);
  menus_->SetFiller(MenuPlace::Tools, &session_->ToolMenuFiller());
  menus_->InstallPopupHandlers([this] { ForceForeground(); });
  // Each control's context menu; while the control has the focus, the keys of
  // its items come before the window's.
  const std::pair<QWidget*, const char*> contextMenus[] = {
      {display_, "DisplayMenu"}, {listBox_, "ListBoxMenu"}, {seekBar_, "SeekBarMenu"}};
  // The display's mouse belongs to the gestures, which open its menus.
  for (const auto& [control, menu] : contextMenus)
    if (control != display_) menus_->AttachContextMenu(control, QLatin1String(menu));
  auto* gestures = new GestureWindow(*session_, *this, *display_, *messages_, *statusBar_);
  new WheelList(*this, *actions_, *popupList_, gestures->Reactor());
  menus_->AttachContextMenu(&timePanel_->TimeLabel(), QStringLiteral("SeekTimeMenu"));
  // The seek bar's menu reads the play length through a function, so it gets the length at the
  // time it is used.
  WireSeekBarMenu(*menus_, *seekBar_, session_->SeekBar(), session_->Selection(),
                  [this] { return session_->Player().PlayLength(); });
  new ListMenuWiring(*session_, *menus_, *ports_, *this, *listBox_);
  new ListActionWindow(*session_, *ports_, *this, *listBox_);
  new ListBoxActions(*actions_, session_->List(), *listBox_, *popupList_, this);
  auto* search = new ListSearchWindow(
      *session_, *listBox_, [this](const Message& message) { messages_->Show(message); },
      [this](const QString& text) { return ports_->Confirm(text); }, *this);
  // The search can bring the list panel into view.
  search->SetRevealList([this] { client_->Reveal(Bar::ListPanel); });
  auto* focus = new FocusRegions(*actions_, *client_, *display_, *listBox_, this);
  client_->SetTabStops = [focus](const TabStops& stops) { focus->ApplyTabStops(stops); };

  ShortcutWindow window;
  window.FullScreen = [this] { return isFullScreen(); };
  window.LeaveFullScreen = [this] { frame_->States().SetFullScreen(false); };
  // The menu bars count as hidden only when the menu bar is hidden and the window is frameless.
  window.MenuBarsHidden = [this] { return !menuBar_->isVisible() && windowFlags().testFlag(Qt::FramelessWindowHint); };
  // The all-items menu opens at the top-left corner of the client area.
  window.OpenAllMenu = [this] { menus_->Popup("AllMenu", centralWidget()->mapToGlobal(QPoint())); };
  // The multimedia key setting is read on each call, so a changed setting takes effect without
  // rewiring.
  window.MultiMediaKey = [&form = session_->Form()] { return form.MultiMediaKey.Value(); };
  keys_ = new ShortcutKeyFilter(*actions_, this, std::move(window), this);
  // The display's menu is registered with the key filter too, even though no context menu is
  // attached to the display.
  for (const auto& [control, menu] : contextMenus) keys_->SetContextMenu(control, menus_->Menu(QLatin1String(menu)));
  WireMediaService();

  images_ = std::make_unique<ActionImages>();
  // The images go onto the actions before the button bar and the state pictures use them.
  images_->ApplyTo(*actions_);
  auto* hold = new HoldToSeek(*actions_, session_->Seek(), this);
  // The button bar finds menus by name through MainMenus.
  buttonBar_ = new TButtonBar(*actions_, *hold, *images_, [this](const QString& menu) { return menus_->Menu(menu); },
                              this);
  buttonBar_->Rebuild();
  menus_->AttachContextMenu(buttonBar_, QStringLiteral("ButtonBarMenu"));
  bands_->AddBand(kButtonBandId, buttonBar_, true);
  WireStatePictures();
  auto* volume = new TTrackBarEx(this);
  volume->setFixedWidth(120);
  bands_->AddBand(kVolumeBandId, volume);
  new VolumeBar(*volume, session_->Sound(), this);
  menus_->AttachContextMenu(volume, QStringLiteral("SoundBarMenu"));
  new AddressBarWindow(*session_, *ports_, *menus_, *keys_, search->Search(), search->Actions(),
                       [this](const Message& message) { messages_->Show(message); }, *bands_, *listPanel_,
                       *this);
  // The address and sub boxes are looked up by object name once the address bar window exists; a
  // missing box gives nullptr.
  focus->SetBoxes(findChild<QWidget*>(QStringLiteral("AddressBox")), findChild<QWidget*>(QStringLiteral("SubBox")));
  tools_ = new ToolWindow(*this, *session_, *ports_, *menus_, *listBox_, this);
  new PowerWindow(*this, *session_, *ports_, this);
  // After a settings change, the tool menu is refreshed and the buttons are read again.
  auto* config = new ConfigWindow(*this, *session_, *messages_, *menus_, [this] {
    tools_->Refresh();
    buttonBar_->Content().Read(session_->Buttons());
  }, this);
  skins_ = new SkinWindow(
      *this, *session_, *messages_, *menus_, *images_,
      [this] { return std::max(0, StatePictureIndex(session_->Player().State())); },
      [config](const IniFile& settings) { config->ApplyStyle(settings); }, this);
}

// The window icon shows the player's state; the play-or-pause button shows
// what a click would do.
void TPlayerForm::WireStatePictures() {
  // The window starts with the idle picture.
  setWindowIcon(images_->StatePicture(StatePictureIndex(psIdle)));
  connect(&session_->Player(), &Player::StateChanged, this, [this](uint8_t state, uint8_t) {
    const int picture = StatePictureIndex(state);
    // A negative index means the state has no picture, so the icon stays as it was.
    if (picture >= 0) setWindowIcon(images_->StatePicture(picture));
    // The play-or-pause button shows pause while playing and play when stopped or paused; any
    // other state leaves it unchanged.
    if (state == psStopped || state == psPaused || state == psPlaying)
      if (QAction* action = actions_->Find(u"PlayOrPauseAction"))
        action->setIcon(images_->Icon(ActionImageIndex(state == psPlaying ? u"PauseAction" : u"PlayAction")));
  });
}

void TPlayerForm::WireBarDragging() {
  auto* mover = new BarDragMover(
      *this,
      [this] {
        BarDragState state;
        state.TitleBarShown = !windowFlags().testFlag(Qt::FramelessWindowHint);
        state.ControlForm = session_->Form().ControlForm.Value();
        // A minimized or maximized window does not count as normal.
        state.NormalState = !isMinimized() && !isMaximized();
        state.FullScreen = isFullScreen();
        state.PopupListShown = statusWiring_->PopupListShown();
        return state;
      },
      [this] { actions_->Execute(QStringLiteral("ResizeFormAction")); }, this);
  mover->Watch(menuBar_);
  // findChildren sees only the tool bars that exist now, so a bar added later is not watched.
  for (QToolBar* bar : findChildren<QToolBar*>()) mover->Watch(bar);
}

void TPlayerForm::WireMediaService() {
  // Desktop media keys and player widgets reach the player over MPRIS.
  mpris_ = StartMediaService(*session_, QDBusConnection::sessionBus(), this);
}

void TPlayerForm::WirePlayer() {
  Player& player = session_->Player();
  PlayList& list = session_->List();
  connect(&list, &PlayList::ListViewRebuild, this, &TPlayerForm::ShowPlayList);
  WireListView(*listBox_, list, player, *actions_);

  connect(&player, &Player::StateChanged, this, [this, &player, &list](uint8_t state, uint8_t) {
    // Opening logs the file name, then every state change logs the state and the position.
    if (state == psOpening) qCDebug(lcPlayer).noquote() << "opening:" << list.PlayFileName();
    qCDebug(lcPlayer).noquote() << "state:" << state << "position:" << player.Position();
    messages_->ShowStateMessage(state);
  });
  connect(&player, &Player::LengthChanged, this, [this](int32_t length) {
    seekBar_->setEnabled(length > 0);
    // Without a length, the seek bar is also set back to 0.
    if (length <= 0) seekBar_->setValue(0);
    timePanel_->ShowPosition(session_->Player().Position(), length);
  });
  connect(&player, &Player::PositionChanged, this, [this, &player](int32_t ms) {
    // The milliseconds are put on the bar's scale using the current play length.
    seekBar_->setValue(SeekBarValue(ms, player.PlayLength()));
    timePanel_->ShowPosition(ms, player.PlayLength());
  });
  // The seek bar draws the selection on its own scale.
  connect(&player, &Player::SelectionChanged, this, [this, &player](int32_t start, int32_t end) {
    seekBar_->SetSelStart(SeekBarValue(start, player.PlayLength()));
    seekBar_->SetSelEnd(SeekBarValue(end, player.PlayLength()));
    // The range is shown only when the end lies after the start; equal ends hide it.
    seekBar_->SetShowSelRange(end > start);
    timePanel_->ShowSelection(end > start);
  });
  connect(&player, &Player::TitleChanged, this, &TPlayerForm::ShowTitle);
  connect(&player, &Player::ErrorShown, this, [this](int32_t result) {
    // The code is logged as unsigned hex, so a negative result shows its 32-bit pattern: -1
    // appears as ffffffff.
    qCDebug(lcPlayer).noquote() << "error:" << QString::number(quint32(result), 16);
    messages_->ShowMessage(DisplayedStateText(psError, result));
  });
  connect(&player, &Player::BusyChanged, this, [](bool busy) {
    // Each true pushes a wait cursor and each false pops one, so busy changes must come in pairs.
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  });
  new SeekMarks(*actions_, player, session_->Position(),
                {[this](const QString& question) { return ports_->AskWarning(question); },
                 [this](const Message& message) { messages_->Show(message); }},
                this);
  new PositionDialog(*this, *actions_, player, session_->Position(), session_->Seek());
  new ColorDialog(*this, *actions_, session_->Colors(), [this](const QString& question) { return ports_->Confirm(question); });
  new ClipboardActions(*actions_, player, list, [this](const Message& message) { messages_->Show(message); }, this);
  new ImageWindow(*this, *session_, *ports_, *messages_, this);
  new SoundDialogs(*this, *actions_, session_->Sound(), session_->Graph(), this);
  auto* streams = new StreamActions(*actions_, player, session_->Graph(),
                                    [this](const Message& message) { messages_->Show(message); }, this);
  menus_->SetFiller(MenuPlace::Streams, streams);
  new PropertyWindow(*this, *session_, *menus_, this);
  SeekBarControl& bar = session_->SeekBar();
  // Line steps go to StepKey with their direction, and every other scroll code passes on as a
  // number with the value.
  connect(seekBar_, &TTrackBarEx::OnScroll, this, [&bar](TTrackScrollCode code, int value) {
    if (code == tsLineUp || code == tsLineDown)
      bar.StepKey(code == tsLineUp);
    else
      bar.OnScroll(static_cast<int>(code), value);
  });
}

void TPlayerForm::StartRegistrationRun() {
  session_->RunRegistration();
  // The action gate is opened before ExitAction is executed.
  actions_->SetGateOpen(true);
  actions_->Execute(QStringLiteral("ExitAction"));
}

void TPlayerForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show starts the deferred work.
  if (initialised_) return;
  initialised_ = true;
  // After the first paint, so the window is on screen while tracks load.
  QTimer::singleShot(0, this, &TPlayerForm::DeferredInitialisation);
}

void TPlayerForm::DeferredInitialisation() {
  // The OSD mode follows the setting from now on.
  session_->Form().OsdMode.Follow([this](uint8_t mode) { messages_->SetOsdMode(mode); });
  messages_->SetMessagesOn(true);
  // Panel 0 shows the player's state until the first message.
  messages_->SetStatusText(ports_->StateText(session_->Player().State()), 0);
  frame_->FirstPaint();
  qCDebug(lcWindow) << "seek bar:" << QRect(seekBar_->mapToGlobal(QPoint()), seekBar_->size());
  session_->FirstPaint(firstInstance_);
  tools_->Refresh();
  skins_->LoadAtFirstPaint();
  buttonBar_->Content().Read(session_->Buttons());
  // The large-button choice comes from the frame's control settings after the buttons are read.
  buttonBar_->SetLargeButton(frame_->Control().LargeButton);
  // Once the rebuilt bar is laid out: where it and its buttons lie in the window.
  QTimer::singleShot(0, this, [this] {
    qCDebug(lcWindow) << "button bar:" << QRect(buttonBar_->mapTo(this, QPoint()), buttonBar_->size());
    for (const TActionButton* button : buttonBar_->findChildren<TActionButton*>())
      qCDebug(lcWindow).noquote() << "button" << button->defaultAction()->objectName()
                                  << QRect(button->mapTo(this, QPoint()), button->size());
  });
  // The server is marked ready last, after all the first-paint work.
  if (server_) server_->SetReady(true);
}

void TPlayerForm::closeEvent(QCloseEvent* event) {
  // Shutdown runs before the base close handling and before quit.
  Shutdown();
  QMainWindow::closeEvent(event);
  // The program runs until its main window closes, shown or not (a
  // registration-only run is never shown).
  QCoreApplication::quit();
}

bool TPlayerForm::Ready() const { return session_->Ready(); }

int TPlayerForm::ModalDepth() const { return actions_->Modal().Depth(); }

bool TPlayerForm::ReceiveHandOff(const HandOffMessage& message) {
  // A close is on its way: the sender becomes the next player instead.
  if (actions_->QuitTimer().isActive() || endTimer_->isActive()) return false;
  // While a modal dialog is open, the message is answered as handled but ignored.
  if (ModalDepth() > 0) return true;
  const bool controlDown = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
  // Holding Control changes how the command line is read into tokens. No tokens means nothing to
  // do, still answered as handled.
  const auto tokens = HandOffTokens(message.CommandLine, controlDown);
  if (!tokens) return true;
  // The token is set only while HandOff runs, so ForceForeground can use it if the window is
  // raised during the hand-off.
  activationToken_ = message.ActivationToken;
  session_->HandOff(*tokens, message.WorkingFolder);
  activationToken_.clear();
  return true;
}

bool TPlayerForm::ForceForeground() {
  if (isActiveWindow()) return true;
  // The sender's activation token lets the desktop raise this window.
  if (!activationToken_.isEmpty()) {
    // Both variables are set, so the desktop can find the token under either name.
    qputenv("XDG_ACTIVATION_TOKEN", activationToken_.toUtf8());
    qputenv("DESKTOP_STARTUP_ID", activationToken_.toUtf8());
  }
  // show() is skipped for a minimized window. The result tells whether the window did become
  // active.
  if (!isMinimized()) show();
  raise();
  activateWindow();
  return isActiveWindow();
}

void TPlayerForm::ShowPlayList() {
  const PlayList& list = session_->List();
  qCDebug(lcPlayList).noquote() << "entries:" << list.TrackCount();
  if (listBox_->isVisible()) {
    // Where the rows are in the window: x, y, width, height, row height.
    const QPoint at = listBox_->viewport()->mapTo(this, QPoint());
    qCDebug(lcPlayList).noquote() << QStringLiteral("list rows: %1 %2 %3 %4 %5")
                                         .arg(at.x()).arg(at.y()).arg(listBox_->viewport()->width())
                                         .arg(listBox_->viewport()->height()).arg(listBox_->sizeHintForRow(0));
  }
  // The entries are walked only when debug output is on, so a long list is not walked otherwise.
  if (lcPlayList().isDebugEnabled())
    for (const TrackEntry& entry : list.Entries()) qCDebug(lcPlayList).noquote() << "entry:" << entry.Text;
}

void TPlayerForm::ShowTitle() {
  PlayList& list = session_->List();
  // The title shows the track's caption only while a track is chosen and the player is not idle;
  // otherwise it is cleared.
  const bool open = list.PlayIndex() >= 0 && session_->Player().State() != psIdle;
  messages_->SetWindowTitle(
      open ? list.PlayCaption() : QString());
}

}  // namespace lorvo
