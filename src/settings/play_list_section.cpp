#include "settings/play_list_section.h"

#include "core/path_rules.h"
#include "settings/general_settings.h"

namespace lorvo {
namespace {
const QString kFileName = QStringLiteral("FileName");
}  // namespace

void PlayListSection::ReadValues(const IniFile& ini) {
  // Files written on Windows separate folders with "\".
  values_.FileName = AbsoluteName(FromStoredName(ini.ReadString(Name(), kFileName, QString())), programFolder_);
}

void PlayListSection::WriteValues(IniFile& ini) const {
  const QString& name = values_.FileName;
  if (!general_.RelativePath) return ini.WriteString(Name(), kFileName, name);
  // A folder keeps its trailing "/" so that it reads back as it was.
  QString relative = RelativeName(name, programFolder_);
  if (name.endsWith(u'/') && !relative.endsWith(u'/')) relative += u'/';
  ini.WriteString(Name(), kFileName, relative);
}

}  // namespace lorvo
