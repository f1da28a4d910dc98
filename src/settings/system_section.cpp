/*
 * Reads and writes the System section: the exit flag plus six text keys, listed in a table of
 * member pointers so that reading and writing walk the same names.
 */
#include "settings/system_section.h"

namespace lorvo {
namespace {

using S = SystemSettings;

struct TextKey {
  const char* name;
  QString S::*member;
};

const TextKey kTexts[] = {{"Version", &S::Version},         {"Install", &S::Install},
                          {"Update", &S::Update},           {"Caption", &S::Caption},
                          {"DialogTitle", &S::DialogTitle}, {"DialogText", &S::DialogText}};

const QString kExitSuccess = QStringLiteral("ExitSuccess");

}  // namespace

void SystemSection::ReadValues(const IniFile& ini) {
  // A missing flag reads as true, so a file without one counts as a well-ended run; missing texts
  // read as empty and replace whatever the values held.
  values_.ExitSuccess = ini.ReadBool(Name(), kExitSuccess, true);
  for (const TextKey& k : kTexts) values_.*k.member = ini.ReadString(Name(), QString::fromLatin1(k.name), QString());
}

void SystemSection::WriteValues(IniFile& ini) const {
  ini.WriteBool(Name(), kExitSuccess, values_.ExitSuccess);
  for (const TextKey& k : kTexts)
    if (!(values_.*k.member).isEmpty()) ini.WriteString(Name(), QString::fromLatin1(k.name), values_.*k.member);
}

}  // namespace lorvo
