// File type registration in the user's freedesktop files, every place in a
// folder of the test's own: the line-keeping mimeapps.list editor, the desktop
// entry's Exec lines, the backups that give a type back byte for byte, the
// user MIME package for unknown extensions, and what xdg-mime and
// desktop-file-validate make of the result.
#include "system/file_type_registrar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "support/temp_folder.h"
#include "system/desktop_entry.h"
#include "system/mime_apps_list.h"
#include "system/mime_type_icons.h"

namespace lorvo {
namespace {

// The group that holds each type's default program, which every list test reads and edits.
constexpr char16_t kDefaults[] = u"Default Applications";

// Comments, other groups, CR LF beside LF, blanks around "=", another
// program's defaults and no newline at the end.
const QByteArray kForeignList =
    "# the user's own note\r\n"
    "[Added Associations]\r\n"
    "video/mp4=other.desktop;\r\n"
    "\r\n"
    "[Default Applications]\r\n"
    "video/mp4 = other.desktop;\r\n"
    "# keep me\r\n"
    "text/plain=gedit.desktop;\n"
    "[Removed Associations]\r\n"
    "audio/mpeg=other.desktop;";

// NormalExtension lowercases, drops one leading dot and takes at most 16 characters. Empty text, a
// lone or doubled dot, path separators, ';', spaces, control characters, a leading '-', '=',
// brackets, '*' and full-width letters all give an empty result.
TEST(FileTypeRegistrar, OnlyPlainExtensionsAreTaken) {
  const struct {
    const char* given;
    const char* expected;
  } cases[] = {
      {"mp4", "mp4"},
      {"MP4", "mp4"},
      {".mkv", "mkv"},
      {".MKV", "mkv"},
      {"c++", "c++"},
      {"tar-gz_2", "tar-gz_2"},
      {"abcdefghijklmnop", "abcdefghijklmnop"},  // 16 characters
      {"abcdefghijklmnopq", ""},                 // 17
      {"", ""},
      {".", ""},
      {"..mp4", ""},
      {"../x", ""},
      {"x/y", ""},
      {"mp4;x", ""},
      {"a b", ""},
      {"mp4\n", ""},
      {"-x", ""},
      {"x=y", ""},
      {"[x]", ""},
      {"*", ""},
      {"ｍｐ４", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileTypeRegistrar::NormalExtension(QString::fromUtf8(c.given)), QString::fromUtf8(c.expected)) << c.given;
  }
}

// kForeignList must survive parsing unchanged, lookups must see only [Default Applications], and
// edits must change their own line and nothing else.
TEST(MimeAppsList, EditsTouchOnlyTheirLine) {
  MimeAppsList list = MimeAppsList::FromBytes(kForeignList);
  EXPECT_EQ(list.ToBytes(), kForeignList);
  // video/mp4 appears under both Added and Default Applications; Value returns the one under
  // kDefaults, with the blanks around '=' trimmed away.
  EXPECT_EQ(list.Value(kDefaults, u"video/mp4"), QStringLiteral("other.desktop;")) << "not the added association";
  EXPECT_EQ(list.Value(kDefaults, u"audio/mpeg"), std::nullopt) << "a key of another group";
  // Keys come back in file order and skip comment lines such as "# keep me".
  EXPECT_EQ(list.Keys(kDefaults), (QStringList{"video/mp4", "text/plain"}));

  list.SetValue(kDefaults, u"video/mp4", QStringLiteral("lorvo-player.desktop;other.desktop;"));
  list.SetValue(kDefaults, u"video/webm", QStringLiteral("lorvo-player.desktop;"));
  QByteArray expected = kForeignList;
  // A changed value keeps the line's own " = " spacing and its CR LF ending.
  expected.replace("video/mp4 = other.desktop;\r\n#", "video/mp4 = lorvo-player.desktop;other.desktop;\r\n#");
  // A new key goes after the group's last key line, before the next header, and is written with CR
  // LF even though the line before it ends in LF alone.
  expected.replace("text/plain=gedit.desktop;\n", "text/plain=gedit.desktop;\nvideo/webm=lorvo-player.desktop;\r\n");
  EXPECT_EQ(list.ToBytes(), expected);

  // Setting the old value back and removing the added key must restore the original bytes exactly.
  list.SetValue(kDefaults, u"video/mp4", QStringLiteral("other.desktop;"));
  list.RemoveKey(kDefaults, u"video/webm");
  EXPECT_EQ(list.ToBytes(), kForeignList);
}

// Each case is a file without a final newline, or an empty one; the group is at the end, missing,
// or the file has no text at all.
TEST(MimeAppsList, LinesAddedAtTheEndGiveTheMissingNewlineBack) {
  const QByteArray cases[] = {
      "[Default Applications]\nvideo/mp4=other.desktop;",  // the group ends the file
      "[Added Associations]\r\nvideo/mp4=other.desktop;",  // no such group yet
      "",
  };
  for (const QByteArray& bytes : cases) {
    MimeAppsList list = MimeAppsList::FromBytes(bytes);
    const bool hadGroup = list.HasGroup(kDefaults);
    list.SetValue(kDefaults, u"video/ogg", QStringLiteral("lorvo-player.desktop;"));
    EXPECT_TRUE(list.ToBytes().contains("video/ogg=lorvo-player.desktop;")) << bytes.constData();
    // A line added after a last line that had no newline itself ends without one, so removing it
    // can give the original bytes back; only the empty file ends in '\n'.
    EXPECT_EQ(list.ToBytes().endsWith('\n'), bytes.isEmpty()) << bytes.constData();
    list.RemoveKey(kDefaults, u"video/ogg");
    // RemoveKey leaves a group the edit created, now empty, and it must be dropped separately
    // before the bytes can match.
    if (!hadGroup) list.RemoveEmptyGroup(kDefaults);
    EXPECT_EQ(list.ToBytes(), bytes);
  }
}

TEST(MimeAppsList, BrokenFilesSurviveAnEditAndItsUndoing) {
  // sizeof counts the literal's terminating NUL, hence the - 1; the embedded NULs would cut a
  // plain const char* conversion short.
  static const char withNuls[] = "\0[Default Applications]\0\n=\0";
  const QByteArray cases[] = {
      "[",
      "]",
      "[]",
      "=",
      "=x\n",
      "[Default Applications",
      "\r",
      "\r\r\n",
      "\n\n",
      QByteArray(withNuls, sizeof withNuls - 1),
      "[Default Applications]\n\xff\xfe=\x80;\n",
      "[Default Applications]\n[Other]\n[Default Applications]\n",
  };
  for (const QByteArray& bytes : cases) {
    MimeAppsList list = MimeAppsList::FromBytes(bytes);
    // Parsing alone must change nothing, however malformed the file is.
    EXPECT_EQ(list.ToBytes(), bytes);
    const bool hadGroup = list.HasGroup(kDefaults);
    list.SetValue(kDefaults, u"video/mp4", QStringLiteral("lorvo-player.desktop;"));
    // The bytes are printed as hex because many cases cannot be shown as text.
    EXPECT_EQ(list.Value(kDefaults, u"video/mp4"), QStringLiteral("lorvo-player.desktop;"))
        << bytes.toHex().constData();
    list.RemoveKey(kDefaults, u"video/mp4");
    // A SetValue here may have created the group, so it is removed again only when it was not
    // there before.
    if (!hadGroup) list.RemoveEmptyGroup(kDefaults);
    EXPECT_EQ(list.ToBytes(), bytes) << bytes.toHex().constData();
  }
}

// With video/mp4 in two [Default Applications] groups, Value reads the later line and SetValue
// rewrites only that line, leaving a.desktop in place.
TEST(MimeAppsList, AKeyGivenTwiceIsReadAndChangedAtItsLastLine) {
  MimeAppsList list = MimeAppsList::FromBytes(
      "[Default Applications]\nvideo/mp4=a.desktop;\n[Other]\n[Default Applications]\nvideo/mp4=b.desktop;\n");
  EXPECT_EQ(list.Value(kDefaults, u"video/mp4"), QStringLiteral("b.desktop;"));
  list.SetValue(kDefaults, u"video/mp4", QStringLiteral("c.desktop;"));
  EXPECT_EQ(list.ToBytes(),
            "[Default Applications]\nvideo/mp4=a.desktop;\n[Other]\n[Default Applications]\nvideo/mp4=c.desktop;\n");
}

// RemoveEmptyGroup counts a comment line as content, so a group holding only a comment is kept.
TEST(MimeAppsList, ANonEmptyGroupStays) {
  const QByteArray bytes = "[Default Applications]\n# mine\n";
  MimeAppsList list = MimeAppsList::FromBytes(bytes);
  list.RemoveEmptyGroup(kDefaults);
  EXPECT_EQ(list.ToBytes(), bytes);
}

// The path is double-quoted when it holds a space, quote, dollar, backslash, backquote, tab or
// newline. Inside the quotes each of the first five gets a backslash, and that backslash is
// doubled again in the file; tab and newline become \t and \n. A '%' is doubled with or without
// quotes, and %F always stays outside them.
TEST(DesktopEntry, ExecLinesQuoteThePathAndNeverTheFieldCode) {
  const struct {
    const char* path;
    const char* exec;  // as the file holds it
  } cases[] = {
      {"/usr/bin/lorvo-player", "/usr/bin/lorvo-player"},
      {"/opt/Lorvo Player/lorvo-player", "\"/opt/Lorvo Player/lorvo-player\""},
      {"/opt/a\"b/lorvo-player", "\"/opt/a\\\\\"b/lorvo-player\""},
      {"/opt/$HOME/lorvo-player", "\"/opt/\\\\$HOME/lorvo-player\""},
      {"/opt/a\\b/lorvo-player", "\"/opt/a\\\\\\\\b/lorvo-player\""},
      {"/opt/`x`/lorvo-player", "\"/opt/\\\\`x\\\\`/lorvo-player\""},
      {"/opt/100%/lorvo-player", "/opt/100%%/lorvo-player"},
      {"/opt/a\tb\n/lorvo-player", "\"/opt/a\\tb\\n/lorvo-player\""},
      {"/opt/a b\\c$/lorvo-player", "\"/opt/a b\\\\\\\\c\\\\$/lorvo-player\""},
  };
  for (const auto& c : cases) {
    DesktopEntry entry;
    entry.ProgramPath = QString::fromUtf8(c.path);
    entry.Icon = QStringLiteral("lorvo-player");
    entry.AddAction = true;
    // Lines are compared whole, so each Exec line must be exactly the written path followed by its
    // arguments.
    const QStringList lines = entry.ToText().split(u'\n');
    const QString exec = QString::fromUtf8(c.exec);
    EXPECT_TRUE(lines.contains(QLatin1String("Exec=") + exec + QLatin1String(" %F"))) << c.path;
    // AddAction adds a second Exec line that puts /Single /Add before %F.
    EXPECT_TRUE(lines.contains(QLatin1String("Exec=") + exec + QLatin1String(" /Single /Add %F"))) << c.path;
  }
}

// Points every place the registrar writes into a TempFolder and, for the length of each test, sets
// XDG_CONFIG_HOME and XDG_DATA_HOME there, restoring both in TearDown.
class RegistrarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // cleanPath drops MakeFolder's trailing '/', so ListFile, EntryFile and BackupFile can append
    // "/name".
    places_.ConfigHome = QDir::cleanPath(home_.MakeFolder("config"));
    places_.DataHome = QDir::cleanPath(home_.MakeFolder("data"));
    places_.DataFolder = QDir::cleanPath(home_.MakeFolder("lorvo"));
    places_.IconsFolder = QDir::cleanPath(home_.MakeFolder("Icons"));
    // Writes a shell script and makes it executable for its owner, so ProgramPath names a runnable
    // file.
    places_.ProgramPath = home_.Write("bin/lorvo-player", "#!/bin/sh\n");
    QFile::setPermissions(places_.ProgramPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The MIME database of this process looks in the test's folder too.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      // Keeps each variable's earlier value, or nullopt when it was unset, so TearDown can tell an
      // empty value from no value at all.
      saved_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    qputenv("XDG_CONFIG_HOME", places_.ConfigHome.toUtf8());
    qputenv("XDG_DATA_HOME", places_.DataHome.toUtf8());
  }
  void TearDown() override {
    // A variable that was unset before is unset again rather than left empty.
    for (const auto& [name, value] : saved_) value ? qputenv(name, *value) : qunsetenv(name);
  }

  FileTypeRegistrar Registrar(bool linkIcon = true) {
    // The third argument gives each extension's category: 0 for "lorvotestv" and 1 for every other
    // extension; the icon tests read 0 as video and 1 as audio.
    return FileTypeRegistrar(places_, linkIcon, [](const QString& ext) { return ext == u"lorvotestv" ? 0 : 1; });
  }
  // "/Reg Clear".
  void Clear(FileTypeRegistrar& registrar) {
    // Leaves the open command on while the add command and every type go.
    registrar.SetOpenVerb(true);
    registrar.SetAddVerb(false);
    registrar.SetRegistrations({});
  }
  QString ListFile() const { return places_.ConfigHome + "/mimeapps.list"; }
  QString EntryFile() const { return places_.DataHome + "/applications/lorvo-player.desktop"; }
  QString BackupFile() const { return places_.DataFolder + "/LorvoPlayer.bak"; }
  // Reloads the list from disk on each call, so it shows the state after the registrar's last
  // write; nullopt when the group has no such key.
  std::optional<QString> Default(const QString& mimeType) const {
    MimeAppsList list;
    list.Load(ListFile());
    return list.Value(kDefaults, mimeType);
  }
  void WriteList(const QByteArray& bytes) const { home_.Write("config/mimeapps.list", bytes); }

  test::TempFolder home_;
  RegistrarPlaces places_;
  QList<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Registering into a foreign list and clearing again must leave the list byte for byte as it was,
// with no backup left behind.
TEST_F(RegistrarTest, RegisteringAndClearingLeavesTheListByteForByte) {
  WriteList(kForeignList);
  FileTypeRegistrar registrar = Registrar();
  registrar.SetOpenVerb(true);
  registrar.SetAddVerb(true);
  // The second "mp4" counts once, ".MKV" is normalised to mkv and "../x" is dropped, as the
  // MimeType line below confirms.
  registrar.SetRegistrations({"mp4", ".MKV", "../x", "mp4"});

  // lorvo-player.desktop is put first, and the other program's id is kept after it.
  EXPECT_EQ(Default("video/mp4"), QStringLiteral("lorvo-player.desktop;other.desktop;"));
  EXPECT_EQ(Default("video/x-matroska"), QStringLiteral("lorvo-player.desktop;"));
  EXPECT_TRUE(registrar.IsRegistered("MP4"));
  EXPECT_TRUE(registrar.IsRegistered(".mkv"));
  EXPECT_FALSE(registrar.IsRegistered("ogv"));
  EXPECT_FALSE(registrar.IsRegistered("../x"));
  EXPECT_TRUE(registrar.HasOpenVerb());
  EXPECT_TRUE(registrar.HasAddVerb());
  const QString entry = QString::fromUtf8(home_.Read(EntryFile()));
  EXPECT_TRUE(entry.contains("\nMimeType=video/mp4;video/x-matroska;\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nActions=open;add;\n"));
  EXPECT_TRUE(entry.contains("\nName=Lorvo Player で再生する\n"));
  EXPECT_TRUE(entry.contains("\nName=Lorvo Player に追加する\n"));

  Clear(registrar);
  EXPECT_EQ(home_.Read(ListFile()), kForeignList);
  EXPECT_FALSE(QFile::exists(BackupFile()));
  EXPECT_FALSE(registrar.IsRegistered("mp4"));
  EXPECT_TRUE(registrar.HasOpenVerb()) << "Clear keeps the open command";
  EXPECT_FALSE(registrar.HasAddVerb());
  // Clearing keeps the entry, which still offers the open command, but removes its MimeType line.
  EXPECT_FALSE(QString::fromUtf8(home_.Read(EntryFile())).contains("MimeType="));

  // With the open command off as well the entry offers nothing and is deleted.
  registrar.SetOpenVerb(false);
  EXPECT_FALSE(QFile::exists(EntryFile())) << "an entry offering nothing goes";
}

// When the registrar created the list itself, clearing the last type deletes both the list and the
// backup.
TEST_F(RegistrarTest, AListTheProgramCreatedGoesWithItsLastType) {
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4"});
  // A new list holds just the group and one line with LF endings, and a backup is written even
  // though no list existed before.
  EXPECT_EQ(home_.Read(ListFile()), "[Default Applications]\nvideo/mp4=lorvo-player.desktop;\n");
  EXPECT_TRUE(QFile::exists(BackupFile()));
  Clear(registrar);
  EXPECT_FALSE(QFile::exists(ListFile()));
  EXPECT_FALSE(QFile::exists(BackupFile()));

  // A group added to an existing file goes as well.
  WriteList("[Added Associations]\nvideo/mp4=other.desktop;");
  // This file has no [Default Applications] group and no final newline; registering and then
  // clearing must remove the added group and restore the missing-newline ending.
  registrar.SetRegistrations({"mp4"});
  registrar.SetRegistrations({});
  EXPECT_EQ(home_.Read(ListFile()), "[Added Associations]\nvideo/mp4=other.desktop;");
}

// Extensions that all normalise to nothing leave every folder empty: no list, no entry and no
// backup.
TEST_F(RegistrarTest, NothingToRegisterWritesNothing) {
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"../x", "a b", ""});
  registrar.SetRegistrations({});
  EXPECT_TRUE(QDir(places_.ConfigHome).isEmpty());
  EXPECT_TRUE(QDir(places_.DataHome).isEmpty());
  EXPECT_TRUE(QDir(places_.DataFolder).isEmpty());
}

// A folder in the list's place cannot be loaded, so the registrar changes nothing: the folder
// stays, no backup is made and mp4 is not reported as registered.
TEST_F(RegistrarTest, AListThatCannotBeReadIsNeverReplaced) {
  home_.MakeFolder("config/mimeapps.list");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4"});
  EXPECT_TRUE(QFileInfo(ListFile()).isDir());
  EXPECT_FALSE(QFile::exists(BackupFile()));
  EXPECT_FALSE(registrar.IsRegistered("mp4"));
}

// The absolute XDG_CONFIG_HOME that SetUp set is taken, the relative XDG_DATA_HOME falls back to
// ~/.local/share, and the other three places pass through unchanged.
TEST_F(RegistrarTest, PlacesComeFromTheEnvironmentOrTheirDefaults) {
  qputenv("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
  const RegistrarPlaces places = RegistrarPlaces::FromEnvironment("/d", "/p/lorvo-player", "/p/Icons");
  EXPECT_EQ(places.ConfigHome, places_.ConfigHome);
  EXPECT_EQ(places.DataHome, QDir::homePath() + "/.local/share");
  EXPECT_EQ(places.DataFolder, "/d");
  EXPECT_EQ(places.ProgramPath, "/p/lorvo-player");
  EXPECT_EQ(places.IconsFolder, "/p/Icons");
}

// The backup is written only on the first registration; later calls find lorvo-player already in
// the list and must not overwrite it, or clearing would give back our own id.
TEST_F(RegistrarTest, RegisteringAgainKeepsTheFirstBackup) {
  WriteList("[Default Applications]\nvideo/mp4=other.desktop;\n");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4"});
  const QByteArray backup = home_.Read(BackupFile());
  EXPECT_TRUE(backup.contains("other.desktop;")) << backup.constData();
  registrar.SetRegistrations({"mp4", "mkv"});
  registrar.SetRegistrations({"MP4"});
  EXPECT_TRUE(home_.Read(BackupFile()).contains("other.desktop;"));
  EXPECT_FALSE(home_.Read(BackupFile()).contains("lorvo-player.desktop"));
  registrar.SetRegistrations({});
  EXPECT_EQ(home_.Read(ListFile()), "[Default Applications]\nvideo/mp4=other.desktop;\n");
}

// Dropping mp4 while adding ogv restores mp4's other.desktop from the backup within the same call.
TEST_F(RegistrarTest, ATypeMissingFromTheNewListIsGivenBackByTheSameCall) {
  WriteList("[Default Applications]\nvideo/mp4=other.desktop;\n");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4", "mkv"});
  registrar.SetRegistrations({"mkv", "ogv"});
  EXPECT_EQ(Default("video/mp4"), QStringLiteral("other.desktop;"));
  EXPECT_TRUE(registrar.IsRegistered("mkv"));
  EXPECT_TRUE(registrar.IsRegistered("ogv"));
  EXPECT_FALSE(registrar.IsRegistered("mp4"));
  // The MimeType line keeps the order in which the extensions were given.
  EXPECT_TRUE(QString::fromUtf8(home_.Read(EntryFile())).contains("\nMimeType=video/x-matroska;video/ogg;\n"));
}

// Without a backup, clearing removes lorvo-player.desktop only where it leads a value: the key
// goes when nothing is left, and a value where the id comes later is left as it is.
TEST_F(RegistrarTest, WithoutABackupOnlyOurIdLeavesAValue) {
  WriteList(
      "[Default Applications]\n"
      "video/mp4=lorvo-player.desktop;other.desktop;\n"
      "video/x-matroska=lorvo-player.desktop;\n"
      "audio/mpeg=other.desktop;lorvo-player.desktop;\n");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({});
  EXPECT_EQ(home_.Read(ListFile()),
            "[Default Applications]\n"
            "video/mp4=other.desktop;\n"
            "audio/mpeg=other.desktop;lorvo-player.desktop;\n");
}

// Extensions the MIME database does not know get an application/x-lorvo-player-<ext> type in a
// user MIME package, with a comment, an icon name and a glob, plus an icon copied into the hicolor
// theme.
TEST_F(RegistrarTest, AnUnknownExtensionGetsATypeOfOurOwn) {
  QImage picture(48, 48, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  // The 48x48 Video.ico becomes the icon of the video-category extension; the audio one has no
  // Audio icon and falls back to lorvo-player.svg.
  ASSERT_TRUE(picture.save(places_.IconsFolder + "/Video.ico", "ICO"));
  home_.Write("Icons/lorvo-player.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"lorvotestv", "lorvotesta"});

  const QString package = QString::fromUtf8(home_.Read(places_.DataHome + "/mime/packages/lorvo-player.xml"));
  EXPECT_TRUE(package.contains("<mime-type type=\"application/x-lorvo-player-lorvotestv\">")) << package.toStdString();
  EXPECT_TRUE(package.contains("<comment>Lorvo Player (lorvotestv 形式) ファイル</comment>"));
  EXPECT_TRUE(package.contains("<icon name=\"application-x-lorvo-player-lorvotestv\"/>"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*.lorvotestv\"/>"));
  const QString icons = places_.DataHome + "/icons/hicolor/";
  const QImage installed(icons + "48x48/mimetypes/application-x-lorvo-player-lorvotestv.png");
  EXPECT_EQ(installed.size(), QSize(48, 48)) << "the video category's icon";
  EXPECT_TRUE(QFile::exists(icons + "scalable/mimetypes/application-x-lorvo-player-lorvotesta.svg"))
      << "no audio icon: the program's own";
  // The new type also becomes the list's default.
  EXPECT_EQ(Default("application/x-lorvo-player-lorvotestv"), QStringLiteral("lorvo-player.desktop;"));
  EXPECT_TRUE(registrar.IsRegistered("lorvotestv"));
  // globs2 is built only when update-mime-database is installed, so the check runs only when it
  // is.
  if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
    EXPECT_TRUE(home_.Read(places_.DataHome + "/mime/globs2").contains("*.lorvotestv"));
  }

  // Dropping one extension removes its icon and its part of the package, while the other's stay.
  registrar.SetRegistrations({"lorvotesta"});
  EXPECT_FALSE(QFile::exists(icons + "48x48/mimetypes/application-x-lorvo-player-lorvotestv.png"));
  EXPECT_FALSE(home_.Read(places_.DataHome + "/mime/packages/lorvo-player.xml").contains("lorvotestv"));

  // With no types left, the package, the icons, the glob in the MIME database and the list all go.
  registrar.SetRegistrations({});
  EXPECT_FALSE(QFile::exists(places_.DataHome + "/mime/packages/lorvo-player.xml"));
  EXPECT_FALSE(QFile::exists(icons + "scalable/mimetypes/application-x-lorvo-player-lorvotesta.svg"));
  EXPECT_FALSE(home_.Read(places_.DataHome + "/mime/globs2").contains("lorvotest"));
  EXPECT_FALSE(QFile::exists(ListFile()));
}

// With linkIcon false the glob is still written, but there is no comment, no icon and no icons
// folder.
TEST_F(RegistrarTest, WithoutLinkIconOurTypesGetNeitherDescriptionNorIcon) {
  home_.Write("Icons/lorvo-player.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  FileTypeRegistrar registrar = Registrar(false);
  registrar.SetRegistrations({"lorvotestv"});
  const QByteArray package = home_.Read(places_.DataHome + "/mime/packages/lorvo-player.xml");
  EXPECT_TRUE(package.contains("<glob pattern=\"*.lorvotestv\"/>"));
  EXPECT_FALSE(package.contains("<comment>"));
  EXPECT_FALSE(package.contains("<icon"));
  EXPECT_FALSE(QDir(places_.DataHome + "/icons").exists());
}

// A file named after the extension comes first, then the category's own file (Audio.* for category
// 1), then Default.*, then lorvo-player.svg; the Audio steps show that an .svg is preferred to an
// .ico of the same name.
TEST_F(RegistrarTest, IconsAreChosenByExtensionThenCategoryThenDefault) {
  const MimeTypeIcons icons(places_.DataHome, places_.IconsFolder);
  EXPECT_EQ(icons.SourceFile("abc", 0), QString()) << "an empty folder";
  const struct {
    const char* add;  // a file put into the folder before the lookups
    const char* forVideo;
    const char* forAudio;
  } steps[] = {
      {"lorvo-player.svg", "lorvo-player.svg", "lorvo-player.svg"},
      {"Default.png", "Default.png", "Default.png"},
      {"Audio.ico", "Default.png", "Audio.ico"},
      {"Audio.svg", "Default.png", "Audio.svg"},
      {"abc.ico", "abc.ico", "abc.ico"},
  };
  for (const auto& step : steps) {
    home_.Write(QStringLiteral("Icons/") + step.add, "x");
    // Each step adds one file and checks both categories against the folder as it now stands.
    EXPECT_EQ(icons.SourceFile("abc", 0), places_.IconsFolder + u'/' + step.forVideo) << step.add;
    EXPECT_EQ(icons.SourceFile("abc", 1), places_.IconsFolder + u'/' + step.forAudio) << step.add;
  }
}

// Runs a desktop tool with the user's folders pointed at the test's own.
QString RunTool(const QString& program, const QStringList& arguments, const RegistrarPlaces& places,
                const QString& systemData) {
  // The environment starts empty, so the tool sees only PATH, a HOME inside the test folder and
  // XDG folders whose system paths point at an empty folder; no real user or system configuration
  // can answer.
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  environment.insert("HOME", places.DataFolder);
  environment.insert("XDG_CONFIG_HOME", places.ConfigHome);
  environment.insert("XDG_CONFIG_DIRS", systemData);
  environment.insert("XDG_DATA_HOME", places.DataHome);
  environment.insert("XDG_DATA_DIRS", systemData);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // A tool still running after 20 s is reported as "(timed out)" instead of its output.
  if (!process.waitForFinished(20000)) return QStringLiteral("(timed out)");
  // Output and error output are joined and trimmed, and a nonzero exit adds " (failed)", so
  // comparing with an exact string also checks that the tool succeeded.
  return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed() +
         (process.exitCode() == 0 ? QString() : QStringLiteral(" (failed)"));
}

// The first query proves the setup: the other program's entry and the list are found before the
// registrar runs.
TEST_F(RegistrarTest, XdgMimeAnswersWithTheRegisteredEntryAndThenTheOtherProgram) {
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  if (xdgMime.isEmpty()) GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
  const QString systemData = home_.MakeFolder("system");
  home_.Write("data/applications/other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n");
  WriteList("[Default Applications]\nvideo/mp4=other.desktop;\n");
  const QStringList query{"query", "default", "video/mp4"};
  ASSERT_EQ(RunTool(xdgMime, query, places_, systemData), "other.desktop");

  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4"});
  EXPECT_EQ(RunTool(xdgMime, query, places_, systemData), "lorvo-player.desktop");
  Clear(registrar);
  // Clearing gives back the backed-up default, so xdg-mime names the other program again.
  EXPECT_EQ(RunTool(xdgMime, query, places_, systemData), "other.desktop");
}

// GLib lists the programs for a type ("Open With") from the applications
// folder's cache, which the registrar has rebuilt.
TEST_F(RegistrarTest, GioListsTheEntryForItsTypesOnly) {
  const QString gio = QStandardPaths::findExecutable("gio");
  if (gio.isEmpty() || QStandardPaths::findExecutable("update-desktop-database").isEmpty()) {
    GTEST_SKIP() << "gio or update-desktop-database is not installed";
  }
  const QString systemData = home_.MakeFolder("system");
  const QStringList query{"mime", "video/mp4"};
  FileTypeRegistrar registrar = Registrar();
  registrar.SetRegistrations({"mp4"});
  const QString registered = RunTool(gio, query, places_, systemData);
  EXPECT_TRUE(registered.contains(QRegularExpression("Registered applications:\\s+lorvo-player.desktop")))
      << registered.toStdString();
  // The open command stays on and no types are given, so the entry remains but lists no MIME type,
  // and gio must stop naming it.
  registrar.SetOpenVerb(true);
  registrar.SetRegistrations({});
  EXPECT_FALSE(RunTool(gio, query, places_, systemData).contains("lorvo-player.desktop"));
}

TEST_F(RegistrarTest, DesktopFileValidateAcceptsTheEntry) {
  const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
  if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  // A program path containing a space, quote, dollar, backquote, backslash and '%' tests every
  // Exec quoting rule at once.
  places_.ProgramPath = home_.Write("odd \"$`\\ 100%/lorvo-player", "#!/bin/sh\n");
  FileTypeRegistrar registrar = Registrar();
  registrar.SetOpenVerb(true);
  registrar.SetAddVerb(true);
  registrar.SetRegistrations({"mp4", "lorvotestv"});
  ASSERT_TRUE(QFile::exists(EntryFile()));
  // Empty output with exit code 0 means desktop-file-validate reported nothing about the entry.
  EXPECT_EQ(RunTool(validate, {EntryFile()}, places_, home_.MakeFolder("system")), QString());
}

}  // namespace
}  // namespace lorvo
