/*
 * Shows short messages through the sink. Two single-shot timers take them away again: one clears
 * the on-screen display after kMessageTime, and the other puts the player state's text back on
 * panel 0. While messages are off, status, display and tray output are all skipped.
 */
#include "app/messages.h"

namespace lorvo {

Messages::Messages(MessageSink& sink, const MessageContext& context, QObject* parent)
    : QObject(parent), sink_(sink), context_(context) {
  osdTimer_.setSingleShot(true);
  statusBarTimer_.setSingleShot(true);
  connect(&osdTimer_, &QTimer::timeout, this, &Messages::OsdTimerTimer);
  connect(&statusBarTimer_, &QTimer::timeout, this, &Messages::StatusBarTimerTimer);
}

void Messages::ShowMessage(const QString& text) {
  SetStatusText(text, kMessageTime);
  ShowOsd(text);
}

void Messages::Show(const Message& message) {
  if (message.Beep) sink_.Beep();
  SetStatusText(message.Status, kMessageTime);
  ShowOsd(message.Display);
  // Unlike the status and display paths, the tray is called directly, so messagesOn_ is checked
  // here as well; rows without a tray title never reach the tray.
  if (messagesOn_ && !message.TrayTitle.isEmpty()) sink_.NotifyTray(message.TrayText, message.TrayTitle);
}

void Messages::Show(const std::optional<Message>& message) {
  if (message) Show(*message);
}

void Messages::SetStatusText(const QString& text, int durationMs) {
  if (!messagesOn_) return;
  sink_.SetStatusPanel(0, text);
  // A duration of 0 stops the timer, so the text stays until something replaces it, and a restore
  // still pending from an earlier message cannot overwrite it.
  if (durationMs > 0)
    statusBarTimer_.start(durationMs);
  else
    statusBarTimer_.stop();
}

bool Messages::OsdAllowed() const {
  // In mode 2, the display shows only in full display or while the status bar is hidden; with the
  // bar visible in the normal view, it stays silent.
  return osdMode_ == 1 || (osdMode_ == 2 && (context_.FullDisplay() || !context_.StatusBarVisible()));
}

void Messages::ShowOsd(const QString& text) {
  if (!messagesOn_ || !OsdAllowed()) return;
  // The same text again only restarts the timer; the sink is not called twice.
  if (text != osdText_) {
    osdText_ = text;
    sink_.SetOsdText(text);
  }
  osdTimer_.start(kMessageTime);
}

void Messages::HideOsd() {
  osdTimer_.stop();
  if (osdText_.isEmpty()) return;
  // Forgetting the text lets the same message show again later.
  osdText_.clear();
  sink_.SetOsdText(osdText_);
}

void Messages::OsdTimerTimer() { HideOsd(); }

void Messages::StatusBarTimerTimer() {
  statusBarTimer_.stop();
  sink_.SetStatusPanel(0, context_.StateText(context_.PlayerState()));
}

void Messages::ShowStateMessage(int state) {
  const QString text = context_.StateText(state);
  ShowOsd(text);
  SetStatusText(text, 0);
}

void Messages::ShowStateText(int state) { SetStatusText(context_.StateText(state), 0); }

void Messages::SetWindowTitle(const QString& title) { sink_.SetWindowTitle(WindowCaption(title)); }

}  // namespace lorvo
