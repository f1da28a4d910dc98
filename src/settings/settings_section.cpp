/*
 * Reads or writes one section against a file on disk through a fresh IniFile.
 */
#include "settings/settings_section.h"

#include "settings/ini_file.h"

namespace lorvo {

bool SettingsSection::ReadFile(const QString& path) {
  IniFile ini;
  if (ini.Load(path) != IniFile::LoadResult::Loaded) return false;
  return Read(ini);
}

bool SettingsSection::WriteFile(const QString& path) {
  IniFile ini;
  // A missing file loads as empty and is created by Save.
  if (ini.Load(path) == IniFile::LoadResult::Unreadable) return false;
  Write(ini);
  return ini.Save(path);
}

}  // namespace lorvo
