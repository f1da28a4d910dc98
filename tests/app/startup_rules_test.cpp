/*
 * Table-driven checks of the start-up rules that run before any session exists. They decide which
 * folder holds the data, whether a second instance may run or must hand off, and whether the run
 * is a registration. They also cover where the program folder is and which command-line tokens
 * pass to a running instance. DetectStartup combines these rules with the UserMode read from the
 * settings file in the program folder.
 */
#include "app/startup_rules.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Mode 0 uses the program folder, 1 adds Users/ and the login name, and 2 uses ConfigHome plus
// LorvoPlayer/. Other values fall back to the program folder, and an unwritable program folder
// sends mode 0 to the per-user folder. Example: 257 is 0x101, whose low byte 1 picks Users/alice/.
TEST(StartupRules, DataFolderRule) {
  struct Case {
    int userMode;
    const char* login;
    bool writable;
    const char* folder;
  };
  const Case cases[] = {
      {0, "alice", true, "/opt/lp/"},
      {1, "alice", true, "/opt/lp/Users/alice/"},
      {1, "bob", true, "/opt/lp/Users/bob/"},
      {257, "alice", true, "/opt/lp/Users/alice/"},  // only the low 8 bits count
      {2, "alice", true, "/home/alice/.config/LorvoPlayer/"},
      {3, "alice", true, "/opt/lp/"},
      {-1, "alice", true, "/opt/lp/"},
      {0, "alice", false, "/home/alice/.config/LorvoPlayer/"},  // installed: per-user folder
      {1, "", true, "/opt/lp/Users/"},
  };
  for (const Case& c : cases) {
    DataFolderInputs in;
    in.ProgramFolder = QStringLiteral("/opt/lp/");
    in.UserMode = c.userMode;
    in.LoginName = QString::fromUtf8(c.login);
    in.ConfigHome = QStringLiteral("/home/alice/.config");
    in.ProgramFolderWritable = c.writable;
    EXPECT_EQ(DataFolderRule(in).toStdString(), c.folder) << c.userMode << " " << c.login;
  }
}

// The rules apply in this order: Control hands off; then the first /Single or /Multiple argument
// decides, matched whole and without case; then Shift inverts the setting.
TEST(StartupRules, InstanceDecision) {
  struct Case {
    bool control, shift;
    QStringList args;
    bool setting;
    bool allowed;
  };
  const Case cases[] = {
      {false, false, {}, false, false},
      {false, false, {}, true, true},
      {false, true, {}, false, true},   // Shift inverts the setting
      {false, true, {}, true, false},
      {true, false, {"/Multiple"}, true, false},  // Control always hands off
      {true, true, {}, false, false},
      {false, true, {"/single"}, false, false},  // switches win over Shift and the setting
      {false, false, {"/MULTIPLE"}, false, true},
      {false, false, {"a.mp4", "/Single", "/Multiple"}, true, false},  // the first one decides
      {false, false, {"/Multiple", "/Single"}, false, true},
      {false, false, {"/Singles"}, true, true},  // the whole argument must match
  };
  for (const Case& c : cases)
    EXPECT_EQ(MultipleInstancesAllowed(c.control, c.shift, c.args, c.setting), c.allowed)
        << c.control << c.shift << c.args.join(' ').toStdString() << c.setting;
}

TEST(StartupRules, RegistrationRun) {
  EXPECT_TRUE(IsRegistrationRun({"/Multiple", "/reg", "OpenMenu"}));
  EXPECT_FALSE(IsRegistrationRun({"/Register"}));
  EXPECT_FALSE(IsRegistrationRun({}));
}

// ChooseProgramFolder keeps the executable folder only once it holds Preferences/, otherwise it
// uses the given share path with a slash added. UserMode=1 in bin/LorvoPlayer.ini puts the data
// under Users/. ReadMultipleInstancesSetting matches section and key without case and allows
// blanks around '='.
TEST(StartupRules, ProgramFolderAndSettingsFiles) {
  test::TempFolder tmp;
  const QString exe = tmp.MakeFolder(QStringLiteral("bin"));
  EXPECT_EQ(ChooseProgramFolder(exe, QStringLiteral("/usr/share/lorvo-player")),
            QStringLiteral("/usr/share/lorvo-player/"));
  tmp.MakeFolder(QStringLiteral("bin/Preferences"));
  EXPECT_EQ(ChooseProgramFolder(exe, QStringLiteral("/usr/share/lorvo-player")), exe);

  tmp.Write(QStringLiteral("bin/LorvoPlayer.ini"), "[Common]\r\nUserMode=1\r\n");
  const StartupState s = DetectStartup(exe, QStringLiteral("/none"), {"/Reg"}, tmp.Path(), true, false);
  EXPECT_TRUE(s.DataFolder.startsWith(exe + QStringLiteral("Users/")));
  EXPECT_TRUE(s.DataFolder.endsWith(u'/'));
  EXPECT_TRUE(s.RegistrationRun);
  EXPECT_TRUE(s.ShiftAtStart);

  EXPECT_FALSE(ReadMultipleInstancesSetting(tmp.Path()));
  tmp.Write(QStringLiteral("LorvoPlayer.ini"), "[general]\r\nmultipleinstances = 1\r\n");
  EXPECT_TRUE(ReadMultipleInstancesSetting(tmp.Path()));
}

// There are no tokens when nothing follows the program; the flag appends /Add; a quoted program
// path is removed whole.
TEST(StartupRules, HandOffTokens) {
  EXPECT_FALSE(HandOffTokens(QString(), false));
  EXPECT_FALSE(HandOffTokens(QStringLiteral("/usr/bin/lorvo-player"), true));
  EXPECT_EQ(*HandOffTokens(QStringLiteral("/usr/bin/lorvo-player a.mp4"), false), QStringList{"a.mp4"});
  EXPECT_EQ(*HandOffTokens(QStringLiteral("\"/opt/my player/lp\" b.mp4"), true), (QStringList{"b.mp4", "/Add"}));
  // An unquoted program path with blanks: only its first token is removed.
  EXPECT_EQ(*HandOffTokens(QStringLiteral("/opt/my player/lp c.mp4"), false), (QStringList{"player/lp", "c.mp4"}));
}

}  // namespace
}  // namespace lorvo
