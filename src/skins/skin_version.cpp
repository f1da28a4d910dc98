/*
 * Reads a skin's System/Version and accepts it when it matches the running version or compares not
 * older than the oldest supported one.
 */
#include "skins/skin_version.h"

#include "settings/ini_file.h"
#include "settings/settings_upgrade.h"

namespace lorvo {

bool SkinVersionAccepted(const QString& skinIniFile, const QString& currentVersion) {
  IniFile ini;
  ini.Load(skinIniFile);
  const QString version = ini.ReadString(u"System", u"Version", currentVersion);
  return version == currentVersion ||
         SettingsUpgrade::CompareVersions(version, QString::fromLatin1(kOldestSkinVersion)) >= 0;
}

}  // namespace lorvo
