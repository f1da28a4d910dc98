#pragma once
// Settings carried in and out of files of the user's choice: the whole
// settings or one group of them as a settings file, or the play history,
// the search history or the favorites as their own files. Presets are
// settings files read as a whole.
#include <QString>
#include <QStringList>
#include <functional>

namespace lorvo {

class IniFile;
class SettingsStore;
class SettingsUpgrade;

// The kinds, numbered as the dialogs' filters list them.
enum class ConfigKind { All = 1, Look, Keys, Mouse, Tools, PlayHistory, SearchHistory, Favorites };
inline constexpr int kConfigKinds = 8;

// A list kept in a file of its own: written to and read from a named file.
struct ConfigListFile {
  std::function<bool(const QString&)> Save;
  std::function<bool(const QString&)> Load;  // replaces the list; false when unreadable
};

class ConfigTransfer {
 public:
  ConfigTransfer(SettingsStore& store, const SettingsUpgrade& upgrade, ConfigListFile playHistory,
                 ConfigListFile searchHistory, ConfigListFile favorites);

  // The save dialog's filters, in kind order.
  static QStringList ExportFilters();
  // The open dialog's: the favorites' entry also takes the play list files
  // (their extensions with or without a dot).
  static QStringList ImportFilters(const QStringList& playListExtensions);
  // The chosen name with the kind's extension in place of its own.
  static QString ExportName(const QString& chosen, ConfigKind kind);
  // The question the settings file at `path` asks before it is applied;
  // empty when it asks nothing.
  static QString Confirmation(const QString& path);

  // Writes the kind into `path` whole, or leaves it as it was.
  bool Export(const QString& path, ConfigKind kind);
  // Reads the kind from `path`; false when the file does not exist or
  // cannot be read. A settings file is upgraded in memory; only a writable
  // ".ini" file is written back upgraded.
  bool Import(const QString& path, ConfigKind kind);
  // A preset: every section the file holds, as the whole kind reads them.
  bool ApplyPreset(const QString& path) { return Import(path, ConfigKind::All); }
  // The sections `ini` holds, read as the whole kind reads them.
  void ReadSettings(const IniFile& ini);

 private:
  ConfigListFile& ListFile(ConfigKind kind);
  void Read(const IniFile& ini, ConfigKind kind);

  SettingsStore& store_;
  const SettingsUpgrade& upgrade_;
  ConfigListFile playHistory_;
  ConfigListFile searchHistory_;
  ConfigListFile favorites_;
};

}  // namespace lorvo
