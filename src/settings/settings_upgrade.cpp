/*
 * Rewrites an older settings file into the current names and codings. Upgrade reads the stored
 * version, walks kOperations in table order and runs every operation whose threshold lies above
 * that version. Plain renames are case-insensitive text replacements that a TextReplacer gathers
 * on one text of the whole file. A special operation first has that text rebuilt into the IniFile,
 * so it sees every earlier rename, and later renames start from a fresh text of its result. After
 * the table, the version and an Install or Update stamp go into System, and UpgradeSettings adds
 * the write to disk.
 */
#include "settings/settings_upgrade.h"

#include <QFile>

#include <cmath>
#include <optional>

#include "settings/comma_text.h"
#include "settings/ini_file.h"

namespace lorvo {
namespace {

// System.Version holds the version the file was last upgraded to; a legacy file may keep it in a
// section named Version instead.
const QString kSystem = QStringLiteral("System");
const QString kVersion = QStringLiteral("Version");
const QString kControl = QStringLiteral("Control");
const QString kNotifyIcon = QStringLiteral("NotifyIcon");
const QString kFileExt = QStringLiteral("FileExt");

// Old display font sizes were in a unit 1.5 times smaller.
void ShrinkDisplayFontSize(IniFile& ini, const QString&) {
  const QString key = QStringLiteral("DisplayFontSize");
  // -1 marks a missing key, which stays missing rather than being written; a stored size is
  // divided and rounded, so 13 becomes 9 and 12 becomes 8.
  const int size = ini.ReadInteger(kControl, key, -1);
  if (size == -1) return;
  ini.WriteInteger(kControl, key, static_cast<int>(std::nearbyint(size / 1.5)));
}

// Tray menu items 3 to 7 moved to 5, 6, 7, 10 and 11; each move empties its source.
void RenumberNotifyIcon(IniFile& ini, const QString&) {
  // A file without the section gets nothing, not a section of empty keys.
  if (!ini.HasSection(kNotifyIcon)) return;
  // Moves run from the highest target down, so each source is copied before a later move
  // overwrites it: Item7 goes to Item11 before Item5 lands in Item7. Afterwards Item3 and Item4
  // hold empty strings.
  static const std::pair<const char*, const char*> kMoves[] = {
      {"Item11", "Item7"}, {"Item10", "Item6"}, {"Item7", "Item5"}, {"Item6", "Item4"}, {"Item5", "Item3"}};
  for (const auto& [to, from] : kMoves) {
    ini.WriteString(kNotifyIcon, QString::fromLatin1(to), ini.ReadString(kNotifyIcon, QString::fromLatin1(from), QString()));
    ini.WriteString(kNotifyIcon, QString::fromLatin1(from), QString());
  }
}

// Track bar styles 0 and 2 swapped codes.
void RecodeTrackBarStyle(IniFile& ini, const QString&) {
  // Runs only in a file that has a NotifyIcon section. A missing key reads as 2 and is therefore
  // written as 0; codes other than 0 and 2 are written back unchanged.
  if (!ini.HasSection(kNotifyIcon)) return;
  const QString key = QStringLiteral("TrackBarStyle");
  const int style = ini.ReadInteger(kControl, key, 2);
  ini.WriteInteger(kControl, key, style == 0 ? 2 : style == 2 ? 0 : style);
}

// Joins the chosen old lists into one comma text and splits it again, so the entries of all of
// them form one list; empty entries, such as those an empty list leaves between commas, are
// dropped before joining.
QString MergeLists(const IniFile& ini, std::initializer_list<int> items) {
  QStringList texts;
  for (const int item : items) texts << ini.ReadString(kFileExt, QStringLiteral("Item%1").arg(item), QString());
  QStringList entries = SplitCommaText(texts.join(u','));
  entries.removeAll(QString());
  return JoinCommaText(entries);
}

// Fourteen extension lists became four: video, audio, images, play lists.
void RegroupFileTypes(IniFile& ini, const QString&) {
  // Item13 exists only in the old fourteen-list layout, so a file without it counts as already
  // regrouped; a stored value of exactly "Error" reads as absent too.
  const QString kAbsent = QStringLiteral("Error");
  if (!ini.HasSection(kFileExt) || ini.ReadString(kFileExt, QStringLiteral("Item13"), kAbsent) == kAbsent) return;
  // New Item0 (video) takes old 0, 1, 3, 5, 8 and 13, Item1 (audio) 2, 4, 6, 7, 9 and 10, Item2
  // (images) 11 and Item3 (play lists) 12; old Item4 to Item13 are not erased by this step.
  const QString lists[] = {MergeLists(ini, {0, 1, 3, 5, 8, 13}), MergeLists(ini, {2, 4, 6, 7, 9, 10}),
                           MergeLists(ini, {11}), MergeLists(ini, {12})};
  for (int i = 0; i < 4; ++i) ini.WriteString(kFileExt, QStringLiteral("Item%1").arg(i), lists[i]);
}

// Both sections are dropped whole, whatever they hold.
void EraseRetiredSections(IniFile& ini, const QString&) {
  ini.EraseSection(u"Search");
  ini.EraseSection(u"Application");
}

// The lists got their own extensions; an existing new file is never replaced.
void RenameOldLists(IniFile&, const QString& dataFolder) {
  static const std::pair<const char*, const char*> kRenames[] = {{"Favorite.m3u", "Favorite.bmk"},
                                                                 {"History.m3u", "History.his"}};
  for (const auto& [from, to] : kRenames) {
    const QString source = dataFolder + QLatin1String(from);
    const QString target = dataFolder + QLatin1String(to);
    // A failed rename is ignored and the old file stays where it was; this step never touches the
    // settings text.
    if (QFile::exists(source) && !QFile::exists(target)) QFile::rename(source, target);
  }
}

// Lets the new default play mode apply.
void DeletePlayMode(IniFile& ini, const QString&) { ini.DeleteKey(u"General", u"PlayMode"); }

using Special = void (*)(IniFile&, const QString& dataFolder);

// One operation of an upgrade step: a replacement of `from` by `to` over the
// whole text, ignoring case, or a special operation.
struct Operation {
  // The stored version must be below this for the operation to run; a file at exactly this version
  // skips it.
  const char* threshold;
  const char* from;
  const char* to;
  // Set only by X; when null, from and to carry the replacement.
  Special special;
};

// R builds a replacement and X a special operation, each leaving the other kind's fields null.
Operation R(const char* threshold, const char* from, const char* to) { return {threshold, from, to, nullptr}; }
Operation X(const char* threshold, Special special) { return {threshold, nullptr, nullptr, special}; }

// Steps in ascending threshold order, operations of a step top to bottom.
const Operation kOperations[] = {
    R("2.5.7.0", "ListBoxAction", "ListPanelAction"),
    R("2.5.7.0", "FocusDisplayPanelAction", "FocusDisplayAction"),
    // Double-click gestures, matched with their quotes so only whole values change.
    R("2.5.7.0", "\"LD\"", "\"LL\""),
    R("2.5.7.0", "\"RD\"", "\"RR\""),
    R("2.5.7.0", "\"MD\"", "\"MM\""),
    R("2.5.7.0", "\"X1D\"", "\"X1X1\""),
    R("2.5.7.0", "\"X2D\"", "\"X2X2\""),
    R("2.5.11.0", "SortModeChangeAction", "SortChangeAction"),
    R("2.5.11.0", "SortModeNoneAction", "SortNoneAction"),
    R("2.5.11.0", "SortModeFileNameAction", "SortFileAction"),
    R("2.5.11.0", "SortModeNameAction", "SortFileNameAction"),
    R("2.5.11.0", "SortModeExtNameAction", "SortFileTypeAction"),
    R("2.5.11.0", "SortModeRandomAction", "SortShuffleAction"),
    R("2.5.11.0", "MainMenuAction", "FullMenuAction"),
    R("2.6.0.0", "DeleteOpenFileAction", "DeleteAction"),
    R("2.6.0.0", "AddOpenFileAction", "AddPositionAction"),
    R("2.6.0.0", "ReproducePlay", "ForcePlay"),
    R("2.6.0.0", "FindHistory", "FindRegHistory"),
    X("2.6.0.0", ShrinkDisplayFontSize),
    R("2.6.1.0", "DeleteAction", "RecycleBinAction"),
    R("2.6.1.0", "ListBoxDeleteFileAction", "ListBoxRecycleBinAction"),
    R("2.6.1.0", "SubBoxDeleteFileAction", "SubBoxRecycleBinAction"),
    R("2.6.2.0", "RefreshAction", "UpdateAction"),
    X("2.6.5.0", RenumberNotifyIcon),
    R("2.6.6.0", "BackHistoryAction", "PreviousHistoryAction"),
    R("2.6.6.0", "ForwardHistoryAction", "NextHistoryAction"),
    R("2.6.6.0", "BackHistoryMenuAction", "PreviousHistoryMenuAction"),
    R("2.6.6.0", "ForwardHistoryMenuAction", "NextHistoryMenuAction"),
    R("2.6.6.0", "InfoAction", "PropertyAction"),
    R("2.6.7.0", "RecycleBinAction", "RecycleFileAction"),
    R("2.6.7.0", "ListBoxCopyAction", "ListBoxClipAction"),
    R("2.6.7.0", "ListBoxRecycleBinAction", "ListBoxRecycleFileAction"),
    R("2.6.7.0", "SubBoxCopyAction", "SubBoxClipAction"),
    R("2.6.7.0", "SubBoxRecycleBinAction", "SubBoxRecycleFileAction"),
    R("2.6.7.0", "StreamAction", "StreamChangeAction"),
    R("2.6.8.0", "Gestures", "Gesture"),
    R("2.7.0.0", "SeekSlowStep", "StepSlow"),
    R("2.7.0.0", "SeekMediumStep", "StepMedium"),
    R("2.7.0.0", "SeekFastStep", "StepFast"),
    R("2.7.0.0", "TopRewindAction", "StartBackwardAction"),
    R("2.7.0.0", "RewindAction", "BackwardAction"),
    X("2.7.5.2", RecodeTrackBarStyle),
    R("2.7.6.0", "[Ext]", "[FileExt]"),
    R("2.7.6.0", "AutoDisplay", "ResetVideo"),
    R("2.7.6.0", "AutoSound", "ResetSound"),
    R("2.7.6.0", "AutoRate", "ResetRate"),
    R("2.7.6.0", "AutoColor", "ResetColor"),
    R("2.7.7.0", "DisplayInfo", "AudioInfo"),
    R("2.7.8.0", "AutoMenuAction", "DisplayMenuAction"),
    R("2.7.8.0", "StepAction", "FrameForwardAction"),
    R("2.7.9.0", "PlayFontColor", "HotFontColor"),
    R("2.7.9.0", "DisplayMenuAction", "StandardMenuAction"),
    R("2.7.9.0", "FullMenuAction", "AllMenuAction"),
    R("2.7.10.0", "ExecuteAddressAction", "AddressExecuteAction"),
    R("2.7.11.0", "ZoomPosUpAction", "VideoUpAction"),
    R("2.7.11.0", "ZoomPosDownAction", "VideoDownAction"),
    R("2.7.11.0", "ZoomPosLeftAction", "VideoLeftAction"),
    R("2.7.11.0", "ZoomPosRightAction", "VideoRightAction"),
    R("2.7.11.0", "ZoomPosCenterAction", "VideoCenterAction"),
    R("2.7.11.0", "ZoomPosDragAction", "ZoomDragAction"),
    R("2.7.11.0", "DragFormAction", "FormDragAction"),
    R("2.7.11.0", "DragDisplayAction", "DisplayDragAction"),
    R("2.7.11.0", "DragVideoAction", "VideoDragAction"),
    R("2.7.13.0", "OptionTypeAction", "OptionFileAction"),
    R("2.7.14.0", "ExcludeText", "ExcludeFilter"),
    X("2.7.14.0", RegroupFileTypes),
    X("2.7.14.0", EraseRetiredSections),
    X("2.7.14.0", RenameOldLists),
    R("2.7.16.140", "ResetVideoAction", "VideoModeResetAction"),
    R("2.7.16.140", "ResetVideo", "VideoMode"),
    R("2.7.17.141", "ArtistFontName", "SubTitleFontName"),
    R("2.7.17.141", "ArtistFontSize", "SubTitleFontSize"),
    R("2.7.17.141", "ArtistFontColor", "SubTitleFontColor"),
    R("2.7.17.141", "ArtistFontStyle", "SubTitleFontStyle"),
    R("2.8.1.154", "CoolBarFixAction", "FixedCoolBarAction"),
    R("2.8.1.154", "CoolBarFix", "CoolBarFixed"),
    R("2.8.1.154", "SnapForm", "Snap"),
    R("2.8.3.156", "AutoClose", "CompleteEnabled"),
    R("2.9.0.157", "SystemStandbyAction", "StandbyAction"),
    R("2.9.0.157", "SystemHibernateAction", "HibernateAction"),
    R("2.9.0.157", "SystemShutdownAction", "ShutdownAction"),
    R("2.9.0.157", "SystemLogoffAction", "LogoffAction"),
    R("2.9.0.157", "AutoListPanelAction", "HideListPanelAction"),
    R("2.9.0.157", "AutoListPanel", "ListPanelHide"),
    R("2.9.0.157", "MainMenuBarVisible", "MainMenuPanelVisible"),
    X("2.9.0.157", DeletePlayMode),
};

// Names can stand anywhere (section names, keys, values, inside longer
// names), so replacements run over the file's whole text. A run of them works
// on one text, rebuilt into the file before anything reads it: the file a
// rebuild gives does not depend on how many replacements ran in between.
class TextReplacer {
 public:
  explicit TextReplacer(IniFile& ini) : ini_(ini) {}
  // Flushes any pending replacements when the scope ends, so the IniFile holds them once the
  // replacer is gone.
  ~TextReplacer() { Rebuild(); }
  void Replace(const char* from, const char* to) {
    // The text is taken at the first replacement after a rebuild, so a run of replacements with no
    // special in between costs one conversion and one rebuild.
    if (!text_) text_ = ini_.ToText();
    // Matches inside longer names too, so a rename also changes every key, section or value that
    // contains the old name.
    text_->replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
  }
  // Specials get the file through this, so they work on an IniFile that already holds every
  // earlier replacement.
  IniFile& Rebuilt() {
    Rebuild();
    return ini_;
  }

 private:
  void Rebuild() {
    // Replaces the whole IniFile with the one parsed from the text; with nothing pending, ini_ is
    // left as it is.
    if (text_) ini_ = IniFile::FromText(*text_);
    text_.reset();
  }
  IniFile& ini_;
  // Holds a value only while there are replacements that ini_ does not show yet.
  std::optional<QString> text_;
};

}  // namespace

SettingsUpgrade::SettingsUpgrade(QString currentVersion, QString dataFolder, std::function<QDateTime()> now,
                                 QLocale locale)
    : currentVersion_(std::move(currentVersion)),
      dataFolder_(std::move(dataFolder)),
      now_(std::move(now)),
      locale_(std::move(locale)) {}

int SettingsUpgrade::CompareVersions(QStringView a, QStringView b) {
  // Equal texts return at once; unequal texts can still compare equal, as "2.7" and "2.7.0" do.
  if (a == b) return 0;
  const QList<QStringView> left = a.split(u'.');
  const QList<QStringView> right = b.split(u'.');
  const auto part = [](const QList<QStringView>& parts, qsizetype i) {
    return i < parts.size() ? IniFile::ParseInteger(parts[i]).value_or(0) : 0;
  };
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const int l = part(left, i);
    const int r = part(right, i);
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

bool SettingsUpgrade::UpgradeSettings(IniFile& ini, const QString& path) const {
  // A file already at the current version is neither changed nor written.
  if (!Upgrade(ini)) return false;
  // Nothing depends on this write: the upgraded copy in memory is what is read.
  ini.Save(path);
  return true;
}

bool SettingsUpgrade::Upgrade(IniFile& ini) const {
  QString stored = ini.ReadString(kSystem, kVersion, QString());
  if (stored == currentVersion_) return false;
  // An empty stored version after both reads means an unversioned file: every operation runs and
  // the stamp key becomes Install.
  if (stored.isEmpty()) {
    // Files older than the System section kept their version in a section of its own.
    stored = ini.ReadString(kVersion, kVersion, QString());
    if (!stored.isEmpty()) ini.EraseSection(kVersion);
  }
  {
    TextReplacer replacer(ini);
    for (const Operation& op : kOperations) {
      if (CompareVersions(stored, QString::fromLatin1(op.threshold)) >= 0) continue;
      if (op.special) op.special(replacer.Rebuilt(), dataFolder_);
      else replacer.Replace(op.from, op.to);
    }
  }
  ini.WriteString(kSystem, kVersion, currentVersion_);
  // The clock and locale are injected, and the stamp joins the locale's short date format with its
  // long time format.
  const QDateTime now = now_();
  const QString stamp = locale_.toString(now.date(), QLocale::ShortFormat) + u' ' +
                        locale_.toString(now.time(), QLocale::LongFormat);
  // Install marks a file that had no version at all; any earlier version gets Update, which
  // overwrites the previous Update stamp.
  ini.WriteString(kSystem, stored.isEmpty() ? QStringLiteral("Install") : QStringLiteral("Update"), stamp);
  return true;
}

}  // namespace lorvo
