/*
 * Keeps the backup as an ini file with three sections: one for the prior values, one marking types
 * that had no line, and one for the two flags. Record and Drop keep a type in at most one of the
 * first two.
 */
#include "system/defaults_backup.h"

#include <QFile>

namespace lorvo {
namespace {

constexpr char16_t kValues[] = u"Previous Default";
constexpr char16_t kNoLine[] = u"No Previous Default";
constexpr char16_t kFlags[] = u"mimeapps.list";
constexpr char16_t kCreatedFile[] = u"CreatedFile";
constexpr char16_t kAddedGroup[] = u"AddedGroup";

}  // namespace

DefaultsBackup::DefaultsBackup(QString path) : path_(std::move(path)) {}

// A missing file counts as loaded, starting empty.
bool DefaultsBackup::Load() { return ini_.Load(path_) != IniFile::LoadResult::Unreadable; }

bool DefaultsBackup::Save() const {
  const bool empty = MimeTypes().isEmpty() && !CreatedFile() && !AddedGroup();
  // True when nothing is left and the file is absent or was removed.
  if (empty) return !QFile::exists(path_) || QFile::remove(path_);
  return ini_.Save(path_);
}

bool DefaultsBackup::Has(const QString& mimeType) const {
  return ini_.HasKey(kValues, mimeType) || ini_.HasKey(kNoLine, mimeType);
}

std::optional<QString> DefaultsBackup::Previous(const QString& mimeType) const {
  if (!ini_.HasKey(kValues, mimeType)) return std::nullopt;
  // The default is never used here: the key is known to exist.
  return ini_.ReadString(kValues, mimeType, {});
}

void DefaultsBackup::Record(const QString& mimeType, const std::optional<QString>& previous) {
  // Dropped first so that a new record replaces either kind of old one.
  Drop(mimeType);
  if (previous) {
    ini_.WriteString(kValues, mimeType, *previous);
  } else {
    ini_.WriteBool(kNoLine, mimeType, true);
  }
}

void DefaultsBackup::Drop(const QString& mimeType) {
  ini_.DeleteKey(kValues, mimeType);
  ini_.DeleteKey(kNoLine, mimeType);
}

QStringList DefaultsBackup::MimeTypes() const { return ini_.KeyNames(kValues) + ini_.KeyNames(kNoLine); }

bool DefaultsBackup::CreatedFile() const { return ini_.ReadBool(kFlags, kCreatedFile, false); }

bool DefaultsBackup::AddedGroup() const { return ini_.ReadBool(kFlags, kAddedGroup, false); }

void DefaultsBackup::SetCreatedFile(bool on) { SetFlag(kCreatedFile, on); }

void DefaultsBackup::SetAddedGroup(bool on) { SetFlag(kAddedGroup, on); }

void DefaultsBackup::SetFlag(const char16_t* key, bool on) {
  if (on) {
    ini_.WriteBool(kFlags, key, true);
  } else {
    ini_.DeleteKey(kFlags, key);
  }
}

}  // namespace lorvo
