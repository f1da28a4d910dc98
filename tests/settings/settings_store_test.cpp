/*
 * Tests SettingsStore, which keeps an in-memory copy of the settings file in a data folder and
 * saves it at set moments. LoadAtCreation loads the file, or creates and stamps it, through
 * SettingsUpgrade. WriteAtFirstPaint writes the copy with ExitSuccess cleared, and SaveAtExit,
 * SaveBeforeToolRun and SaveBeforeRegistration write the registered sections and side files in a
 * fixed order. LoggingSection and the file callbacks record that order into log_, and FakeMessages
 * captures warnings. The tests check that a file which could not be read, or cannot be written, is
 * never overwritten, and that the file's encoding is honored. They also cover the exit lock
 * between instances and a failing step ending the save.
 */
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/lock_file.h"
#include "settings/general_section.h"
#include "settings/settings_messages.h"
#include "settings/settings_upgrade.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

class FakeMessages : public SettingsMessages {
 public:
  // Keeps every warning so tests can check both its text and how many were shown.
  void ShowWarning(const QString& text) override { warnings << text; }
  QStringList warnings;
};

// A section that writes one key into a section of its own name and logs itself.
class LoggingSection : public SettingsSection {
 public:
  // log_ is a reference, so the log must outlive the section. The fixture owns both.
  LoggingSection(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  // Read reports only whether its own section exists.
  bool Read(const IniFile& ini) override { return ini.HasSection(name_); }
  // Erasing first keeps repeated saves from piling up keys, and the log entry records the order of
  // the Write calls.
  void Write(IniFile& ini) override {
    ini.EraseSection(name_);
    ini.WriteBool(name_, u"Written", true);
    log_ << name_;
  }

 private:
  QString name_;
  QStringList& log_;
};

// The one warning text expected whenever the file cannot be saved.
const QString kCannotSave = QStringLiteral("現在の環境では設定ファイルの保存が行えません。");

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The store is built on first use, so a test can place files on disk before the constructor
  // runs.
  SettingsStore& Store() {
    if (!store_) store_ = std::make_unique<SettingsStore>(folder_, general_, upgrade_, messages_);
    return *store_;
  }
  // folder_ already ends with "/", so the file name is appended directly.
  QString Path() const { return folder_ + QStringLiteral("LorvoPlayer.ini"); }
  QByteArray OnDisk() const { return tmp_.Read(Path()); }
  // The load result is ignored, so a missing file gives an empty IniFile.
  IniFile LoadDisk() const {
    IniFile ini;
    ini.Load(Path());
    return ini;
  }
  // Registers a logging step for every item; the General section is the real one.
  void RegisterAll(SettingsStore& store) {
    // These are registered in this order, and the log shows the order in which saving runs them.
    // General is added separately as the real GeneralSection.
    static const std::pair<SaveItem, const char*> kSections[] = {
        {SaveItem::Window, "Window"},   {SaveItem::Control, "Control"},       {SaveItem::Button, "Button"},
        {SaveItem::Skin, "Skin"},       {SaveItem::FileExt, "FileExt"},       {SaveItem::Mouse, "Mouse"},
        {SaveItem::HotKey, "HotKey"},   {SaveItem::ShortCut, "ShortCut"},     {SaveItem::NotifyIcon, "NotifyIcon"},
        {SaveItem::Tool, "Tool"},       {SaveItem::Play, "Play"},             {SaveItem::History, "History"},
        {SaveItem::PlayList, "PlayList"}};
    for (const auto& [item, name] : kSections) {
      sections_.push_back(std::make_unique<LoggingSection>(QString::fromLatin1(name), log_));
      store.AddSection(item, *sections_.back());
    }
    store.AddSection(SaveItem::General, generalSection_);
    static const std::pair<SaveItem, const char*> kFiles[] = {{SaveItem::FavoriteFile, "Favorite.bmk"},
                                                              {SaveItem::SearchFile, "Search.his"},
                                                              {SaveItem::HistoryFile, "History.his"},
                                                              {SaveItem::PlayListFile, "Playlist.m3u"}};
    for (const auto& [item, name] : kFiles)
      store.AddFile(item, [this, name = QString::fromLatin1(name)] {
        log_ << name;
        return fileResult_;
      });
  }

  test::TempFolder tmp_;
  QString folder_ = tmp_.Path() + QStringLiteral("data/");
  GeneralSettings general_;
  GeneralSection generalSection_{general_};
  // A fixed version, clock and C locale make the stamps written at creation reproducible.
  SettingsUpgrade upgrade_{QStringLiteral("3.0.0.0"), folder_, [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); },
                           QLocale::c()};
  FakeMessages messages_;
  std::unique_ptr<SettingsStore> store_;
  std::vector<std::unique_ptr<LoggingSection>> sections_;
  QStringList log_;
  bool fileResult_ = true;
};

// A missing file is written at once, with Version and Install stamped, and the copy on disk equals
// the memory copy.
TEST_F(SettingsStoreTest, NewFileIsCreatedStampedAtCreation) {
  EXPECT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Missing);
  EXPECT_EQ(Store().Memory().ReadString(u"System", u"Version", {}), QStringLiteral("3.0.0.0"));
  EXPECT_EQ(LoadDisk().ToText(), Store().Memory().ToText());
  EXPECT_TRUE(LoadDisk().HasKey(u"System", u"Install"));
}

TEST_F(SettingsStoreTest, FirstPaintMarksTheRunAndWritesTheMemoryCopy) {
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"),
             "[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=1\r\n[Common]\r\nUserMode=1\r\n");
  ASSERT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Loaded);
  EXPECT_TRUE(Store().WriteAtFirstPaint());
  // ExitSuccess is rewritten as 0 in place, and each section is followed by a blank line.
  // SaveAtExit sets it back to 1, as the exit test checks.
  EXPECT_EQ(OnDisk(), QByteArray("[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=0\r\n\r\n[Common]\r\nUserMode=1\r\n\r\n"));
  EXPECT_TRUE(messages_.warnings.isEmpty());
}

// The memory copy is still upgraded. First paint then fails and warns once, exit fails without a
// second warning, and the file keeps its bytes.
TEST_F(SettingsStoreTest, ReadOnlyFileWarnsOnceAndKeepsTheFile) {
  const QByteArray old = "[General]\r\nVolume=1\r\n";
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), old);
  QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  ASSERT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Loaded);
  // The upgraded copy could not be written, yet it is what is read.
  EXPECT_EQ(Store().Memory().ReadString(u"System", u"Version", {}), QStringLiteral("3.0.0.0"));
  EXPECT_FALSE(Store().WriteAtFirstPaint());
  EXPECT_EQ(messages_.warnings, QStringList{kCannotSave});
  RegisterAll(Store());
  EXPECT_FALSE(Store().SaveAtExit());
  EXPECT_EQ(messages_.warnings.size(), 1);  // exit fails silently
  EXPECT_EQ(OnDisk(), old);
}

TEST_F(SettingsStoreTest, FileThatCouldNotBeReadIsNeverOverwritten) {
  // At creation the name is a folder, so the file cannot be read; later a
  // real file appears there. This run must not replace it with its defaults.
  QDir().mkpath(Path());
  // An Unreadable result makes every later save refuse for the rest of the run. No section's Write
  // is called, and only first paint warns.
  ASSERT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Unreadable);
  QDir().rmdir(Path());
  const QByteArray users = "[General]\r\nVolume=1\r\n";
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), users);
  RegisterAll(Store());
  EXPECT_FALSE(Store().WriteAtFirstPaint());
  EXPECT_EQ(messages_.warnings, QStringList{kCannotSave});
  EXPECT_FALSE(Store().SaveBeforeToolRun(true));
  EXPECT_FALSE(Store().SaveBeforeRegistration());
  EXPECT_FALSE(Store().SaveAtExit());
  EXPECT_EQ(OnDisk(), users);
  EXPECT_TRUE(log_.isEmpty());
}

// A file saved by a Linux editor: UTF-8 without a byte-order mark.
TEST_F(SettingsStoreTest, HandWrittenUtf8KeepsEveryByteOfUnknownSectionsAndValues) {
  const QString text = QStringLiteral(
      "[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=1\r\n\r\n[自作メモ]\r\n説明=\"再生 é ü 한\"\r\n\r\n"
      "[General]\r\nSaveImagePath=\"/home/ü/画像\"\r\n\r\n");
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), text.toUtf8());
  // A UTF-8 file without a mark is accepted, and a value in an unknown section reads back
  // unchanged.
  ASSERT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Loaded);
  EXPECT_EQ(Store().Memory().ReadString(u"自作メモ", u"説明", {}), QStringLiteral("再生 é ü 한"));
  // General is read from the memory copy so that the save writes the file's own path back instead
  // of the defaults.
  generalSection_.Read(Store().Memory());
  ASSERT_TRUE(Store().WriteAtFirstPaint());
  RegisterAll(Store());
  ASSERT_TRUE(Store().SaveAtExit());
  const QByteArray saved = OnDisk();
  // Written back as UTF-8, now with the mark, even where code page 932 could hold it.
  ASSERT_TRUE(saved.startsWith("\xEF\xBB\xBF"));
  const QString back = QString::fromUtf8(saved.mid(3));
  EXPECT_TRUE(back.contains(QStringLiteral("[自作メモ]\r\n説明=\"再生 é ü 한\"\r\n"))) << back.toStdString();
  EXPECT_TRUE(back.contains(QStringLiteral("SaveImagePath=\"/home/ü/画像\""))) << back.toStdString();
}

// Bytes that neither encoding accepts, including a broken sequence after the UTF-8 mark, make the
// file Unreadable, and the never-overwrite rule then holds just as for a folder in its place.
TEST_F(SettingsStoreTest, BytesOfNeitherEncodingMakeTheFileUnreadableNeverRewritten) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"no character in code page 932 and not UTF-8", "[Memo]\r\nText=a\x85\x20z\r\n"},
      {"a cut lead byte at the end", "[Memo]\r\nText=ab\x83"},
      {"a broken sequence behind the UTF-8 mark", "\xEF\xBB\xBF[Memo]\r\nText=\xC3\x28\r\n"},
  };
  for (const Case& c : cases) {
    tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), c.bytes);
    // The store is rebuilt and the logs are cleared, so each case starts again from
    // LoadAtCreation.
    store_.reset();
    messages_.warnings.clear();
    log_.clear();
    EXPECT_EQ(Store().LoadAtCreation(), IniFile::LoadResult::Unreadable) << c.what;
    EXPECT_FALSE(Store().WriteAtFirstPaint()) << c.what;
    EXPECT_EQ(messages_.warnings, QStringList{kCannotSave}) << c.what;
    RegisterAll(Store());
    EXPECT_FALSE(Store().SaveAtExit()) << c.what;
    EXPECT_EQ(OnDisk(), c.bytes) << c.what;
  }
}

// Exit starts from the file on disk, so Other is kept, and writes System (with ExitSuccess=1) and
// General first. With RestoreWindow and RestoreSearch off, the Window section and Search.his are
// skipped. Each side file is written just before its related section, and Favorite.bmk after Tool.
TEST_F(SettingsStoreTest, ExitSavesFreshFileInOrderSkippingSwitchedOffParts) {
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), "[System]\r\nVersion=\"3.0.0.0\"\r\n[Common]\r\nUserMode=1\r\n");
  Store().LoadAtCreation();
  ASSERT_TRUE(Store().WriteAtFirstPaint());
  // Another instance changed the file meanwhile: exit starts from the disk.
  tmp_.Write(QStringLiteral("data/LorvoPlayer.ini"), "[Other]\r\nKept=1\r\n");
  general_.RestoreWindow = false;
  general_.RestoreSearch = false;
  general_.Volume = 4242;
  RegisterAll(Store());
  bool toolWasOnDiskBeforeFavorites = false;
  // Registering FavoriteFile again replaces the earlier callback, as the single Favorite.bmk in
  // the log shows.
  Store().AddFile(SaveItem::FavoriteFile, [&] {
    log_ << QStringLiteral("Favorite.bmk");
    // This check shows that Tool is already on disk while the save is still running, so saving
    // writes to the file in steps.
    toolWasOnDiskBeforeFavorites = LoadDisk().HasSection(u"Tool");
    return true;
  });
  EXPECT_TRUE(Store().SaveAtExit());
  EXPECT_EQ(log_, (QStringList{"Control", "Button", "Skin", "FileExt", "Mouse", "HotKey", "ShortCut", "NotifyIcon",
                               "Tool", "Favorite.bmk", "Play", "History.his", "History", "Playlist.m3u", "PlayList"}));
  EXPECT_TRUE(toolWasOnDiskBeforeFavorites);
  const IniFile disk = LoadDisk();
  EXPECT_EQ(disk.SectionNames(),
            (QStringList{"Other", "System", "General", "Control", "Button", "Skin", "FileExt", "Mouse", "HotKey",
                         "ShortCut", "NotifyIcon", "Tool", "Play", "History", "PlayList"}));
  EXPECT_TRUE(disk.ReadBool(u"System", u"ExitSuccess", false));
  EXPECT_EQ(disk.ReadInteger(u"General", u"Volume", 0), 4242);
}

// With all file steps failing, the first one reached (Favorite.bmk) ends the save. Play is never
// written, and no warning is shown.
TEST_F(SettingsStoreTest, FailedStepEndsExitSaving) {
  Store().LoadAtCreation();
  RegisterAll(Store());
  fileResult_ = false;
  EXPECT_FALSE(Store().SaveAtExit());
  EXPECT_EQ(log_.last(), QStringLiteral("Favorite.bmk"));
  EXPECT_FALSE(LoadDisk().HasSection(u"Play"));
  EXPECT_TRUE(messages_.warnings.isEmpty());
}

TEST_F(SettingsStoreTest, OnlyOneInstanceSavesAtExit) {
  Store().LoadAtCreation();
  const QByteArray before = OnDisk();
  {
    // While another holder has the saving lock in this folder, SaveAtExit returns false and leaves
    // the file alone.
    LockFile other(folder_ + QLatin1String(SettingsStore::kSavingLockName));
    ASSERT_TRUE(other.TryLock());
    EXPECT_FALSE(Store().SaveAtExit());
    EXPECT_EQ(OnDisk(), before);
  }
  // Two instances closing at once: the second finds the first saving and skips.
  GeneralSettings secondGeneral;
  FakeMessages secondMessages;
  SettingsStore second(folder_, secondGeneral, upgrade_, secondMessages);
  second.LoadAtCreation();
  GeneralSection secondSection(secondGeneral);
  second.AddSection(SaveItem::General, secondSection);
  secondGeneral.Volume = 2;
  general_.Volume = 1;
  RegisterAll(Store());
  std::optional<bool> secondSaved;
  Store().AddFile(SaveItem::FavoriteFile, [&] {
    // The second store tries to save while the first still holds the lock, so it skips, and the
    // first store's Volume of 1 reaches the disk.
    secondSaved = second.SaveAtExit();
    return true;
  });
  EXPECT_TRUE(Store().SaveAtExit());
  EXPECT_EQ(secondSaved, false);
  EXPECT_EQ(LoadDisk().ReadInteger(u"General", u"Volume", 0), 1);
  // The lock is released once saving ends.
  EXPECT_TRUE(second.SaveAtExit());
  EXPECT_EQ(LoadDisk().ReadInteger(u"General", u"Volume", 0), 2);
}

// Passing false skips Window and Control and leaves ExitSuccess at the 0 written at first paint.
// Passing true writes those two first.
TEST_F(SettingsStoreTest, ToolRunSavesWithoutSystemAndWindowOnlyInNormalState) {
  Store().LoadAtCreation();
  ASSERT_TRUE(Store().WriteAtFirstPaint());
  RegisterAll(Store());
  EXPECT_TRUE(Store().SaveBeforeToolRun(false));
  EXPECT_FALSE(log_.contains(QStringLiteral("Window")));
  EXPECT_FALSE(log_.contains(QStringLiteral("Control")));
  // The default here is true, so false can only come from the 0 stored on disk.
  EXPECT_FALSE(LoadDisk().ReadBool(u"System", u"ExitSuccess", true));
  log_.clear();
  EXPECT_TRUE(Store().SaveBeforeToolRun(true));
  EXPECT_EQ(log_.mid(0, 2), (QStringList{"Window", "Control"}));
}

// The registration save writes the FileExt section and nothing else.
TEST_F(SettingsStoreTest, RegistrationRunWritesFileTypesAlone) {
  Store().LoadAtCreation();
  RegisterAll(Store());
  EXPECT_TRUE(Store().SaveBeforeRegistration());
  EXPECT_EQ(log_, QStringList{"FileExt"});
  EXPECT_TRUE(LoadDisk().ReadBool(u"FileExt", u"Written", false));
}

}  // namespace
}  // namespace lorvo
