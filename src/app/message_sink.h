#pragma once
// The one way logic reaches the user: the status bar, the on-screen display,
// the tray, message boxes and questions. The main window implements it; tests
// record what was shown and assert the exact texts.
#include <QString>

namespace lorvo {

enum class MessageBoxKind { Information, Warning, Error };
enum class QuestionButtons { YesNo, YesNoCancel, OkCancel };
enum class Answer { Yes, No, Cancel, Ok };

class MessageSink {
 public:
  virtual ~MessageSink() = default;

  // Status bar panel 0 to 3 shows text.
  virtual void SetStatusPanel(int panel, const QString& text) = 0;
  // The on-screen display shows text over the video; empty text hides it.
  virtual void SetOsdText(const QString& text) = 0;
  // The window caption and the application's title.
  virtual void SetWindowTitle(const QString& caption) = 0;
  // A state change the tray tells about: its tooltip shows text for a moment,
  // and a balloon with the title may show it (the tray decides whether).
  virtual void NotifyTray(const QString& text, const QString& balloonTitle) = 0;
  virtual void Beep() = 0;
  virtual void ShowMessageBox(const QString& text, MessageBoxKind kind) = 0;
  virtual Answer Ask(const QString& question, QuestionButtons buttons) = 0;
};

}  // namespace lorvo
