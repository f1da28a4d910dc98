/*
 * Reads one section from the factory defaults file at the stored path.
 */
#include "settings/factory_settings.h"

#include "settings/settings_section.h"

namespace lorvo {

bool FactorySettings::Read(SettingsSection& section) const { return section.ReadFile(path_); }

}  // namespace lorvo
