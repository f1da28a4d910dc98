/*
 * Reads and writes the single SkinDirectory key of the Skin section.
 */
#include "settings/skin_section.h"

namespace lorvo {
namespace {
const QString kSkinDirectory = QStringLiteral("SkinDirectory");
}  // namespace

void SkinSection::ReadValues(const IniFile& ini) {
  values_.SkinDirectory = ini.ReadString(Name(), kSkinDirectory, values_.SkinDirectory);
}

// The key is written even when empty, so a cleared selection replaces a stored one.
void SkinSection::WriteValues(IniFile& ini) const { ini.WriteString(Name(), kSkinDirectory, values_.SkinDirectory); }

}  // namespace lorvo
