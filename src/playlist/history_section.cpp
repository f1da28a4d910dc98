/*
 * Reads and writes the "History" settings section, which holds only the history index. A missing
 * section leaves the index untouched, and writing erases the section before the index goes in.
 */
#include "playlist/history_section.h"

#include "playlist/play_history.h"
#include "settings/ini_file.h"

namespace lorvo {
namespace {
constexpr QStringView kSection = u"History";
constexpr QStringView kIndexKey = u"HistoryIndex";
}  // namespace

bool HistorySection::Read(const IniFile& ini) {
  if (!ini.HasSection(kSection)) return false;
  history_.SetHistoryIndex(ini.ReadInteger(kSection, kIndexKey, 0));
  return true;
}

void HistorySection::Write(IniFile& ini) {
  ini.EraseSection(kSection);
  ini.WriteInteger(kSection, kIndexKey, history_.HistoryIndex());
}

}  // namespace lorvo
