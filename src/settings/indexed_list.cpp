/*
 * Reads and writes the "Count" key of an indexed list and builds its item key names, such as
 * ItemKey(0) giving "Item0".
 */
#include "settings/indexed_list.h"

#include <algorithm>

#include "settings/ini_file.h"

namespace lorvo {

int ReadItemCount(const IniFile& ini, const QString& section) {
  // A missing or malformed Count reads as 0, -5 reads as 0 and 100000 reads as 65536.
  return std::clamp(ini.ReadInteger(section, u"Count", 0), 0, kMaxListCount);
}

void WriteItemCount(IniFile& ini, const QString& section, qsizetype count) {
  ini.WriteInteger(section, u"Count", static_cast<int>(count));
}

QString ItemKey(qsizetype n, const char* field) {
  return QLatin1String("Item") + QString::number(n) + QLatin1String(field);
}

}  // namespace lorvo
