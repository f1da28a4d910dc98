// Where a tool goes: a program is executed directly (by full path, from the
// program folder or the search path), anything else is opened by the
// desktop, and the stored file explorer and player tools mean the file
// manager and this player. An executed program can be waited for.
#include "tools/tool_launcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "settings/tool_section.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

// Each test gets a fresh temporary folder holding an executable script, rec.sh, and a plain text
// file, notes.txt. That folder stands as the program folder, and the player path is a fixed
// absolute path.
class ToolLauncherTest : public ::testing::Test {
 protected:
  ToolLauncherTest() {
    // The script writes each argument it receives on its own line to a file named after itself
    // plus ".args", so a test can read back exactly what the started program was given.
    script = folder.Write(QStringLiteral("rec.sh"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    // Only the script gets the owner's execute bit; notes.txt has none, which is why it resolves
    // to Open rather than Execute.
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.Write(QStringLiteral("notes.txt"), "not a program");
    // chopped(1) drops the trailing separator of Path(), so the program folder is the bare folder
    // path that $APPDIR is expected to expand to.
    places = {folder.Path().chopped(1), QStringLiteral("/opt/lorvo/lorvo-player")};
    values.ImageFolder = QStringLiteral("/shots");
    values.ProgramFolder = places.ProgramFolder;
  }

  // Expands the tool's macros against the fixture's values first, then resolves the expanded tool
  // together with the original entry into a run.
  ToolRun Resolve(const QString& fileName, const QString& parameters, const QString& directory = {}) {
    const ToolEntry tool{QStringLiteral("T"), fileName, parameters, directory, 11, 0};
    return ResolveToolRun(tool, ExpandTool(tool, values), values, places);
  }

  test::TempFolder folder;
  QString script;
  ToolPlaces places;
  // The first target's field holds a quoted path followed by more words, and the cases expect only
  // "/m/a b.mp4" to be taken as its file. The second target is a plain path.
  ToolValues values{{{QStringLiteral("\"/m/a b.mp4\" /p 100"), {}, {}, {}}, {QStringLiteral("/m/c.mp4"), {}, {}, {}}}};
};

TEST_F(ToolLauncherTest, ProgramsAreExecutedAndEverythingElseIsOpened) {
  struct Case {
    const char* What;
    QString FileName;
    QString Parameters;
    ToolRun::Kind How;
    QString Target;
  };
  const Case cases[] = {
      {"a program by its full path", script, QStringLiteral("$FILE"), ToolRun::Kind::Execute, script},
      {"a program of the program folder", QStringLiteral("rec.sh"), {}, ToolRun::Kind::Execute, script},
      {"a program on the search path", QStringLiteral("sh"), {}, ToolRun::Kind::Execute,
       QStandardPaths::findExecutable(QStringLiteral("sh"))},
      {"a document of the program folder", QStringLiteral("notes.txt"), {}, ToolRun::Kind::Open,
       folder.File(QStringLiteral("notes.txt"))},
      {"a folder", QStringLiteral("$APPDIR"), {}, ToolRun::Kind::Open, folder.Path().chopped(1)},
      {"a program named by a target is opened, not run", QStringLiteral("$FILE"), {}, ToolRun::Kind::Open,
       QStringLiteral("/m/a b.mp4")},
      {"an address", QStringLiteral("https://example.org/?q=$NAME"), {}, ToolRun::Kind::Open,
       QStringLiteral("https://example.org/?q=a%20b")},
      {"the stored player tool is this player", QStringLiteral("LORVOPLAYER.EXE"), QStringLiteral("/multiple"),
       ToolRun::Kind::Execute, QStringLiteral("/opt/lorvo/lorvo-player")},
      {"the file explorer showing the targets", QStringLiteral("explorer.exe"), QStringLiteral("/e,/select,$FILE"),
       ToolRun::Kind::ShowItems, {}},
      {"the file explorer opening a folder", QStringLiteral("Explorer.exe"), QStringLiteral("/e,$IMGDIR"),
       ToolRun::Kind::Open, QStringLiteral("/shots")},
  };
  // Every case resolves without a working folder, and the What text labels a failing case.
  for (const Case& c : cases) {
    const ToolRun run = Resolve(c.FileName, c.Parameters);
    EXPECT_EQ(run.How, c.How) << c.What;
    EXPECT_EQ(run.Target, c.Target) << c.What;
  }
  // Explorer with /select shows items instead of opening anything, and each target becomes one
  // argument, with its spaces kept.
  EXPECT_EQ(Resolve(QStringLiteral("explorer.exe"), QStringLiteral("/e,/select,$FILE")).Arguments,
            (QStringList{QStringLiteral("/m/a b.mp4"), QStringLiteral("/m/c.mp4")}));
  // The player tool is matched by name regardless of case, and its own parameters pass through as
  // the arguments.
  EXPECT_EQ(Resolve(QStringLiteral("LorvoPlayer.exe"), QStringLiteral("/multiple")).Arguments,
            QStringList{QStringLiteral("/multiple")});
}

TEST_F(ToolLauncherTest, AWorkingFolderGoesOnlyWithAProgramNamedByItsFullPath) {
  // A relative working folder is taken inside the program folder, while an absolute one is kept as
  // given.
  EXPECT_EQ(Resolve(script, {}, QStringLiteral("sub")).WorkingFolder, folder.File(QStringLiteral("sub")));
  EXPECT_EQ(Resolve(script, {}, QStringLiteral("/tmp")).WorkingFolder, QStringLiteral("/tmp"));
  // A program found by bare name gets no working folder, even when one is set.
  EXPECT_EQ(Resolve(QStringLiteral("rec.sh"), {}, QStringLiteral("/tmp")).WorkingFolder, QString());
}

TEST_F(ToolLauncherTest, AnExecutedProgramGetsItsArgumentsAndIsWaitedFor) {
  ToolStarter starter([](const QStringList&) {});
  // The target holds quotes, a macro-like $DIR and a semicolon, and its second field holds
  // $IMGDIR. The recorded output shows these reach the program unchanged and unexpanded.
  values.Targets = {{QStringLiteral("/m/a \"b\" $DIR; c.webm"), QStringLiteral("x$IMGDIR y"), {}, {}}};
  bool ended = false;
  // "$FILE $TITLE" gives exactly two arguments, even though each value contains spaces.
  ASSERT_TRUE(starter.Start(Resolve(script, QStringLiteral("$FILE $TITLE")), [&ended] { ended = true; }));
  // Execution is asynchronous, so the test polls until the end callback has run, with a limit of
  // 10000.
  ASSERT_TRUE(test::WaitFor([&ended] { return ended; }, 10000));
  EXPECT_EQ(folder.Read(QStringLiteral("rec.sh.args")), QByteArray("/m/a \"b\" $DIR; c.webm\nx$IMGDIR y\n"));

  bool missing = false;
  // Start reports failure at once for a program that does not exist.
  EXPECT_FALSE(starter.Start({ToolRun::Kind::Execute, folder.File(QStringLiteral("none")), {}, {}},
                             [&missing] { missing = true; }));
  // Pending events are processed so that a queued end callback would have had its chance to run; a
  // start that failed must never report an end.
  QCoreApplication::processEvents();
  EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace lorvo
