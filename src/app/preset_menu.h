#pragma once
// The presets submenu: every settings file of the program's "Preferences"
// folder, sorted as the list sorts names, numbered and cut to the menu width,
// each applied when chosen.
#include <functional>

#include "input/menu_filler.h"
#include "playlist/track_caption.h"

namespace lorvo {

struct PresetMenuSettings {
  uint8_t SortCompare = 1;
  bool ShowExt = false;
  TextMeasure Measure;
};

class PresetMenu : public MenuFiller {
 public:
  PresetMenu(QString presetFolder, std::function<PresetMenuSettings()> settings,
             std::function<void(const QString& path)> apply)
      : folder_(std::move(presetFolder)), settings_(std::move(settings)), apply_(std::move(apply)) {}

  std::vector<MenuEntry> Entries() override;

 private:
  QString folder_;
  std::function<PresetMenuSettings()> settings_;
  std::function<void(const QString&)> apply_;
};

}  // namespace lorvo
