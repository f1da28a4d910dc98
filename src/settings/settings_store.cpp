/*
 * Keeps the settings file in memory from start-up and saves it in steps at exit, before a tool run
 * and before file type registration. Each section or side file registers a step under its
 * SaveItem; a section step writes into the IniFile and saves the whole file. WriteAtFirstPaint
 * stores ExitSuccess as false, and SaveAtExit stores it as true before running the steps. The
 * saves reload the file from disk rather than writing memory_, and an unreadable file blocks every
 * save.
 */
#include "settings/settings_store.h"

#include <QDir>

#include "core/lock_file.h"
#include "core/message_table.h"
#include "settings/general_settings.h"
#include "settings/settings_messages.h"
#include "settings/settings_section.h"
#include "settings/settings_upgrade.h"

namespace lorvo {
namespace {

struct ExitStep {
  SaveItem item;
  bool GeneralSettings::*condition;  // the step runs only when this setting is on
  // Only RunSaveSteps called for a tool run looks at this flag.
  bool onlyInNormalWindow;           // skipped before a tool run in full screen, minimised or maximised
};

// Steps run in this order, and the first failure stops the rest.
const ExitStep kExitSteps[] = {
    {SaveItem::Window, &GeneralSettings::RestoreWindow, true},
    {SaveItem::General, nullptr, false},
    {SaveItem::Control, nullptr, true},
    {SaveItem::Button, nullptr, false},
    {SaveItem::Skin, nullptr, false},
    {SaveItem::FileExt, nullptr, false},
    {SaveItem::Mouse, nullptr, false},
    {SaveItem::HotKey, nullptr, false},
    {SaveItem::ShortCut, nullptr, false},
    {SaveItem::NotifyIcon, nullptr, false},
    {SaveItem::Tool, nullptr, false},
    {SaveItem::FavoriteFile, nullptr, false},
    {SaveItem::Play, &GeneralSettings::RestorePlayState, false},
    {SaveItem::SearchFile, &GeneralSettings::RestoreSearch, false},
    {SaveItem::HistoryFile, &GeneralSettings::RestoreHistory, false},
    {SaveItem::History, &GeneralSettings::RestoreHistory, false},
    {SaveItem::PlayListFile, &GeneralSettings::RestorePlayList, false},
    {SaveItem::PlayList, &GeneralSettings::RestorePlayList, false},
};

void MarkExit(IniFile& ini, bool success) { ini.WriteBool(u"System", u"ExitSuccess", success); }

}  // namespace

SettingsStore::SettingsStore(QString dataFolder, const GeneralSettings& general, const SettingsUpgrade& upgrade,
                             SettingsMessages& messages)
    : dataFolder_(std::move(dataFolder)), general_(general), upgrade_(upgrade), messages_(messages) {}

void SettingsStore::AddSection(SaveItem item, SettingsSection& section) {
  // Keeps the section reference; the section must outlive the store.
  sections_[item] = &section;
  // Every section write saves the whole file, so a failure stops at a
  // consistent file that holds the sections written so far.
  steps_[item] = [this, &section](IniFile& ini) {
    section.Write(ini);
    return ini.Save(FilePath());
  };
}

SettingsSection* SettingsStore::Section(SaveItem item) const {
  const auto found = sections_.find(item);
  return found == sections_.end() ? nullptr : found->second;
}

void SettingsStore::AddFile(SaveItem item, std::function<bool()> save) {
  // The side file is saved on its own; the settings IniFile is not touched.
  steps_[item] = [save = std::move(save)](IniFile&) { return save(); };
}

IniFile::LoadResult SettingsStore::LoadAtCreation() {
  // Creates the data folder before loading so that later saves can write into it.
  QDir().mkpath(dataFolder_);
  const IniFile::LoadResult result = memory_.Load(FilePath());
  unreadable_ = result == IniFile::LoadResult::Unreadable;
  // There is nothing to upgrade in a file that could not be read, and writing
  // the upgraded empty copy would replace the user's settings with defaults.
  if (!unreadable_) upgrade_.UpgradeSettings(memory_, FilePath());
  return result;
}

bool SettingsStore::WriteAtFirstPaint() {
  // Until SaveAtExit succeeds, the file on disk holds ExitSuccess=0.
  MarkExit(memory_, false);
  if (unreadable_ || !memory_.Save(FilePath())) {
    messages_.ShowWarning(WordingText(Wording::CannotSaveSettings));
    return false;
  }
  return true;
}

bool SettingsStore::SaveAtExit() {
  if (unreadable_) return false;
  LockFile lock(dataFolder_ + QLatin1String(kSavingLockName));
  // When the lock is not taken, nothing is written.
  if (!lock.TryLock()) return false;
  IniFile ini;
  if (!LoadAfresh(ini)) return false;
  MarkExit(ini, true);
  // The exit mark is saved before any step runs.
  if (!ini.Save(FilePath())) return false;
  return RunSaveSteps(ini, false, true);
}

bool SettingsStore::SaveBeforeToolRun(bool windowNormal) {
  IniFile ini;
  return !unreadable_ && LoadAfresh(ini) && RunSaveSteps(ini, true, windowNormal);
}

bool SettingsStore::SaveBeforeRegistration() {
  IniFile ini;
  return !unreadable_ && LoadAfresh(ini) && RunStep(ini, SaveItem::FileExt);
}

bool SettingsStore::LoadAfresh(IniFile& ini) const {
  // A missing file counts as loaded, with an empty store.
  return ini.Load(FilePath()) != IniFile::LoadResult::Unreadable;
}

bool SettingsStore::RunSaveSteps(IniFile& ini, bool forToolRun, bool windowNormal) {
  for (const ExitStep& step : kExitSteps) {
    // Dereferences the member pointer on the current general settings.
    if (step.condition && !(general_.*step.condition)) continue;
    if (forToolRun && step.onlyInNormalWindow && !windowNormal) continue;
    if (!RunStep(ini, step.item)) return false;
  }
  return true;
}

bool SettingsStore::RunStep(IniFile& ini, SaveItem item) {
  const auto it = steps_.find(item);
  // An item with no registered step counts as saved.
  return it == steps_.end() || it->second(ini);
}

}  // namespace lorvo
