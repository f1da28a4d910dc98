#pragma once
// The window's side of a session, for tests that drive a real session without
// a window: it records warnings and the failed-exit question and shows nothing.
#include <QStringList>

#include "core/message_table.h"
#include "app/session.h"
#include "playback/skip_messages.h"

namespace lorvo::test {

class QuietSessionUi : public SessionUi, public SkipMessages {
 public:
  void ShowWarning(const QString& text) override { warnings << text; }
  bool AskAfterFailedExit() override {
    ++failedExitQuestions;
    return clearHistory;
  }
  bool ForceForeground() override { return true; }
  void ShowMessage(const QString&) override {}
  void ShowFavoritesChanged() override { ShowMessage(NoticeMessage(Notice::FavoritesChanged)); }
  void ShowMessage(const Message& message) override { messages << message.Status; }
  void AskForAddress() override {}
  void Quit() override {}
  void ShowTimeSkip(int32_t, int32_t) override {}
  void ShowFrameSkip(int, int32_t) override {}
  void ShowAutoSeekTime(const QString&, int32_t, int, int32_t) override {}
  void ShowAutoSeekFrames(const QString&, int, int32_t) override {}
  void ShowSeekToStart() override {}
  void ShowThumbPosition(int32_t) override {}
  void RefreshStateDisplay() override {}

  QStringList warnings;
  QStringList messages;  // the status texts of the rows shown
  int failedExitQuestions = 0;
  bool clearHistory = false;  // the answer to the failed-exit question
};

}  // namespace lorvo::test
