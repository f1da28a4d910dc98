// The tool actions as the catalogue runs them: the numbered actions follow
// the list, clearing asks first, and a launch saves, asks its dialogs, runs
// the tool and then exits or gives the track back as the tool's option says.
#include "tools/tool_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "input/action_catalogue.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/open_dialogs.h"
#include "settings/tool_section.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

// Stands in for both the open and the save dialogs: each question is written into asked, and the
// answers come from text, files and save; ChooseFolder always answers with an empty string.
class Dialogs : public OpenDialogs, public SaveListUi {
 public:
  TextAnswer AskText(const TextRequest& request) override {
    asked << request.Caption + u'|' + request.Message;
    return {TextResult::Ok, text};
  }
  QStringList ChooseFiles(const QStringList& filters) override {
    asked << filters.join(u';');
    return files;
  }
  QString ChooseFolder(const FolderRequest& request) override {
    asked << request.Title + u'|' + request.Text;
    return {};
  }
  std::optional<Choice> AskSaveName(const QString& proposed, const QStringList& filters, int) override {
    asked << proposed + u'|' + filters.join(u';');
    // An empty save, the default, means the save dialog was cancelled.
    return save;
  }
  void ShowSaved() override {}
  void ShowError(const QString&) override {}

  QStringList asked;
  QString text;
  QStringList files;
  std::optional<Choice> save;
};

class ToolActionsTest : public ::testing::Test {
 protected:
  ToolActionsTest() {
    catalogue.SetGateOpen(true);
    // The tool is a shell script that writes its arguments, one per line, into a file named after
    // itself with .args added, so the test can read what the tool was given once it has run.
    script = folder.Write(QStringLiteral("rec.sh"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    // Owner-only permissions that include execute, so the script can be started directly.
    QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  ToolPorts Ports() {
    // Each port logs its call into log: save, the question asked, close (which also marks the
    // track closed), reopen and exit; the values give one target, /m/clip.mkv, and the question
    // answers with yes.
    return {[this] { log << QStringLiteral("save"); },
            [this] {
              ToolValues values;
              values.Targets = {{QStringLiteral("/m/clip.mkv"), {}, {}, {}}};
              return values;
            },
            dialogs,
            dialogs,
            [this](const QString& question) {
              log << question;
              return yes;
            },
            [this] { return open; },
            [this] {
              log << QStringLiteral("close");
              open = false;
            },
            [this] { log << QStringLiteral("reopen"); },
            [this] { log << QStringLiteral("exit"); },
            {},
            {folder.Path(), QStringLiteral("/opt/lorvo/lorvo-player")}};
  }
  ToolEntry Recorder(const QString& parameters, int option) {
    // Runs the recording script with the given parameters; the option decides what follows the
    // launch, as the launch test shows.
    return {QStringLiteral("Rec(&R)"), script, parameters, {}, 11, option};
  }
  QAction* Action(const char* name) { return catalogue.Find(QLatin1String(name)); }

  test::TempFolder folder;
  QString script;
  ActionCatalogue catalogue;
  ToolSettings tools;
  Dialogs dialogs;
  ToolStarter starter{[](const QStringList&) {}};
  QStringList log;
  bool yes = false;
  bool open = true;
};

TEST_F(ToolActionsTest, TheNumberedActionsTakeTheToolsCaptionsAndTheRestGoBack) {
  tools.Tools = {Recorder({}, 0), {QStringLiteral("Plain"), QStringLiteral("x"), {}, {}, 11, 0}};
  ToolActions actions(catalogue, tools, Ports(), starter);
  EXPECT_EQ(Action("Tool0Action")->text(), QStringLiteral("Rec(&R)"));
  // The status tip is the caption without its (&R) accelerator.
  EXPECT_EQ(Action("Tool0Action")->statusTip(), QStringLiteral("Rec"));
  EXPECT_TRUE(Action("Tool0Action")->isEnabled());
  EXPECT_EQ(Action("Tool1Action")->statusTip(), QStringLiteral("Plain"));
  // A slot with no tool gets a numbered caption counting from 1, so index 2 shows 3, and is
  // disabled.
  EXPECT_EQ(Action("Tool2Action")->text(), QStringLiteral("外部ツール3(&3)"));
  EXPECT_EQ(Action("Tool2Action")->statusTip(), QStringLiteral("外部ツール3"));
  EXPECT_FALSE(Action("Tool2Action")->isEnabled());

  // Clearing asks with the count; No keeps the list.
  ASSERT_TRUE(catalogue.Execute(u"ToolClearAction"));
  EXPECT_EQ(log.last(), QStringLiteral("ツールをすべて削除しますか？\n\n現在 2 個のツールが登録されています。"));
  EXPECT_EQ(tools.Tools.size(), 2u);
  yes = true;
  catalogue.Execute(u"ToolClearAction");
  EXPECT_TRUE(tools.Tools.empty());
  EXPECT_FALSE(Action("Tool0Action")->isEnabled());
  EXPECT_EQ(Action("Tool0Action")->text(), QStringLiteral("外部ツール1(&1)"));

  // Adding a program makes it a tool on the playing file.
  dialogs.files = {script};
  catalogue.Execute(u"ToolAddAction");
  ASSERT_EQ(tools.Tools.size(), 1u);
  EXPECT_EQ(tools.Tools[0], (ToolEntry{QStringLiteral("rec"), script, QStringLiteral("$FILE"),
                                       folder.Path().chopped(1), 11, 0}));
  EXPECT_EQ(Action("Tool0Action")->text(), QStringLiteral("rec"));
}

TEST_F(ToolActionsTest, ALaunchSavesRunsTheToolAndFollowsItsOption) {
  tools.Tools = {Recorder(QStringLiteral("$FILE"), 1), Recorder(QStringLiteral("$NAME"), 2)};
  ToolActions actions(catalogue, tools, Ports(), starter);
  const QString args = folder.File(QStringLiteral("rec.sh.args"));

  catalogue.Execute(u"Tool0Action");
  EXPECT_EQ(log, (QStringList{QStringLiteral("save"), QStringLiteral("exit")}));
  // The script runs apart from the test, so the wait lets it write its file; with option 1 the log
  // shows the save, then exit.
  ASSERT_TRUE(test::WaitFor([&] { return QFile::exists(args); }, 10000));
  EXPECT_EQ(folder.Read(QStringLiteral("rec.sh.args")), QByteArray("/m/clip.mkv\n"));

  // Waiting: the track closes, and comes back once the tool has ended.
  QFile::remove(args);
  log.clear();
  catalogue.Execute(u"Tool1Action");
  // With option 2 the track closes before the tool runs and reopens after it ends; $NAME gives the
  // base name, clip.
  EXPECT_EQ(log, (QStringList{QStringLiteral("save"), QStringLiteral("close")}));
  ASSERT_TRUE(test::WaitFor([&] { return log.contains(QStringLiteral("reopen")); }, 10000));
  EXPECT_EQ(folder.Read(QStringLiteral("rec.sh.args")), QByteArray("clip\n"));
}

TEST_F(ToolActionsTest, ACancelledDialogRunsNothingAndAnAnswerFillsItsMacro) {
  tools.Tools = {Recorder(QStringLiteral("$SAVEDLG"), 0)};
  ToolActions actions(catalogue, tools, Ports(), starter);
  catalogue.Execute(u"Tool0Action");
  // $SAVEDLG asks with the target as proposed name and with filters built from its extension,
  // .mkv.
  EXPECT_EQ(dialogs.asked,
            QStringList{QStringLiteral("/m/clip.mkv|選択ファイル (*.mkv);すべてのファイル (*)")});
  // Lets queued events run before checking that no args file appeared and only the save was
  // logged.
  QCoreApplication::processEvents();
  EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("rec.sh.args"))));
  EXPECT_EQ(log, QStringList{QStringLiteral("save")});

  // The first filter gives the name its extension.
  dialogs.save = SaveListUi::Choice{QStringLiteral("/out/copy"), 0};
  catalogue.Execute(u"Tool0Action");
  ASSERT_TRUE(test::WaitFor([&] { return QFile::exists(folder.File(QStringLiteral("rec.sh.args"))); }, 10000));
  EXPECT_EQ(folder.Read(QStringLiteral("rec.sh.args")), QByteArray("/out/copy.mkv\n"));
}

}  // namespace
}  // namespace lorvo
