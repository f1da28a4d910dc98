#pragma once
// One section of the settings file. Each section has four operations: read
// and write on an in-memory file, and the same on a named file. A section
// class implements the in-memory pair; the named-file pair is shared.
#include <QString>

namespace lorvo {

class IniFile;

class SettingsSection {
 public:
  virtual ~SettingsSection() = default;
  // False when the section is missing: nothing changes, the caller keeps or
  // applies the built-in values.
  virtual bool Read(const IniFile& ini) = 0;
  // Erases the section and writes all its keys in their fixed order.
  virtual void Write(IniFile& ini) = 0;

  // False when the file cannot be read or lacks the section.
  bool ReadFile(const QString& path);
  // Loads the file, writes the section into it and saves it. A file that
  // exists but cannot be read is left alone rather than replaced.
  bool WriteFile(const QString& path);
};

}  // namespace lorvo
