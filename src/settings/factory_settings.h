#pragma once
// "Default.ini" in the program folder's "Preferences": the factory values of
// the list-valued sections. The binding editors of the options dialog reset a
// page from it; at start a missing section takes the built-in values instead.
#include <QString>

namespace lorvo {

class SettingsSection;

class FactorySettings {
 public:
  static constexpr char kFileName[] = "Preferences/Default.ini";

  // `programFolder` ends with "/".
  explicit FactorySettings(QString programFolder) : path_(std::move(programFolder) + QLatin1String(kFileName)) {}

  QString Path() const { return path_; }
  // Reads the section from the file; false, changing nothing, when the file
  // or the section is missing.
  bool Read(SettingsSection& section) const;

 private:
  QString path_;
};

}  // namespace lorvo
