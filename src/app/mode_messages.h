#pragma once
// The messages of the list's modes: the hint of the chosen play mode, the
// sort mode and the sort direction, each a row of the message table.
#include <QMetaObject>

#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {

class ActionCatalogue;
class PlayOrder;
class SessionUi;

class ModeMessages : public SortNotices {
 public:
  ModeMessages(const ActionCatalogue& actions, PlayOrder& order, SessionUi& ui);
  ~ModeMessages() override;
  ModeMessages(const ModeMessages&) = delete;
  ModeMessages& operator=(const ModeMessages&) = delete;

  void ShowSortMode(uint8_t mode, bool reversed) override;
  void ShowSortDirection(bool reversed) override;

 private:
  void ShowPlayMode(int mode);

  const ActionCatalogue& actions_;
  SessionUi& ui_;
  QMetaObject::Connection playMode_;
};

}  // namespace lorvo
