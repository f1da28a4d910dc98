#pragma once
// Makes the player the user's default program for chosen file extensions and
// offers its two commands, the freedesktop way and for this user only:
// - the desktop entry lorvo-player.desktop in $XDG_DATA_HOME/applications
//   opens files and lists the registered MIME types (so file managers offer it
//   under "Open With" for them); the "open" (play) and "add" (add to the
//   running player) commands are its desktop actions, shown by launchers and
//   docks. The entry exists while it offers a type or an action; being the
//   user's, it stands in for an installed entry of the same name;
// - $XDG_CONFIG_HOME/mimeapps.list names the entry first as the default of
//   each registered type; what it named before is kept in the data folder and
//   put back, byte for byte, when the type is given up;
// - an extension no installed MIME type knows gets a type of our own in a
//   user MIME package, with its icon in the user's hicolor theme. An
//   extension that several installed types match takes them all. Known types
//   keep their own descriptions and icons: those belong to the type, which
//   every program shares, not to its default program.
// Every file is written whole or not at all; a failure ends the operation
// quietly and leaves what was done.
#include <QString>
#include <QStringList>
#include <functional>

namespace lorvo {

struct DesktopEntry;
class MimeAppsList;
class DefaultsBackup;

struct RegistrarPlaces {
  QString ConfigHome;   // $XDG_CONFIG_HOME (mimeapps.list lives here)
  QString DataHome;     // $XDG_DATA_HOME (applications/, mime/, icons/)
  QString DataFolder;   // the player's data folder: the backup file of earlier defaults lives here
  QString ProgramPath;  // the player's executable, absolute
  QString IconsFolder;  // the program's Icons folder
  // The XDG folders from the environment, with their defaults when unset or
  // not absolute.
  static RegistrarPlaces FromEnvironment(const QString& dataFolder, const QString& programPath,
                                         const QString& iconsFolder);
};

class FileTypeRegistrar {
 public:
  // `category` answers 0 (video), 1 (audio), 2 (image), 3 (play list) or -1
  // for an extension given in lower case without its dot; `linkIcon` gives
  // the types of our own package a description and an icon.
  FileTypeRegistrar(RegistrarPlaces places, bool linkIcon, std::function<int(const QString&)> category);

  // The extension in lower case without one leading dot, or an empty text when
  // it is not a plain extension (nothing else ever reaches a file or a line).
  static QString NormalExtension(const QString& extension);

  // The default of each of the extension's MIME types names our entry first.
  bool IsRegistered(const QString& extension) const;
  void SetOpenVerb(bool on);
  bool HasOpenVerb() const;
  void SetAddVerb(bool on);
  bool HasAddVerb() const;
  // Makes exactly these the player's types: types of ours missing from the
  // list are given back first.
  void SetRegistrations(const QStringList& extensions);

 private:
  // The MIME types a file of that extension has; a type of our own when no
  // installed type knows it.
  static QStringList MimeTypesOf(const QString& normalExtension);
  QString MimeAppsFile() const;
  QString EntryFile() const;
  DesktopEntry StoredEntry() const;
  // Removes the entry when it offers nothing.
  bool WriteEntry(const DesktopEntry& entry) const;
  // Gives the type back: what the backup recorded, else the value without us.
  static void Restore(MimeAppsList& list, const DefaultsBackup& backup, const QString& mimeType);
  // The types of our own package, with their icons installed; false when the
  // package could not be written.
  bool WriteOwnTypes(const QStringList& extensions) const;

  RegistrarPlaces places_;
  bool linkIcon_;
  std::function<int(const QString&)> category_;
};

}  // namespace lorvo
