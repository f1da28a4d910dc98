// The folder box and the boxes' file actions over a real play list and real
// files in a temporary folder; the trash is a temporary one too.
#include "playlist/sub_box_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playlist/box_file_actions.h"
#include "playlist/file_operation_ui.h"
#include "playlist/file_types.h"
#include "playlist/folder_navigator.h"
#include "playlist/list_questions.h"
#include "playlist/open_dialogs.h"
#include "play_list_fixture.h"

namespace lorvo::test {
namespace {

// Stands in for all three interfaces. Confirm records the question and answers with `yes`.
// ChooseFolder records the request text and returns `folder`. Errors are recorded. Every other
// question gets an empty or No answer, and Progress never cancels.
class ScriptedUi : public ListQuestions, public OpenDialogs, public FileOperationUi {
 public:
  bool Confirm(const QString& text) override {
    asked << text;
    return yes;
  }
  TextAnswer AskText(const TextRequest&) override { return {}; }
  QStringList ChooseFiles(const QStringList&) override { return {}; }
  QString ChooseFolder(const FolderRequest& request) override {
    folderTexts << request.Text;
    return folder;
  }
  ReplaceAnswer AskReplace(const QString&) override { return ReplaceAnswer::No; }
  void ShowError(const QString& text) override { errors << text; }
  bool Progress(qint64, qint64) override { return true; }

  bool yes = true;
  QString folder;
  QStringList asked, folderTexts, errors;
};

class BoxControlsTest : public PlayListTest {
 protected:
  // XDG_DATA_HOME is pointed at a temporary "share" folder, so recycled files land under
  // share/Trash, where Trashed looks for them. TearDown puts the saved value back.
  void SetUp() override {
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.MakeFolder(QStringLiteral("share"))));
    actions.SetGateOpen(true);
    // Only b and c9 get files. A and c10 stay empty, and ".hidden" is there to check that it is
    // not listed.
    for (const char* name : {"music/b", "music/A", "music/c10", "music/c9", "music/.hidden", "music/b/x"})
      folder.MakeFolder(QString::fromUtf8(name));
    folder.Write(QStringLiteral("music/b/1.avi"), "x");
    folder.Write(QStringLiteral("music/c9/2.avi"), "x");
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", savedDataHome_); }

  // The ui fills the three dialog ports. The properties port records the name and then runs the
  // fallback it is handed. The last member is left empty.
  BoxFilePorts Ports() {
    return {ui, ui, ui,
            [this](const QString& name, std::function<void()> otherwise) {
              properties << name;
              otherwise();
            },
            {}};
  }
  QString Trashed(const QString& name) const { return folder.File(QStringLiteral("share/Trash/files/") + name); }

  ActionCatalogue actions;
  FileTypes types;
  uint8_t compare = 2;  // logical order: c9 before c10
  FolderNavigator navigator{types, compare};
  ScriptedUi ui;
  QStringList properties, clipboard;
  // Members are initialised in declaration order, and Ports() uses ui and properties. The box must
  // therefore stay declared after them, and after actions, navigator and types.
  SubBoxControl box{{actions, list, navigator, types, [this](const QString& text) { clipboard << text; }}, Ports()};
  QByteArray savedDataHome_;
};

// Before any source is shown the hint is the bare label and the clip action is off. The drop-down
// lists the visible sibling folders in logical order, with A before b and c9 before c10, and
// Selected is the shown folder's row.
TEST_F(BoxControlsTest, TheDropDownListsTheSiblingFoldersInOrderWithTheShownOneSelected) {
  EXPECT_EQ(box.Hint(), QStringLiteral("再生元"));
  EXPECT_FALSE(actions.Find(u"SubBoxClipAction")->isEnabled());
  box.ShowListSource(F("music/c9"));
  EXPECT_EQ(box.Hint(), QStringLiteral("再生元: ") + F("music/c9"));
  EXPECT_TRUE(actions.Find(u"SubBoxRecycleFileAction")->isEnabled());

  const SubBoxItems items = box.DropDown();
  EXPECT_EQ(items.Names, (QStringList{F("music/A"), F("music/b"), F("music/c9"), F("music/c10")}));
  EXPECT_EQ(items.Selected, 2);

  // At the root the root is all there is.
  box.ShowListSource(QStringLiteral("/"));
  EXPECT_EQ(box.DropDown(), (SubBoxItems{{QStringLiteral("/")}, 0}));

  // A play list file offers the play lists beside it.
  folder.Write(QStringLiteral("music/z.m3u"), "#EXTM3U\r\n");
  folder.Write(QStringLiteral("music/y.pls"), "[playlist]\r\n");
  box.ShowListSource(F("music/z.m3u"));
  EXPECT_EQ(box.DropDown(), (SubBoxItems{{F("music/y.pls"), F("music/z.m3u")}, 1}));
}

// Choose returns the row to go back to when the chosen folder opens nothing, here b's row 1. It
// returns -1 when tracks were opened.
TEST_F(BoxControlsTest, ChoosingAFolderThatHoldsNothingReturnsToTheRememberedRow) {
  box.ShowListSource(F("music/b"));
  ASSERT_EQ(box.DropDown().Selected, 1);
  EXPECT_EQ(box.Choose(F("music/A")), 1);  // empty: nothing opened
  EXPECT_EQ(list.TrackCount(), 0);
  EXPECT_EQ(box.Choose(F("music/c9")), -1);
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("music/c9/2.avi")});
}

// Several texts open as a list sorted by name, and the first dropped text becomes the play text.
// One text opens that track, and an empty drop changes nothing.
TEST_F(BoxControlsTest, DroppedTextsOpenOneTrackOrAListOfThem) {
  box.DropTexts({F("music/c9/2.avi"), F("music/b/1.avi")});
  EXPECT_EQ(Texts(), (QStringList{QStringLiteral("music/b/1.avi"), QStringLiteral("music/c9/2.avi")}));
  EXPECT_EQ(list.PlayText(), F("music/c9/2.avi"));
  box.DropTexts({F("music/b/1.avi")});
  EXPECT_EQ(list.PlayText(), F("music/b/1.avi"));
  box.DropTexts({});
  EXPECT_EQ(list.PlayText(), F("music/b/1.avi"));
}

// The question names the folder by its base name. A No answer leaves both the folder and the list
// untouched. A Yes moves the folder with its contents into the trash and closes the list.
TEST_F(BoxControlsTest, RecyclingTheShownFolderClosesTheListAndMovesItToTheTrash) {
  list.OpenTrackText(F("music/b"));
  ASSERT_EQ(list.TrackCount(), 1);
  box.ShowListSource(F("music/b"));

  ui.yes = false;
  ASSERT_TRUE(actions.Execute(u"SubBoxRecycleFileAction"));
  ASSERT_EQ(ui.asked.size(), 1);
  EXPECT_EQ(ui.asked.first(), QStringLiteral("次のフォルダをごみ箱に移しますか？\r\n\r\nb"));
  EXPECT_TRUE(QDir(F("music/b")).exists());
  EXPECT_EQ(list.TrackCount(), 1);

  ui.yes = true;
  ASSERT_TRUE(actions.Execute(u"SubBoxRecycleFileAction"));
  EXPECT_FALSE(QDir(F("music/b")).exists());
  EXPECT_TRUE(QFile::exists(Trashed(QStringLiteral("b/1.avi"))));
  EXPECT_EQ(list.TrackCount(), 0);
  EXPECT_TRUE(ui.errors.isEmpty());
}

// The copy asks for a target folder with the box's own text. It copies the folder with its
// contents and keeps the source.
TEST_F(BoxControlsTest, ClipCopyAndPropertiesActOnTheShownName) {
  box.ShowListSource(F("music/b"));
  ASSERT_TRUE(actions.Execute(u"SubBoxClipAction"));
  EXPECT_EQ(clipboard, QStringList{F("music/b")});

  ui.folder = folder.MakeFolder(QStringLiteral("copies"));
  ASSERT_TRUE(actions.Execute(u"SubBoxCopyFileAction"));
  EXPECT_EQ(ui.folderTexts,
            QStringList{QStringLiteral("フォルダボックスのフォルダをコピーします。コピー先のフォルダを指定してください。")});
  EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("copies/b/1.avi"))));
  EXPECT_TRUE(QFile::exists(F("music/b/1.avi")));

  ASSERT_TRUE(actions.Execute(u"SubBoxPropertyFileAction"));
  EXPECT_EQ(properties, QStringList{F("music/b")});
}

// A true third argument keeps the extension in the shown name, and "&" is shown as it is.
TEST_F(BoxControlsTest, TheBoxQuestionNamesAFileByItsCaption) {
  const QString file = folder.Write(QStringLiteral("music/a & b.avi"), "x");
  EXPECT_EQ(BoxRecycleQuestion(file, false, false, {}), QStringLiteral("次のファイルをごみ箱に移しますか？\r\n\r\na & b"));
  EXPECT_EQ(BoxRecycleQuestion(file, false, true, {}),
            QStringLiteral("次のファイルをごみ箱に移しますか？\r\n\r\na & b.avi"));
  // Cut to 500 pixels of the message font; ten pixels a character here.
  const QString longName = folder.Write(QString(80, u'n') + QStringLiteral(".avi"), "x");
  // At ten pixels a character, the 500 pixel cut leaves at most 50 characters on the last line,
  // ending in "...".
  const QString question =
      BoxRecycleQuestion(longName, false, true, [](const QString& text) { return int(text.size()) * 10; });
  EXPECT_TRUE(question.endsWith(QStringLiteral("..."))) << question.toStdString();
  EXPECT_LE(question.section(u'\n', -1).size(), 50);

  // A name that is gone is not asked about.
  BoxFileActions files(BoxKind::AddressBox, Ports());
  // Recycle returns false for a name that no longer exists, without asking anything.
  EXPECT_FALSE(files.Recycle(folder.File(QStringLiteral("gone.avi")), true, [] {}));
  EXPECT_TRUE(ui.asked.isEmpty());
}

}  // namespace
}  // namespace lorvo::test
