#pragma once
// What happens once when the current track ends, this time only: nothing,
// exit, or one of the session actions. The mode is never stored; choosing a
// play mode sets it back to none.
#include <functional>

class QAction;

#include "playlist/completion_mode.h"

namespace lorvo {

class ActionCatalogue;
class SessionUi;

class CompletionModes : public CompletionMode {
 public:
  static constexpr int kCount = 6;

  // `stop` stops playback at the selection's start.
  CompletionModes(ActionCatalogue& actions, SessionUi& ui, std::function<void()> stop);

  int Mode() const { return mode_; }
  // A code outside the table is ignored; a new mode is checked, shown on the
  // mode actions' pictures and announced.
  void SetMode(int code);

  bool CompleteTrack() override;
  void ResetCompletionMode() override { SetMode(0); }

 private:
  QAction* ModeAction() const;
  void ShowPictures(const QAction& chosen);

  ActionCatalogue& actions_;
  SessionUi& ui_;
  std::function<void()> stop_;
  int mode_ = 0;
};

}  // namespace lorvo
