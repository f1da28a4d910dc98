// Settings carried in and out of files: each kind writes and reads its
// sections in its own order, the lists go through their own files, a chosen
// file that is not a writable settings file is never rewritten, and a name
// that does not exist is not created.
#include "settings/config_transfer.h"

#include <gtest/gtest.h>

#include <QFile>

#include "settings/general_settings.h"
#include "settings/ini_file.h"
#include "settings/settings_messages.h"
#include "settings/settings_section.h"
#include "settings/settings_store.h"
#include "settings/settings_upgrade.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Throws away every warning, so importing old or unreadable files shows nothing during the tests.
class NoMessages : public SettingsMessages {
 public:
  void ShowWarning(const QString&) override {}
};

// A section of its own name holding one value; reading logs it and keeps the value.
class ValueSection : public SettingsSection {
 public:
  // log_ is a reference, so the list must outlive the section; in the fixture both are members of
  // the same object.
  ValueSection(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  // Logs only when its section exists, so the log records exactly which sections a call read and
  // in what order.
  bool Read(const IniFile& ini) override {
    if (!ini.HasSection(name_)) return false;
    log_ << name_;
    value = ini.ReadString(name_, u"Value", {});
    return true;
  }
  // Erasing first makes the write replace the section's keys instead of merging with keys left
  // from an earlier write.
  void Write(IniFile& ini) override {
    ini.EraseSection(name_);
    ini.WriteString(name_, u"Value", value);
  }
  QString value;

 private:
  QString name_;
  QStringList& log_;
};

// Pairs each SaveItem with the section name it is registered under. The fixture builds sections in
// this order, so sections[i] belongs to kSections[i], which lets Section() look names up by
// position; sections[9] is Tool.
constexpr std::pair<SaveItem, const char*> kSections[] = {
    {SaveItem::General, "General"}, {SaveItem::Window, "Window"},   {SaveItem::Control, "Control"},
    {SaveItem::Button, "Button"},   {SaveItem::Skin, "Skin"},       {SaveItem::NotifyIcon, "NotifyIcon"},
    {SaveItem::Mouse, "Mouse"},     {SaveItem::ShortCut, "ShortCut"}, {SaveItem::HotKey, "HotKey"},
    {SaveItem::Tool, "Tool"},       {SaveItem::FileExt, "FileExt"}, {SaveItem::Play, "Play"},
    {SaveItem::History, "History"}, {SaveItem::PlayList, "PlayList"}};

class ConfigTransferTest : public ::testing::Test {
 protected:
  // Each section starts out as "live <name>", so a value of "file <name>" after an import proves
  // that section was read from the file.
  ConfigTransferTest() {
    for (const auto& [item, name] : kSections) {
      sections.push_back(std::make_unique<ValueSection>(QString::fromLatin1(name), log));
      sections.back()->value = QStringLiteral("live ") + QString::fromLatin1(name);
      store.AddSection(item, *sections.back());
    }
  }
  // Builds a list file out of two callbacks that only log. Save writes the list's name into a
  // scratch file of the same file name and succeeds when the returned path equals the requested
  // one. Load logs the chosen file name and always succeeds.
  ConfigListFile List(const QString& name) {
    return {[this, name](const QString& path) {
              log << QStringLiteral("save ") + name;
              return tmp.Write(QFileInfo(path).fileName(), name.toUtf8()) == path;
            },
            [this, name](const QString& path) {
              log << QStringLiteral("load ") + name + u' ' + QFileInfo(path).fileName();
              return true;
            }};
  }
  // Linear search by name; an unknown name yields an empty string.
  QString Section(const char* name) const {
    for (size_t i = 0; i < std::size(kSections); ++i)
      if (qstrcmp(kSections[i].second, name) == 0) return sections[i]->value;
    return {};
  }

  test::TempFolder tmp;
  GeneralSettings general;
  NoMessages messages;
  // A fixed clock and the C locale keep the stamp written into exported files the same on every
  // machine.
  SettingsUpgrade upgrade{QStringLiteral("3.0.0.0"), tmp.Path(),
                          [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }, QLocale::c()};
  SettingsStore store{tmp.Path() + QStringLiteral("data/"), general, upgrade, messages};
  std::vector<std::unique_ptr<ValueSection>> sections;
  QStringList log;
  // Declared last because its initialiser uses store, upgrade and List(), whose callbacks log into
  // log and write through tmp; members are built in declaration order. The three lists are play
  // history, search history and favorites.
  ConfigTransfer transfer{store, upgrade, List(QStringLiteral("history")), List(QStringLiteral("search")),
                          List(QStringLiteral("favorites"))};
};

// Every ini kind first writes a System section with Version then Install, then its own sections in
// its own order. Look writes Button, Skin, Control rather than the registration order, and All
// leaves out Play, History and PlayList. The list kinds skip the ini writer and call their save
// callback instead.
TEST_F(ConfigTransferTest, EachKindWritesTheVersionStampThenItsSectionsInItsOrder) {
  const struct {
    ConfigKind Kind;
    const char* Sections;
  } cases[] = {
      {ConfigKind::All, "System General Window Control Button Skin NotifyIcon Mouse ShortCut HotKey Tool FileExt"},
      {ConfigKind::Look, "System Button Skin Control"},
      {ConfigKind::Keys, "System ShortCut HotKey"},
      {ConfigKind::Mouse, "System Mouse NotifyIcon"},
      {ConfigKind::Tools, "System Tool"},
  };
  for (const auto& c : cases) {
    const QString path = tmp.File(QStringLiteral("out.ini"));
    ASSERT_TRUE(transfer.Export(path, c.Kind));
    IniFile written;
    ASSERT_EQ(written.Load(path), IniFile::LoadResult::Loaded);
    EXPECT_EQ(written.SectionNames().join(u' '), QLatin1String(c.Sections));
    EXPECT_EQ(written.KeyNames(u"System"), (QStringList{QStringLiteral("Version"), QStringLiteral("Install")}));
  }
  // The look's sections as the file holds them, after the stamp.
  ASSERT_TRUE(transfer.Export(tmp.File(QStringLiteral("look.ini")), ConfigKind::Look));
  IniFile look;
  look.Load(tmp.File(QStringLiteral("look.ini")));
  look.EraseSection(u"System");
  // With System erased only the look's sections remain. Values are quoted, lines end in CR LF, and
  // a blank line follows each section.
  EXPECT_EQ(look.ToText(), QStringLiteral("[Button]\r\nValue=\"live Button\"\r\n\r\n[Skin]\r\nValue=\"live Skin\"\r\n\r\n"
                                          "[Control]\r\nValue=\"live Control\"\r\n\r\n"));
  // The lists go through their own writers.
  log.clear();
  EXPECT_TRUE(transfer.Export(tmp.File(QStringLiteral("h.his")), ConfigKind::PlayHistory));
  EXPECT_TRUE(transfer.Export(tmp.File(QStringLiteral("f.bmk")), ConfigKind::Favorites));
  EXPECT_EQ(log, (QStringList{QStringLiteral("save history"), QStringLiteral("save favorites")}));
}

// The file holds every section with the value "file <name>", yet each kind reads only its own
// sections, in its own order; Look, for example, reads Control first. The list kinds call load
// with the file name. Play keeps its live value because no kind reads it, and the source file
// stays byte for byte the same.
TEST_F(ConfigTransferTest, ImportReadsTheKindsSectionsInItsOrderAndNothingElse) {
  QByteArray text = "[System]\r\nVersion=\"3.0.0.0\"\r\n";
  for (const auto& [item, name] : kSections) text += QByteArray("[") + name + "]\r\nValue=\"file " + name + "\"\r\n";
  const QString path = tmp.Write(QStringLiteral("in.ini"), text);
  const struct {
    ConfigKind Kind;
    const char* Read;
  } cases[] = {
      {ConfigKind::All, "General Window Control Button Skin NotifyIcon Mouse ShortCut HotKey Tool FileExt"},
      {ConfigKind::Look, "Control Button Skin"},
      {ConfigKind::Keys, "ShortCut HotKey"},
      {ConfigKind::Mouse, "Mouse NotifyIcon"},
      {ConfigKind::Tools, "Tool"},
      {ConfigKind::PlayHistory, "load history in.ini"},
      {ConfigKind::SearchHistory, "load search in.ini"},
      {ConfigKind::Favorites, "load favorites in.ini"},
  };
  for (const auto& c : cases) {
    log.clear();
    EXPECT_TRUE(transfer.Import(path, c.Kind));
    EXPECT_EQ(log.join(u' '), QLatin1String(c.Read));
  }
  // The play state, the list and the history index never travel.
  EXPECT_EQ(Section("Play"), QStringLiteral("live Play"));
  EXPECT_EQ(Section("Tool"), QStringLiteral("file Tool"));
  EXPECT_EQ(tmp.Read(QStringLiteral("in.ini")), text);
}

// For every kind from 1 to kConfigKinds, importing a missing path returns false, creates no file,
// and calls no section and no list loader.
TEST_F(ConfigTransferTest, ANameThatDoesNotExistIsNeitherCreatedNorReportedAsRead) {
  const QString path = tmp.File(QStringLiteral("missing.ini"));
  for (int kind = 1; kind <= kConfigKinds; ++kind) EXPECT_FALSE(transfer.Import(path, ConfigKind(kind))) << kind;
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ConfigTransferTest, OnlyAWritableSettingsFileTakesItsUpgradeBack) {
  const QByteArray old = "[System]\r\nVersion=\"2.9.0.0\"\r\n[Tool]\r\nValue=\"old\"\r\n";
  const QString history = tmp.Write(QStringLiteral("chosen.his"), old);
  const QString readOnly = tmp.Write(QStringLiteral("preset.ini"), old);
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadUser);
  const QString writable = tmp.Write(QStringLiteral("mine.ini"), old);
  for (const QString& path : {history, readOnly, writable}) {
    // Clearing Tool before each import proves that each import really read the value.
    sections[9]->value.clear();
    ASSERT_TRUE(transfer.Import(path, ConfigKind::Tools)) << path.toStdString();
    EXPECT_EQ(Section("Tool"), QStringLiteral("old")) << path.toStdString();
  }
  EXPECT_EQ(tmp.Read(QStringLiteral("chosen.his")), old);
  EXPECT_EQ(tmp.Read(QStringLiteral("preset.ini")), old);
  EXPECT_TRUE(tmp.Read(QStringLiteral("mine.ini")).contains("Version=\"3.0.0.0\""));
}

// Export filters come in kind order. ImportFilters adds the given playlist extensions, with or
// without a leading dot, to the favorites filter. ExportName swaps or appends the kind's
// extension: .txt becomes .ini, a bare name gets .ini, a dot in a folder name is not treated as an
// extension, and .ini becomes .bmk for favorites.
TEST(ConfigTransferTextsTest, FiltersAndNames) {
  EXPECT_EQ(ConfigTransfer::ExportFilters().join(u'|'),
            QStringLiteral("設定ファイル - すべて (*.ini)|設定ファイル - 外観 (*.ini)|設定ファイル - キー (*.ini)|"
                           "設定ファイル - マウス (*.ini)|設定ファイル - ツール (*.ini)|履歴ファイル - 再生 (*.his)|"
                           "履歴ファイル - 検索 (*.his)|お気に入りファイル (*.bmk)"));
  EXPECT_EQ(ConfigTransfer::ImportFilters({QStringLiteral(".m3u"), QStringLiteral("pls")}).last(),
            QStringLiteral("お気に入りファイル (*.bmk *.m3u *.pls)"));

  const struct {
    const char* Chosen;
    ConfigKind Kind;
    const char* Name;
  } names[] = {{"/d/a.txt", ConfigKind::All, "/d/a.ini"},
               {"/d/a", ConfigKind::Keys, "/d/a.ini"},
               {"/d/x.y/list", ConfigKind::PlayHistory, "/d/x.y/list.his"},
               {"/d/fav.ini", ConfigKind::Favorites, "/d/fav.bmk"}};
  for (const auto& n : names)
    EXPECT_EQ(ConfigTransfer::ExportName(QString::fromUtf8(n.Chosen), n.Kind), QString::fromUtf8(n.Name));

}

}  // namespace
}  // namespace lorvo
