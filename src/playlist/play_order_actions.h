#pragma once
// The play order's actions: next, previous and random, the steps through the
// play history, the numbered tracks, and the play modes, whose chosen action
// follows the play order's mode.
#include <QMetaObject>

namespace lorvo {

class ActionCatalogue;
class PlayOrder;

class PlayOrderActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the
  // catalogue runs them.
  PlayOrderActions(ActionCatalogue& actions, PlayOrder& order);
  ~PlayOrderActions();
  PlayOrderActions(const PlayOrderActions&) = delete;
  PlayOrderActions& operator=(const PlayOrderActions&) = delete;

  // Checks the action of the current play mode, after the settings are read.
  void RefreshChecks();

 private:
  void ChoosePlayMode(int value);

  ActionCatalogue& actions_;
  PlayOrder& order_;
  QMetaObject::Connection modeChanged_;
};

}  // namespace lorvo
