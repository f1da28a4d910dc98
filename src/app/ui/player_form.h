#pragma once
// The main window: the composition root. It lays out the display, the list,
// the seek bar and the buttons, and wires them to the session's logic; it
// decides nothing itself.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/startup.h"
#include "platform/hand_off_message.h"

class QLabel;
class QMenuBar;
class QTimer;

namespace lorvo {

class ActionCatalogue;
class ActionImages;
class TButtonBar;
class DisplayWindow;
class GstBackend;
class InstanceServer;
class MainMenus;
class MprisService;
class ShortcutKeyFilter;
class Messages;
class OsdPanel;
class PictureDrags;
class PictureWindowSide;
class PlayListPopup;
class ClientArea;
class ToolBandArea;
class PlayListView;
class Session;
class StatusBarPanels;
class StatusBarWiring;
class TTrackBarEx;
class SeekTimePanel;
class ListPanel;
class VideoDisplay;
class WindowFrame;
class SkinWindow;
class ToolWindow;
class WindowPorts;

class TPlayerForm : public QMainWindow {
  Q_OBJECT
 public:
  // The first instance gives its listening hand-off server; the messages that
  // came before the window is ready wait for it.
  TPlayerForm(StartupState startup, std::unique_ptr<InstanceServer> server);
  ~TPlayerForm() override;

  // Registration-only runs never show the window; they process their own
  // arguments and close through QuitTimer.
  void StartRegistrationRun();
  // Brings the window to the front; a minimised window stays minimised.
  bool ForceForeground();
  // Modal dialogs and message boxes bracket the modal depth, during which
  // hand-offs are dropped.
  int ModalDepth() const;

  // The catalogue as the window wired it, and whether the deferred start-up
  // is done (for tests of the composed window).
  ActionCatalogue& Actions() const { return *actions_; }
  bool Ready() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void WireActions();
  void WirePlayer();
  void WireMediaService();
  void WireBarDragging();
  void WireStatePictures();
  void WireWindowFrame();
  void WirePicture();
  // The bars, the seek bar and the list panel under the picture, as full
  // screen may want.
  void SetControlsHidden(bool hidden);
  void DeferredInitialisation();
  // False refuses the message: the window is about to close.
  bool ReceiveHandOff(const HandOffMessage& message);
  // Signals, the end of the desktop session and the loss of the display.
  void WireProcessEnd();
  void EndFromOutside();
  // Refuses hand-offs, saves through the session, then lets the next start be
  // the first instance. Later calls do nothing.
  void Shutdown();
  void ShowPlayList();
  void ShowTitle();

  bool firstInstance_ = false;
  bool initialised_ = false;
  QString activationToken_;
  std::unique_ptr<WindowPorts> ports_;
  std::unique_ptr<GstBackend> backend_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<WindowFrame> frame_;
  ActionCatalogue* actions_ = nullptr;
  std::unique_ptr<Messages> messages_;
  std::unique_ptr<InstanceServer> server_;
  QTimer* endTimer_ = nullptr;
  MainMenus* menus_ = nullptr;
  std::unique_ptr<ActionImages> images_;
  TButtonBar* buttonBar_ = nullptr;
  MprisService* mpris_ = nullptr;
  ShortcutKeyFilter* keys_ = nullptr;
  ClientArea* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  ToolBandArea* bands_ = nullptr;
  VideoDisplay* display_ = nullptr;
  DisplayWindow* displayWindow_ = nullptr;
  OsdPanel* osd_ = nullptr;
  PlayListView* listBox_ = nullptr;
  PlayListPopup* popupList_ = nullptr;
  TTrackBarEx* seekBar_ = nullptr;
  ListPanel* listPanel_ = nullptr;
  SeekTimePanel* timePanel_ = nullptr;
  StatusBarPanels* statusBar_ = nullptr;
  StatusBarWiring* statusWiring_ = nullptr;
  PictureWindowSide* picture_ = nullptr;
  ToolWindow* tools_ = nullptr;
  SkinWindow* skins_ = nullptr;
  bool controlsHidden_ = false;
};

}  // namespace lorvo
