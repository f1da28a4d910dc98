#pragma once
// Settings texts in the stored format: code page 932, CR LF.
#include <QByteArray>
#include <QString>

#include "core/text_codec.h"
#include "settings/ini_file.h"

namespace lorvo::test {

// `lines` in UTF-8 with "\n" line ends.
inline QByteArray Cp932File(const char* lines) {
  QString text = QString::fromUtf8(lines);
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return *EncodeCp932(text);
}

inline IniFile Ini(const char* lines) { return IniFile::FromText(QString::fromUtf8(lines)); }

// The section as the file would hold it, "\n" line ends.
inline QString SectionText(const IniFile& ini, const QString& section) {
  IniFile only;
  for (const QString& key : ini.KeyNames(section)) only.SetValue(section, key, *ini.Value(section, key));
  return only.ToText().replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace lorvo::test
