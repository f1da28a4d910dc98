#pragma once
// The user's settings file "LorvoPlayer.ini" in the data folder and the
// moments it is written: the upgrade at start, the first paint, exit, before
// a tool runs and before a registration run. Sections and list files plug in
// as save steps; one that is not registered is left in the file as it was.
#include <QString>

#include <functional>
#include <map>

#include "settings/ini_file.h"

namespace lorvo {

struct GeneralSettings;
class SettingsMessages;
class SettingsSection;
class SettingsUpgrade;

// What exit saving writes, in its order. Files are written by their owners.
enum class SaveItem {
  Window, General, Control, Button, Skin, FileExt, Mouse, HotKey, ShortCut, NotifyIcon, Tool,
  FavoriteFile, Play, SearchFile, HistoryFile, History, PlayListFile, PlayList
};

class SettingsStore {
 public:
  static constexpr char kFileName[] = "LorvoPlayer.ini";
  // The exit-saving lock: only one instance saves at a time.
  static constexpr char kSavingLockName[] = "LorvoPlayerSaving.lock";

  // `dataFolder` ends with "/"; `general` decides which optional steps run.
  SettingsStore(QString dataFolder, const GeneralSettings& general, const SettingsUpgrade& upgrade,
                SettingsMessages& messages);

  void AddSection(SaveItem item, SettingsSection& section);
  // The section registered for `item`; null for files and items not registered.
  SettingsSection* Section(SaveItem item) const;
  // A list file written by its owner; false when it could not be written.
  void AddFile(SaveItem item, std::function<bool()> save);

  QString FilePath() const { return dataFolder_ + QLatin1String(kFileName); }

  // At the creation of the main window: creates the data folder, loads the
  // file into memory and upgrades it (writing the upgraded file at once).
  // A file that exists but cannot be read is never written by this run.
  IniFile::LoadResult LoadAtCreation();
  // The in-memory copy the sections are read from until the first paint.
  const IniFile& Memory() const { return memory_; }
  // After the first paint has read its sections and written the copy.
  void ReleaseMemory() { memory_.Clear(); }

  // At the first paint, first instance only: marks the run as not yet ended
  // well and writes the in-memory copy; on failure warns once.
  bool WriteAtFirstPaint();
  // At exit, under the exit-saving lock; an instance that finds another one
  // saving skips saving entirely. A failed step ends saving silently.
  bool SaveAtExit();
  // Before an external tool runs, so the tool sees the current state. Window
  // and Control are written only when the window is in its normal state.
  bool SaveBeforeToolRun(bool windowNormal);
  // Before an elevated registration run: the file types alone.
  bool SaveBeforeRegistration();

 private:
  bool LoadAfresh(IniFile& ini) const;
  bool RunSaveSteps(IniFile& ini, bool forToolRun, bool windowNormal);
  bool RunStep(IniFile& ini, SaveItem item);

  QString dataFolder_;
  const GeneralSettings& general_;
  const SettingsUpgrade& upgrade_;
  SettingsMessages& messages_;
  IniFile memory_;
  bool unreadable_ = false;
  std::map<SaveItem, std::function<bool(IniFile&)>> steps_;
  std::map<SaveItem, SettingsSection*> sections_;
};

}  // namespace lorvo
