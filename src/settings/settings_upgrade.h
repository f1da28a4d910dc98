#pragma once
// Brings a settings file written by an older version to the current names and
// value codings, then stamps it with the current version. Runs on the user's
// file before any section is read, and on files that are imported or exported.
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

namespace lorvo {

class IniFile;

class SettingsUpgrade {
 public:
  // `dataFolder` (with a trailing "/") holds the lists that old versions named
  // differently; `now` gives the local time stamped into the file.
  SettingsUpgrade(QString currentVersion, QString dataFolder, std::function<QDateTime()> now,
                  QLocale locale = QLocale::system());

  // Upgrades `ini` in memory and writes it to `path`; a failed write is
  // ignored, the upgraded content stays in use. False when the file's
  // version already is the current one: then nothing changes.
  bool UpgradeSettings(IniFile& ini, const QString& path) const;
  // The same upgrade in memory only, for files the program must not write
  // (a skin's style file). The lists of the data folder are renamed all the same.
  bool Upgrade(IniFile& ini) const;

  // Versions compare part by part as integers ("2.10" is above "2.9"); a part
  // that is not a number or is missing counts as 0.
  static int CompareVersions(QStringView a, QStringView b);

 private:
  QString currentVersion_;
  QString dataFolder_;
  std::function<QDateTime()> now_;
  QLocale locale_;
};

}  // namespace lorvo
