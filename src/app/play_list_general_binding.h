#pragma once
// Carries the "General" values that the play list and its sources own between
// the settings file and those features.
#include "playlist/play_list_settings.h"
#include "playlist/play_list_sources.h"
#include "settings/general_settings_target.h"

namespace lorvo {

class PlayListGeneralBinding : public GeneralSettingsTarget {
 public:
  PlayListGeneralBinding(PlayListSettings& list, PlayListSourceSettings& sources) : list_(list), sources_(sources) {}
  void ApplyGeneral(GeneralGroup group, const GeneralSettings& values) override;
  void CollectGeneral(GeneralSettings& values) const override;

 private:
  PlayListSettings& list_;
  PlayListSourceSettings& sources_;
};

}  // namespace lorvo
