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

class TPlayerForm : public QMainWindow {
  Q_OBJECT
 public:
  // The first instance gives its hand-off socket; listening starts once the
  // window exists, so a later start finds a window to hand over to.
  TPlayerForm(StartupState startup, const QString& handOffSocket);
  ~TPlayerForm() override;

  // Registration-only runs never show the window; they process their own
  // arguments and close through QuitTimer.
  void StartRegistrationRun();
  // Brings the window to the front; a minimised window stays minimised.
  bool ForceForeground();

  // The number of open modal dialogs and message boxes; hand-offs are dropped
  // while it is above zero.
  int ModalDepth() const { return modalDepth_; }
  // A registration-only run loaded no lists or bindings, so it writes none back.
  bool SavesAtExit() const { return !startup_.RegistrationRun; }
  void ShowWarningBox(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Parts;
  void DeferredInitialisation();
  void ReceiveHandOff(const HandOffMessage& message);
  void ShowPlayList();
  void ShowStatus(const QString& text);

  StartupState startup_;
  bool firstInstance_ = false;
  int modalDepth_ = 0;
  bool initialised_ = false;
  std::unique_ptr<Parts> parts_;
  QListWidget* listBox_ = nullptr;
  QTimer quitTimer_;
  QString activationToken_;
};

}  // namespace lorvo
