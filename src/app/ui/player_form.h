#pragma once
// The main window: the composition root. It owns the play list, the command
// processor and the instance hand-off, and wires them; it decides nothing.
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "app/startup.h"
#include "platform/hand_off_message.h"

class QListWidget;

namespace lorvo {

class InstanceServer;
class CommandLineProcessor;
class PlayListCommands;
class IgnoredSwitches;
class PlayList;
class NoTrackSources;
class NoTrackPlayer;

class TPlayerForm : public QMainWindow {
  Q_OBJECT
 public:
  // The first instance gives its hand-off socket; listening starts once the
  // window exists, so a later start finds a window to hand over to.
  TPlayerForm(StartupState startup, const QString& handOffSocket);
  ~TPlayerForm() override;

  // Registration-only runs never show the window; they process their arguments
  // and close through QuitTimer.
  void StartRegistrationRun();
  bool ForceForeground();

  // The number of open modal dialogs and message boxes; hand-offs are dropped
  // while it is above zero.
  int ModalDepth() const { return modalDepth_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void DeferredInitialisation();
  void ReceiveHandOff(const HandOffMessage& message);
  void ShowPlayList();

  StartupState startup_;
  uint8_t resumeMode_ = 2;
  int modalDepth_ = 0;
  bool initialised_ = false;
  std::unique_ptr<NoTrackSources> sources_;
  std::unique_ptr<NoTrackPlayer> player_;
  std::unique_ptr<PlayList> playList_;
  std::unique_ptr<PlayListCommands> commands_;
  std::unique_ptr<IgnoredSwitches> switches_;
  std::unique_ptr<CommandLineProcessor> processor_;
  std::unique_ptr<InstanceServer> server_;
  QListWidget* listBox_ = nullptr;
  QTimer quitTimer_;
};

}  // namespace lorvo
