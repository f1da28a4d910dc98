// The main window's end: hand-offs refused once closing begins, and the ways a
// desktop ends a program (signals, the end of the session, a lost display)
// closing it as its own exit command does, so nothing is left unsaved and the
// next start does not take the end for a crash.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "app/session.h"
#include "app/ui/player_form.h"
#include "input/action_catalogue.h"
#include "platform/instance_channel.h"
#include "platform/termination_signals.h"

namespace lorvo {
namespace {

// Qt ends the process with exit() when the connection to the display breaks;
// the window still open then is closed on the way out.
QPointer<TPlayerForm> openAtExit;

}  // namespace

void TPlayerForm::WireProcessEnd() {
  auto* terminations = new TerminationSignals(this);
  connect(terminations, &TerminationSignals::Received, this, &TPlayerForm::EndFromOutside);
  // However the event loop ends (the session manager's end of the session
  // among others), a started player leaves nothing unsaved. Its request to
  // commit data is no end by itself: it also comes for a mere checkpoint.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (session_->Ready()) Shutdown();
  });

  // Open dialogs are cancelled first, and their loops must have returned
  // before the window closes; a start-up still under way is let finish.
  endTimer_ = new QTimer(this);
  endTimer_->setInterval(10);
  connect(endTimer_, &QTimer::timeout, this, [this] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      return;
    }
    if (ModalDepth() > 0 || !session_->Ready()) return;
    endTimer_->stop();
    close();
  });

  openAtExit = this;
  static const bool registered = std::atexit([] {
    if (openAtExit && openAtExit->session_->Ready()) openAtExit->Shutdown();
  }) == 0;
  static_cast<void>(registered);
}

void TPlayerForm::EndFromOutside() { endTimer_->start(); }

void TPlayerForm::Shutdown() {
  // Later starts are refused from here on; they wait for the lock, so the one
  // that becomes the next player reads what this one saves.
  if (server_) server_->Close();
  session_->Close();
  if (server_) server_->Release();
}

}  // namespace lorvo
