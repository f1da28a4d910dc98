/*
 * Loads and saves the single index value of the "History" section.
 */
#include "settings/history_section.h"

namespace lorvo {
namespace {
const QString kHistoryIndex = QStringLiteral("HistoryIndex");
}  // namespace

void HistorySection::ReadValues(const IniFile& ini) {
  // A missing key resets the index to 0, not to its current value.
  values_.HistoryIndex = ini.ReadInteger(Name(), kHistoryIndex, 0);
}

void HistorySection::WriteValues(IniFile& ini) const { ini.WriteInteger(Name(), kHistoryIndex, values_.HistoryIndex); }

}  // namespace lorvo
