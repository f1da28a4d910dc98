/*
 * Moves settings between the program and files the user picks, driven by the kKinds table, which
 * holds one row per ConfigKind. A row gives a kind's dialog filter, its extension and the sections
 * it writes and reads. Settings kinds go through an IniFile and the store's sections; the three
 * list kinds go through the ConfigListFile callbacks. Export starts a fresh file stamped by the
 * upgrade; Import loads, upgrades and then reads the sections in the row's Read order.
 */
#include "settings/config_transfer.h"

#include <QFileInfo>
#include <initializer_list>

#include "settings/ini_file.h"
#include "settings/settings_question.h"
#include "settings/settings_section.h"
#include "settings/settings_store.h"
#include "settings/settings_upgrade.h"

namespace lorvo {
namespace {

// Written and Read may differ in order: the look kind writes Button, Skin, Control but reads
// Control first.
struct KindRow {
  const char* Filter;
  const char* Extension;
  std::initializer_list<SaveItem> Written;  // in the file's order
  std::initializer_list<SaveItem> Read;     // in the order they are applied
};

using enum SaveItem;
// Row order must follow the ConfigKind numbering because Row subtracts 1; the list kinds write and
// read no sections.
const KindRow kKinds[kConfigKinds] = {
    {"設定ファイル - すべて (*.ini)", ".ini",
     {General, Window, Control, Button, Skin, NotifyIcon, Mouse, ShortCut, HotKey, Tool, FileExt},
     {General, Window, Control, Button, Skin, NotifyIcon, Mouse, ShortCut, HotKey, Tool, FileExt}},
    {"設定ファイル - 外観 (*.ini)", ".ini", {Button, Skin, Control}, {Control, Button, Skin}},
    {"設定ファイル - キー (*.ini)", ".ini", {ShortCut, HotKey}, {ShortCut, HotKey}},
    {"設定ファイル - マウス (*.ini)", ".ini", {Mouse, NotifyIcon}, {Mouse, NotifyIcon}},
    {"設定ファイル - ツール (*.ini)", ".ini", {Tool}, {Tool}},
    {"履歴ファイル - 再生 (*.his)", ".his", {}, {}},
    {"履歴ファイル - 検索 (*.his)", ".his", {}, {}},
    {"お気に入りファイル (*.bmk)", ".bmk", {}, {}},
};

// All (1) maps to row 0 and Favorites (8) to row 7.
const KindRow& Row(ConfigKind kind) { return kKinds[static_cast<int>(kind) - 1]; }
// Relies on the three list kinds being the last values of the enum.
bool IsListKind(ConfigKind kind) { return kind >= ConfigKind::PlayHistory; }

}  // namespace

ConfigTransfer::ConfigTransfer(SettingsStore& store, const SettingsUpgrade& upgrade, ConfigListFile playHistory,
                               ConfigListFile searchHistory, ConfigListFile favorites)
    : store_(store),
      upgrade_(upgrade),
      playHistory_(std::move(playHistory)),
      searchHistory_(std::move(searchHistory)),
      favorites_(std::move(favorites)) {}

QStringList ConfigTransfer::ExportFilters() {
  QStringList filters;
  for (const KindRow& row : kKinds) filters << QString::fromUtf8(row.Filter);
  return filters;
}

QStringList ConfigTransfer::ImportFilters(const QStringList& playListExtensions) {
  QStringList filters = ExportFilters();
  QStringList patterns{QStringLiteral("*.bmk")};
  for (const QString& extension : playListExtensions)
    patterns << (extension.startsWith(u'.') ? u'*' + extension : QStringLiteral("*.") + extension);
  // Qt separates a filter's patterns by blanks.
  filters.last() = QStringLiteral("お気に入りファイル (%1)").arg(patterns.join(u' '));
  return filters;
}

QString ConfigTransfer::ExportName(const QString& chosen, ConfigKind kind) {
  const QFileInfo file(chosen);
  const QString suffix = file.suffix();
  // "dir/name.txt" becomes "dir/name.ini" for a settings kind; "dir/name" has no suffix and only
  // gains the extension.
  const QString base = suffix.isEmpty() ? chosen : chosen.chopped(suffix.size() + 1);
  return base + QLatin1String(Row(kind).Extension);
}

QString ConfigTransfer::Confirmation(const QString& path) {
  IniFile ini;
  ini.Load(path);
  return SettingsFileQuestion(ini);
}

ConfigListFile& ConfigTransfer::ListFile(ConfigKind kind) {
  switch (kind) {
    case ConfigKind::PlayHistory: return playHistory_;
    case ConfigKind::SearchHistory: return searchHistory_;
    default: return favorites_;
  }
}

bool ConfigTransfer::Export(const QString& path, ConfigKind kind) {
  // An unset callback gives false instead of calling an empty std::function.
  if (IsListKind(kind)) return ListFile(kind).Save && ListFile(kind).Save(path);
  // A fresh file: the version stamp first, then the kind's sections.
  IniFile ini;
  upgrade_.Upgrade(ini);
  for (const SaveItem item : Row(kind).Written)
    if (SettingsSection* section = store_.Section(item)) section->Write(ini);
  return ini.Save(path);
}

bool ConfigTransfer::Import(const QString& path, ConfigKind kind) {
  const QFileInfo file(path);
  // A missing path or a directory fails before anything is loaded.
  if (!file.isFile()) return false;
  if (IsListKind(kind)) return ListFile(kind).Load && ListFile(kind).Load(path);
  IniFile ini;
  // A failed load returns false with no section read.
  if (ini.Load(path) != IniFile::LoadResult::Loaded) return false;
  // Only a settings file of the user's that may be written takes the upgrade
  // back; a history or play list chosen by mistake is never rewritten.
  const bool settingsFile = file.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
  if (settingsFile && file.isWritable())
    upgrade_.UpgradeSettings(ini, path);
  else
    upgrade_.Upgrade(ini);
  // Non-ini files are read too, after the in-memory upgrade only.
  Read(ini, kind);
  return true;
}

// Uses the All row's read order for whatever sections the file holds.
void ConfigTransfer::ReadSettings(const IniFile& ini) { Read(ini, ConfigKind::All); }

void ConfigTransfer::Read(const IniFile& ini, ConfigKind kind) {
  // A section absent from the store is skipped.
  for (const SaveItem item : Row(kind).Read)
    if (SettingsSection* section = store_.Section(item)) section->Read(ini);
}

}  // namespace lorvo
