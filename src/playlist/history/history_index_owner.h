#pragma once
// The play history's current entry, as the "History" section stores it.
#include "playlist/history/play_history.h"
#include "settings/history_section.h"

namespace lorvo {

class HistoryIndexOwner : public SectionOwner<HistorySettings> {
 public:
  explicit HistoryIndexOwner(PlayHistory& history) : history_(history) {}
  void Apply(const HistorySettings& values) override { history_.SetHistoryIndex(values.HistoryIndex); }
  void Collect(HistorySettings& values) const override { values.HistoryIndex = history_.HistoryIndex(); }

 private:
  PlayHistory& history_;
};

}  // namespace lorvo
