/*
 * Registers the player as the user's default program for extensions. Each extension becomes one or
 * more MIME types; mimeapps.list gets our desktop ID placed first in each type's Default
 * Applications value, and the desktop entry lists the same types. SetRegistrations keeps a fixed
 * order: it restores unwanted types in memory, writes the own MIME package and icons, writes the
 * entry, records previous values in DefaultsBackup and saves them, saves mimeapps.list, and only
 * then drops records no longer needed. StoredEntry re-reads the entry on disk, so each setter
 * changes only its own field.
 */
#include "system/file_type_registrar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "system/defaults_backup.h"
#include "system/desktop_entry.h"
#include "system/desktop_tool.h"
#include "system/mime_apps_list.h"
#include "system/mime_type_icons.h"
#include "system/user_mime_package.h"

namespace lorvo {
namespace {

constexpr char16_t kDefaults[] = u"Default Applications";
constexpr char kProgramIcon[] = "lorvo-player";

// Uses the variable only when it holds an absolute path; for example XDG_CONFIG_HOME="rel" or
// unset gives "$HOME/.config".
QString XdgFolder(const char* variable, const char* fallback) {
  const QString value = qEnvironmentVariable(variable);
  return QDir::isAbsolutePath(value) ? value : QDir::homePath() + u'/' + QLatin1String(fallback);
}

// The desktop IDs of a default's value ("a.desktop;b.desktop;").
QStringList Ids(const QString& value) {
  // Blank pieces, including the one after the trailing semicolon, are skipped, so "a.desktop;
  // ;b.desktop;" gives {a.desktop, b.desktop}.
  QStringList ids;
  for (const QString& id : value.split(u';')) {
    if (!id.trimmed().isEmpty()) ids << id.trimmed();
  }
  return ids;
}

// The inverse of Ids: {a, b} becomes "a;b;" with the trailing semicolon, and an empty list becomes
// an empty value.
QString ValueOf(const QStringList& ids) { return ids.isEmpty() ? QString() : ids.join(u';') + u';'; }

// Built once from DesktopEntry::kFileName, the name our entry is saved under, which is also its
// desktop ID.
const QString& OurId() {
  static const QString id = QLatin1String(DesktopEntry::kFileName);
  return id;
}

// False for a missing key or an empty value; true only when the first listed ID is ours.
bool NamesUsFirst(const std::optional<QString>& value) { return value && Ids(*value).value(0) == OurId(); }

// Removes every occurrence of our ID and keeps the others in order; a missing key gives an empty
// list.
QStringList WithoutUs(const std::optional<QString>& value) {
  QStringList ids = value ? Ids(*value) : QStringList();
  ids.removeAll(OurId());
  return ids;
}

// Only a plain type name may become a key of mimeapps.list or the entry.
bool PlainMimeType(const QString& name) {
  // "video/mp4" matches, while "video" or a name holding ";", "=" or a blank does not, so nothing
  // can split a key line.
  static const QRegularExpression plain(QRegularExpression::anchoredPattern(
      QStringLiteral("[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*/[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*")));
  return plain.match(name).hasMatch();
}

// Keys are returned in file order, each once.
QStringList TypesNamingUsFirst(const MimeAppsList& list) {
  QStringList types;
  for (const QString& key : list.Keys(kDefaults)) {
    if (NamesUsFirst(list.Value(kDefaults, key))) types << key;
  }
  return types;
}

}  // namespace

RegistrarPlaces RegistrarPlaces::FromEnvironment(const QString& dataFolder, const QString& programPath,
                                                 const QString& iconsFolder) {
  return {XdgFolder("XDG_CONFIG_HOME", ".config"), XdgFolder("XDG_DATA_HOME", ".local/share"), dataFolder, programPath,
          iconsFolder};
}

FileTypeRegistrar::FileTypeRegistrar(RegistrarPlaces places, bool linkIcon, std::function<int(const QString&)> category)
    : places_(std::move(places)), linkIcon_(linkIcon), category_(std::move(category)) {}

// ".MP4" becomes "mp4"; only one dot is removed, so "..mp4" fails the pattern and gives an empty
// text. The pattern allows 1 to 16 characters starting with a letter or digit.
QString FileTypeRegistrar::NormalExtension(const QString& extension) {
  static const QRegularExpression plain(
      QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9+_-]{0,15}")));
  QString text = extension.toLower();
  if (text.startsWith(u'.')) text.remove(0, 1);
  return plain.match(text).hasMatch() ? text : QString();
}

QStringList FileTypeRegistrar::MimeTypesOf(const QString& normalExtension) {
  QStringList types;
  // Asks for the made-up name "x.<ext>" so every glob the extension matches counts; our package's
  // types and names failing the plain check are left out.
  for (const QMimeType& type : QMimeDatabase().mimeTypesForFileName(QLatin1String("x.") + normalExtension)) {
    // Our own package's types are found here once the database knows them.
    if (!UserMimePackage::IsOwnType(type.name()) && PlainMimeType(type.name())) types << type.name();
  }
  // The list is never empty: with no installed type left, the extension gets our package's type
  // name.
  if (types.isEmpty()) types << UserMimePackage::TypeName(normalExtension);
  return types;
}

QString FileTypeRegistrar::MimeAppsFile() const { return places_.ConfigHome + QLatin1String("/mimeapps.list"); }

QString FileTypeRegistrar::EntryFile() const {
  return places_.DataHome + QLatin1String("/applications/") + QLatin1String(DesktopEntry::kFileName);
}

bool FileTypeRegistrar::IsRegistered(const QString& extension) const {
  const QString ext = NormalExtension(extension);
  if (ext.isEmpty()) return false;
  MimeAppsList list;
  list.Load(MimeAppsFile());
  // Every type must name us first; one type given to another program makes the extension count as
  // unregistered.
  const QStringList types = MimeTypesOf(ext);
  return std::all_of(types.begin(), types.end(),
                     [&list](const QString& type) { return NamesUsFirst(list.Value(kDefaults, type)); });
}

// Starts from the entry on disk, or a default entry when it cannot be read, then always sets the
// current program path and icon. The icon is the absolute path of Icons/lorvo-player.svg when that
// file exists, else the theme name.
DesktopEntry FileTypeRegistrar::StoredEntry() const {
  DesktopEntry entry;
  QFile file(EntryFile());
  if (file.open(QIODevice::ReadOnly)) entry = DesktopEntry::FromText(QString::fromUtf8(file.readAll()));
  entry.ProgramPath = places_.ProgramPath;
  const QString icon = QDir(places_.IconsFolder).filePath(QLatin1String(kProgramIcon) + QLatin1String(".svg"));
  entry.Icon = QFileInfo(icon).isFile() ? QFileInfo(icon).absoluteFilePath() : QLatin1String(kProgramIcon);
  return entry;
}

bool FileTypeRegistrar::WriteEntry(const DesktopEntry& entry) const {
  const QString path = EntryFile();
  // Compared before writing, since the stored types equal the new ones afterwards.
  const bool typesChanged = entry.MimeTypes != StoredEntry().MimeTypes;
  if (entry.MimeTypes.isEmpty() && !entry.OpenAction && !entry.AddAction) {
    // Removing a file that is already absent counts as success.
    if (QFile::exists(path) && !QFile::remove(path)) return false;
  } else {
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray text = entry.ToText().toUtf8();
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves the earlier entry in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) return false;
  }
  // The desktop lists the programs for a type from this cache ("Open With").
  if (typesChanged) RunDesktopTool(QStringLiteral("update-desktop-database"), QFileInfo(path).path());
  return true;
}

void FileTypeRegistrar::SetOpenVerb(bool on) {
  DesktopEntry entry = StoredEntry();
  entry.OpenAction = on;
  WriteEntry(entry);
}

// Existence is checked first because StoredEntry falls back to a default entry when the file
// cannot be read.
bool FileTypeRegistrar::HasOpenVerb() const { return QFile::exists(EntryFile()) && StoredEntry().OpenAction; }

void FileTypeRegistrar::SetAddVerb(bool on) {
  DesktopEntry entry = StoredEntry();
  entry.AddAction = on;
  WriteEntry(entry);
}

bool FileTypeRegistrar::HasAddVerb() const { return QFile::exists(EntryFile()) && StoredEntry().AddAction; }

void FileTypeRegistrar::Restore(MimeAppsList& list, const DefaultsBackup& backup, const QString& mimeType) {
  // A record without a value means the key did not exist before us, so the key is removed rather
  // than set empty.
  if (backup.Has(mimeType)) {
    if (const std::optional<QString> previous = backup.Previous(mimeType)) {
      list.SetValue(kDefaults, mimeType, *previous);
    } else {
      list.RemoveKey(kDefaults, mimeType);
    }
    return;
  }
  // Without a record the value was not ours to begin with: only our id leaves.
  const QStringList rest = WithoutUs(list.Value(kDefaults, mimeType));
  if (rest.isEmpty()) {
    list.RemoveKey(kDefaults, mimeType);
  } else {
    list.SetValue(kDefaults, mimeType, ValueOf(rest));
  }
}

bool FileTypeRegistrar::WriteOwnTypes(const QStringList& extensions) const {
  const MimeTypeIcons icons(places_.DataHome, places_.IconsFolder);
  std::vector<UserMimePackage::Type> types;
  QStringList iconNames;
  for (const QString& ext : extensions) {
    const QString iconName = UserMimePackage::IconName(ext);
    // The icon source is chosen by the extension's category, or -1 when no category function was
    // given; without linkIcon_ no icon is looked for.
    const QString source = linkIcon_ ? icons.SourceFile(ext, category_ ? category_(ext) : -1) : QString();
    // A type is marked as having an icon only when the install succeeded.
    const bool hasIcon = !source.isEmpty() && icons.Install(source, iconName);
    if (hasIcon) iconNames << iconName;
    types.push_back({ext, hasIcon});
  }
  // Icons under our prefix not installed in this pass are removed, so given-up extensions lose
  // theirs.
  icons.RemoveOthers(UserMimePackage::IconPrefix(), iconNames);
  return UserMimePackage(places_.DataHome).Apply(types, linkIcon_);
}

void FileTypeRegistrar::SetRegistrations(const QStringList& extensions) {
  QStringList wanted;
  QStringList ownExtensions;
  // Collects the wanted types without duplicates; an extension whose own type was already taken
  // adds nothing to ownExtensions.
  for (const QString& given : extensions) {
    const QString ext = NormalExtension(given);
    if (ext.isEmpty()) continue;
    for (const QString& type : MimeTypesOf(ext)) {
      if (wanted.contains(type)) continue;
      wanted << type;
      if (UserMimePackage::IsOwnType(type)) ownExtensions << ext;
    }
  }

  MimeAppsList list;
  const MimeAppsList::LoadResult loaded = list.Load(MimeAppsFile());
  // The snapshot lets the save be skipped when nothing changed.
  const QByteArray before = list.ToBytes();
  DefaultsBackup backup(QDir(places_.DataFolder).filePath(QLatin1String(DefaultsBackup::kFileName)));
  // A missing file is fine and starts empty, but an unreadable one or a backup that fails to load
  // stops everything before any write.
  if (loaded == MimeAppsList::LoadResult::Unreadable || !backup.Load()) return;

  // Types of ours that are no longer wanted go back; records of types not
  // wanted go too (a type the user gave to another program has nothing left to
  // restore), but only once the restored file is saved.
  for (const QString& type : list.Keys(kDefaults)) {
    // Only types still naming us first are restored; a type the user gave to another program stays
    // as it is.
    if (!wanted.contains(type) && NamesUsFirst(list.Value(kDefaults, type))) Restore(list, backup, type);
  }
  QStringList dropped;
  // Records are only collected here and dropped at the end, so a failed save keeps them for a
  // later restore.
  for (const QString& type : backup.MimeTypes()) {
    if (!wanted.contains(type)) dropped << type;
  }

  // The package and the entry are written before mimeapps.list names the types; a failure ends
  // here with mimeapps.list untouched on disk.
  if (!WriteOwnTypes(ownExtensions)) return;
  DesktopEntry entry = StoredEntry();
  entry.MimeTypes = wanted;
  if (!WriteEntry(entry)) return;

  for (const QString& type : wanted) {
    const std::optional<QString> current = list.Value(kDefaults, type);
    // Re-registering would otherwise record our own value and lose the real previous one.
    if (NamesUsFirst(current)) continue;  // the first record stays
    // These flags only turn on here: they remember that we created the file or the group, so that
    // full unregistration can remove them.
    if (loaded == MimeAppsList::LoadResult::Missing) backup.SetCreatedFile(true);
    if (!list.HasGroup(kDefaults)) backup.SetAddedGroup(true);
    backup.Record(type, current);
    // For example, "a.desktop;b.desktop;" becomes our ID followed by "a.desktop;b.desktop;", and a
    // value listing us later moves us to the front.
    list.SetValue(kDefaults, type, ValueOf(QStringList{OurId()} + WithoutUs(current)));
  }
  // The records are saved before the file that needs them.
  if (!backup.Save()) return;

  // With no type naming us, the group we added goes if empty, and the file we created is deleted
  // if empty; otherwise the file is saved only when its bytes changed.
  const bool nothingOurs = TypesNamingUsFirst(list).isEmpty();
  if (nothingOurs && backup.AddedGroup()) list.RemoveEmptyGroup(kDefaults);
  const QString path = MimeAppsFile();
  if (nothingOurs && backup.CreatedFile() && list.IsEmpty()) {
    if (QFile::exists(path) && !QFile::remove(path)) return;
  } else if (list.ToBytes() != before && !list.Save(path)) {
    return;
  }

  for (const QString& type : dropped) backup.Drop(type);
  // The flags are cleared once nothing is ours, because what they describe is either gone or now
  // holds the user's own values. The result of this last save is not checked.
  if (nothingOurs) {
    backup.SetCreatedFile(false);
    backup.SetAddedGroup(false);
  }
  backup.Save();
}

}  // namespace lorvo
