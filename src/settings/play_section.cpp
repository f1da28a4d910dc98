/*
 * Reads and writes the single "State" key of the "Play" section.
 */
#include "settings/play_section.h"

namespace lorvo {
namespace {
const QString kState = QStringLiteral("State");
}  // namespace

void PlaySection::ReadValues(const IniFile& ini) { values_.State = ini.ReadByte(Name(), kState, 0); }

void PlaySection::WriteValues(IniFile& ini) const { ini.WriteInteger(Name(), kState, values_.State); }

}  // namespace lorvo
