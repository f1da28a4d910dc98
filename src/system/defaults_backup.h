#pragma once
// What the user's default applications were before the player took a MIME
// type, kept in the data folder so that giving the type up restores them
// exactly: the old value, or that there was no line at all. It also remembers
// whether the player created mimeapps.list or its default-applications group,
// so that nothing of ours is left behind when the last type is given up.
#include <QString>
#include <QStringList>
#include <optional>

#include "settings/ini_file.h"

namespace lorvo {

class DefaultsBackup {
 public:
  static constexpr char kFileName[] = "LorvoPlayer.bak";

  explicit DefaultsBackup(QString path);
  // False when the file exists but cannot be read: writing on would lose it.
  bool Load();
  // Removes the file once it records nothing.
  bool Save() const;

  bool Has(const QString& mimeType) const;
  // The recorded value; nothing when there was no line (or no record).
  std::optional<QString> Previous(const QString& mimeType) const;
  void Record(const QString& mimeType, const std::optional<QString>& previous);
  void Drop(const QString& mimeType);
  QStringList MimeTypes() const;

  bool CreatedFile() const;
  bool AddedGroup() const;
  void SetCreatedFile(bool on);
  void SetAddedGroup(bool on);

 private:
  void SetFlag(const char16_t* key, bool on);
  QString path_;
  IniFile ini_;
};

}  // namespace lorvo
