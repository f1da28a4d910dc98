#pragma once
// The "General" section: every key in its written order, read in the order
// that the owners' setters need.
#include "settings/general_settings.h"
#include "settings/general_settings_target.h"
#include "settings/settings_section.h"

namespace lorvo {

class IniFile;

// Erases "General" and writes every key; the owners' current values are
// collected first when `target` is given.
void WriteGeneral(IniFile& ini, GeneralSettings& values, const GeneralSettingsTarget* target);
// False, changing nothing, when "General" is missing. Otherwise every key is
// read with its current value as the default and applied group by group.
bool ReadGeneral(const IniFile& ini, GeneralSettings& values, GeneralSettingsTarget* target);

class GeneralSection : public SettingsSection {
 public:
  explicit GeneralSection(GeneralSettings& values, GeneralSettingsTarget* target = nullptr)
      : values_(values), target_(target) {}
  bool Read(const IniFile& ini) override { return ReadGeneral(ini, values_, target_); }
  void Write(IniFile& ini) override { WriteGeneral(ini, values_, target_); }

 private:
  GeneralSettings& values_;
  GeneralSettingsTarget* target_;
};

}  // namespace lorvo
