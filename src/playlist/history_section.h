#pragma once
// The settings section "History": the index of the current history entry.
#include "settings/settings_section.h"

namespace lorvo {

class PlayHistory;

class HistorySection : public SettingsSection {
 public:
  explicit HistorySection(PlayHistory& history) : history_(history) {}
  bool Read(const IniFile& ini) override;
  void Write(IniFile& ini) override;

 private:
  PlayHistory& history_;
};

}  // namespace lorvo
