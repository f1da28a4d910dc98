#pragma once
// Carries the "General" values between the settings file and the features
// that own them: the play list and its sources, the player, the engine and
// the window's parts.
#include "app/form_settings.h"
#include "playback/player.h"
#include "playback/sound_controls.h"
#include "playlist/play_list_settings.h"
#include "playlist/play_list_sources.h"
#include "playlist/history/stored_list_file.h"
#include "settings/general_settings_target.h"

namespace lorvo {

class ColorPresets;
class SeekBarControl;
class Skips;
class TFilterGraph;
class TSampleGrabber;
class VideoGeometry;

struct GeneralOwners {
  PlayListSettings& list;
  PlayListSourceSettings& sources;
  PlayerSettings& player;
  StoredListSettings& stored;
  TFilterGraph& graph;
  TSampleGrabber& grabber;
  SoundSettings& sound;
  Skips& skips;
  SeekBarControl& seekBar;
  FormSettings& form;
  VideoGeometry& geometry;
  ColorPresets& color;
};

class GeneralBinding : public GeneralSettingsTarget {
 public:
  explicit GeneralBinding(GeneralOwners owners) : owners_(owners) {}
  void ApplyGeneral(GeneralGroup group, const GeneralSettings& values) override;
  void CollectGeneral(GeneralSettings& values) const override;

 private:
  GeneralOwners owners_;
};

}  // namespace lorvo
