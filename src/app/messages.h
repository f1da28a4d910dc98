#pragma once
// Short messages to the user: status bar panel 0 for a while, the on-screen
// display by OsdMode, and the tray for the rows that tell it. Owns the two
// timers that take the messages away again.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "app/message_sink.h"
#include "core/message_table.h"
#include "app/window_caption.h"

namespace lorvo {

// What the messages need from features they do not own.
class MessageContext {
 public:
  virtual ~MessageContext() = default;
  virtual int PlayerState() const = 0;
  // The text of a player state; for the error state, the last engine
  // failure's text when there is one.
  virtual QString StateText(int state) const = 0;
  virtual bool FullDisplay() const = 0;
  virtual bool StatusBarVisible() const = 0;
};

class Messages : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMessageTime = 3000;  // ms a message stays

  Messages(MessageSink& sink, const MessageContext& context, QObject* parent = nullptr);

  // Off until the first paint, and while bulk changes run.
  bool MessagesOn() const { return messagesOn_; }
  void SetMessagesOn(bool on) { messagesOn_ = on; }
  // 0 never, 1 always, 2 only while the controls are hidden or the status bar is.
  uint8_t OsdMode() const { return osdMode_; }
  void SetOsdMode(uint8_t mode) { osdMode_ = mode; }

  void ShowMessage(const QString& text);
  // A row of the message table; an empty row shows nothing.
  void Show(const Message& message);
  void Show(const std::optional<Message>& message);
  // Panel 0 shows text; after durationMs (0: never) the player state again.
  void SetStatusText(const QString& text, int durationMs);
  // Shows text over the video for kMessageTime; empty text hides it.
  void ShowOsd(const QString& text);
  // A click on the display hides it whatever OsdMode says now.
  void HideOsd();
  void ShowStateMessage(int state);
  // The state's text back on the status bar alone, after a passing text.
  void ShowStateText(int state);
  // The caption: title, " - " and the program's name, or the name alone.
  void SetWindowTitle(const QString& title);

  // What the display shows now; empty while hidden.
  const QString& OsdText() const { return osdText_; }
  const QTimer& OsdTimer() const { return osdTimer_; }
  const QTimer& StatusBarTimer() const { return statusBarTimer_; }
  // The timers' handlers, public so the time-outs can be driven directly.
  void OsdTimerTimer();
  void StatusBarTimerTimer();

 private:
  bool OsdAllowed() const;

  MessageSink& sink_;
  const MessageContext& context_;
  bool messagesOn_ = false;
  uint8_t osdMode_ = 2;
  QString osdText_;
  QTimer osdTimer_;
  QTimer statusBarTimer_;
};

}  // namespace lorvo
