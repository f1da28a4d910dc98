#include "settings/file_ext_section.h"

#include "settings/comma_text.h"
#include "settings/indexed_list.h"

namespace lorvo {
namespace {
const QString kLinkIcon = QStringLiteral("LinkIcon");
}  // namespace

void FileExtSection::ReadValues(const IniFile& ini) {
  for (size_t i = 0; i < values_.Lists.size(); ++i) {
    const QString key = ItemKey(static_cast<qsizetype>(i));
    // Empty entries stay: an empty item is how a list takes files without extension.
    if (ini.HasKey(Name(), key)) values_.Lists[i] = SplitCommaText(ini.ReadString(Name(), key, QString()));
  }
  values_.LinkIcon = ini.ReadBool(Name(), kLinkIcon, true);
}

void FileExtSection::WriteValues(IniFile& ini) const {
  for (size_t i = 0; i < values_.Lists.size(); ++i)
    ini.WriteString(Name(), ItemKey(static_cast<qsizetype>(i)), JoinCommaText(values_.Lists[i]));
  ini.WriteBool(Name(), kLinkIcon, values_.LinkIcon);
}

}  // namespace lorvo
