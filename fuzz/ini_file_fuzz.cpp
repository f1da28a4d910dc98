// The settings file and the files that are imported come from outside: any
// bytes must load without crashing or hanging, text that was read whole must
// come back from its bytes as written, any text written as a value must read
// back as itself, one write/read pass must reach a fixed point, and the upgrade
// must run on whatever was loaded.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/text_codec.h"
#include "settings/general_section.h"
#include "settings/ini_file.h"
#include "settings/settings_upgrade.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const lorvo::StoredText read = lorvo::ReadStoredText(bytes);
  if (read.lossless) {
    const QByteArray written = read.utf8 ? lorvo::EncodeUtf8WithMark(read.text) : lorvo::EncodeStoredText(read.text);
    if (lorvo::ReadStoredText(written).text != read.text) std::abort();
  }
  if (lorvo::IniFile::UnquoteText(lorvo::IniFile::QuoteText(read.text)) != read.text) std::abort();
  lorvo::IniFile ini = lorvo::IniFile::FromText(read.text);
  const QString text = ini.ToText();
  if (lorvo::IniFile::FromText(text).ToText() != text) std::abort();

  // Reals are written with 15 digits, so the first pass may round them;
  // from then on values must survive the file unchanged.
  lorvo::GeneralSettings values;
  lorvo::ReadGeneral(ini, values, nullptr);
  lorvo::WriteGeneral(ini, values, nullptr);
  lorvo::GeneralSettings written;
  lorvo::ReadGeneral(ini, written, nullptr);
  lorvo::WriteGeneral(ini, written, nullptr);
  lorvo::GeneralSettings again;
  lorvo::ReadGeneral(ini, again, nullptr);
  if (!(again == written)) std::abort();

  // No data folder and no file name: the upgrade's renames and writes fail
  // quietly, its text work runs in full.
  static const lorvo::SettingsUpgrade upgrade(QStringLiteral("3.0.0.0"), QStringLiteral("/nonexistent-lorvo-fuzz/"),
                                              [] { return QDateTime(); });
  upgrade.UpgradeSettings(ini, QString());
  return 0;
}
