// The play list's actions as the program runs them: executed by name through
// the catalogue of a real session, with the window's dialogs scripted.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <sys/stat.h>
#include <deque>
#include <limits>

#include "app/list_action_wiring.h"
#include "app/session.h"
#include "core/message_table.h"
#include "engine/fake_backend.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/entry_edit_actions.h"
#include "playlist/extension_offer.h"
#include "playlist/file_operation_ui.h"
#include "playlist/file_types.h"
#include "playlist/list_questions.h"
#include "playlist/list_selection.h"
#include "playlist/open_dialogs.h"
#include "playlist/play_list.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/play_list_sources.h"
#include "playlist/sorting/sort_mode_control.h"
#include "support/quiet_session_ui.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Every dialog of the list actions, answering from a script and recording
// what it was asked.
class ScriptedDialogs : public OpenDialogs,
                        public SaveListUi,
                        public YesNoQuestion,
                        public ListQuestions,
                        public FileOperationUi {
 public:
  // Takes the next scripted answer from the front of textAnswers and records every request,
  // including ones asked after the script has run out; an empty script yields a
  // default-constructed TextAnswer.
  TextAnswer AskText(const TextRequest& request) override {
    textRequests.push_back(request);
    if (textAnswers.empty()) return {};
    const TextAnswer answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  // Each call adds its whole filter list as one element of fileFilters, so the count of elements
  // is the count of file dialogs opened; every call returns the same scripted files.
  QStringList ChooseFiles(const QStringList& filters) override {
    fileFilters << filters;
    return files;
  }
  // Returns the scripted folder; the tests clear it to act out a cancelled folder dialog, after
  // which the open, add and sync actions leave the list and folders alone.
  QString ChooseFolder(const FolderRequest& request) override {
    folderRequests.push_back(request);
    return folder;
  }
  // Records the proposed name, the filters joined by '|' and the preselected filter index as one
  // line, for example "music | …(*.m3u)|…(*.pls)|…(*.asx) | 0"; a std::nullopt saveChoice plays
  // the part of a cancelled dialog.
  std::optional<Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                    int selectedFilter) override {
    saveAsked << QStringLiteral("%1 | %2 | %3").arg(proposedName, filters.join(u'|')).arg(selectedFilter);
    return saveChoice;
  }
  // Records the status text of the Saved notice, which is the text the save tests expect in
  // messages.
  void ShowSaved() override { messages << NoticeMessage(Notice::Saved).Status; }
  void ShowError(const QString& text) override { errors << text; }
  // Records "done/total" and keeps going while done is below cancelAt or the work is complete;
  // with cancelAt 2 and total 5, calls at 0 and 1 return true and the call at 2 returns false,
  // while a call at 5/5 would still return true.
  bool Progress(qint64 done, qint64 total) override {
    progress << QStringLiteral("%1/%2").arg(done).arg(total);
    return done < cancelAt || done == total;
  }
  QStringList progress;
  qint64 cancelAt = std::numeric_limits<qint64>::max();
  // Warnings and confirmations go into the same questions list and get the same answerYes, so a
  // test sees the questions of both kinds in the order they were asked.
  bool AskWarning(const QString& text) override {
    questions << text;
    return answerYes;
  }
  bool Confirm(const QString& text) override {
    questions << text;
    return answerYes;
  }
  // The replace question has its own record, so a sync test can count delete questions and replace
  // questions separately.
  ReplaceAnswer AskReplace(const QString& text) override {
    replaceAsked << text;
    return replace;
  }

  // The script: tests set these before running an action, and the dialogs above read them at the
  // moment they are asked.
  std::deque<TextAnswer> textAnswers;
  QStringList files;
  QString folder;
  std::optional<Choice> saveChoice;
  bool answerYes = false;
  ReplaceAnswer replace = ReplaceAnswer::No;

  // The record: everything the actions asked or reported, in call order, for the tests to compare
  // afterwards.
  std::vector<TextRequest> textRequests;
  std::vector<FolderRequest> folderRequests;
  QList<QStringList> fileFilters;
  QStringList saveAsked, messages, errors, questions, replaceAsked;
};

// The list view's selection, set by the test; what the actions select is recorded.
class FakeSelection : public ListSelection {
 public:
  QList<int> SelectedIndexes() const override { return selected; }
  // Every call is kept in selects as well as becoming the current selection, so a test can tell
  // whether an action re-selected at all and how many times.
  void SelectIndexes(const QList<int>& indexes) override {
    selected = indexes;
    selects << indexes;
  }
  QList<int> selected;
  QList<QList<int>> selects;
};

// Runs each action through the catalogue of a real Session built over a temporary folder, with a
// fake media backend, scripted dialogs, a string for the clipboard and a fake selection standing
// in for the window.
class ListActionsTest : public ::testing::Test {
 protected:
  // All three startup folders are the test folder, so relative names typed into a dialog resolve
  // inside it and the session's files stay there.
  void SetUp() override {
    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder.Path();
    session = std::make_unique<Session>(startup, backend, ui, ui);
    session->Create();
    // The scripted dialogs fill every dialog port; the clipboard lambda reads the field when it is
    // called, so a test can change the clipboard after setup; the properties port only records the
    // file name and never calls the callback it is given.
    wiring = std::make_unique<ListActionWiring>(
        *session, ListActionPorts{dialogs, dialogs, dialogs, [this] { return clipboard; }, dialogs, dialogs,
                                  [this](const QString& fileName, const std::function<void()>&) {
                                    propertiesShown << fileName;
                                  },
                                  selection});
    session->FirstPaint(true);
    // Each range the list asks its view to select is recorded as "first-last", for example "1-3"
    // after three entries are pasted after entry 0.
    QObject::connect(&List(), &PlayList::ListViewSelectRange,
                     [this](int first, int last) { selections << QStringLiteral("%1-%2").arg(first).arg(last); });
  }
  void TearDown() override {
    // The wiring holds the session by reference, so it is released first; the session is then
    // closed while it still exists.
    wiring.reset();
    session->Close();
  }

  // A playable audio clip of five seconds at `name` under the test folder.
  QString Clip(const QString& name) {
    // The file holds a single "x"; it counts as playable only because the fake backend is told
    // about this path, and the absolute path it returns is what the list stores.
    const QString path = folder.Write(name, "x");
    backend.AddMedia(path, {50'000'000, 0.0, QSize(), 0});
    return path;
  }
  // Execute returns false for an action that is disabled, as the folder and update tests show, so
  // an ASSERT_TRUE here also checks that the action was enabled.
  bool Run(const char* action) { return session->Actions().Execute(QLatin1String(action)); }
  // Enabled states are refreshed before they are read, because they follow the list's state; the
  // name must exist in the catalogue, since the found action is used without a check.
  bool Enabled(const char* action) {
    QAction* found = session->Actions().Find(QLatin1String(action));
    session->Actions().RefreshEnabled();
    return found->isEnabled();
  }
  PlayList& List() { return session->List(); }
  // Each entry's text has the test folder replaced by "/", so expectations such as "/music/a.mp3"
  // do not depend on where the temporary folder was made; the text is copied first because replace
  // changes the string in place.
  QStringList Texts() {
    QStringList texts;
    for (const TrackEntry& entry : List().Entries()) texts << QString(entry.Text).replace(folder.Path(), "/");
    return texts;
  }
  QString F(const QString& name) const { return folder.File(name); }

  // Members are destroyed in reverse order, so the wiring goes before the session, and both go
  // before the dialogs, selection, backend and folder they refer to.
  test::TempFolder folder;
  FakeBackend backend;
  test::QuietSessionUi ui;
  ScriptedDialogs dialogs;
  QString clipboard;
  QStringList selections;
  QStringList propertiesShown;
  FakeSelection selection;
  std::unique_ptr<Session> session;
  std::unique_ptr<ListActionWiring> wiring;
};

// The list came from list.m3u, so the save writes straight back to that file without asking for a
// name, keeping its CRLF header and holding both the first entry and the one added afterwards.
TEST_F(ListActionsTest, SaveListWritesBackToTheListFileItCameFrom) {
  const QString a = Clip("music/a.mp3");
  const QString b = Clip("music/b.mp3");
  const QString list = folder.Write("music/list.m3u", ("#EXTM3U\r\n" + a + "\r\n").toUtf8());
  ASSERT_TRUE(List().OpenTrackText(list));
  List().AddTracks({b});
  ASSERT_EQ(List().ListFileName(), list);

  ASSERT_TRUE(Run("SaveListAction"));
  EXPECT_TRUE(dialogs.saveAsked.isEmpty());
  const QByteArray written = folder.Read("music/list.m3u");
  EXPECT_TRUE(written.startsWith("#EXTM3U\r\n")) << written.toStdString();
  EXPECT_TRUE(written.contains(a.toUtf8()) && written.contains(b.toUtf8())) << written.toStdString();
  EXPECT_EQ(dialogs.messages, QStringList{"保存しました"});
}

// A folder has no list file, so a name is asked for; filter index 1 is the second of the three
// filters, hence ".pls" instead of the typed ".txt", and the saved file becomes the list's file.
TEST_F(ListActionsTest, SaveListOfAFolderAsksForANameAndTheListThenComesFromIt) {
  Clip("music/a.mp3");
  ASSERT_TRUE(List().OpenTrackText(F("music")));
  dialogs.saveChoice = SaveListUi::Choice{F("saved.txt"), 1};

  ASSERT_TRUE(Run("SaveListAction"));
  // The folder's own name is proposed; the chosen filter's extension replaces the typed one.
  EXPECT_EQ(dialogs.saveAsked,
            QStringList{"music | M3U ファイル (*.m3u)|PLS ファイル (*.pls)|ASX ファイル (*.asx) | 0"});
  const QByteArray written = folder.Read("saved.pls");
  EXPECT_TRUE(written.contains("[playlist]") && written.contains("a.mp3")) << written.toStdString();
  EXPECT_FALSE(QFile::exists(F("saved.txt")));
  EXPECT_EQ(List().ListFileName(), F("saved.pls"));
  EXPECT_EQ(dialogs.messages, QStringList{"保存しました"});
}

// Preselected index 2 is the ASX filter, matching the list file's own format.
TEST_F(ListActionsTest, SaveListAsAsksEveryTimeAndReportsWhatFailed) {
  const QString list = folder.Write("list.asx", "<ASX version = \"3.0\">\r\n</ASX>\r\n");
  List().AddTracks({Clip("a.mp3")});
  List().SetListFileName(list);

  dialogs.saveChoice = std::nullopt;
  ASSERT_TRUE(Run("SaveListAsAction"));
  // The list file's own name and format are proposed; cancelled, nothing changes.
  EXPECT_EQ(dialogs.saveAsked.value(0), F("list") + " | M3U ファイル (*.m3u)|PLS ファイル (*.pls)|ASX ファイル (*.asx) | 2");
  EXPECT_EQ(folder.Read("list.asx"), "<ASX version = \"3.0\">\r\n</ASX>\r\n");
  EXPECT_TRUE(dialogs.messages.isEmpty());

  // The name has no extension and filter 0 is chosen, so ".m3u" is added; the folder does not
  // exist, so the error names that path and the list keeps its old file.
  dialogs.saveChoice = SaveListUi::Choice{F("missing/folder/out"), 0};
  ASSERT_TRUE(Run("SaveListAsAction"));
  EXPECT_EQ(dialogs.errors, QStringList{"ファイル " + F("missing/folder/out.m3u") + " を作成できません。"});
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(List().ListFileName(), list);

  // The typed ".m3u" gives way to filter 2, so the list is written as out.asx and then comes from
  // it.
  dialogs.saveChoice = SaveListUi::Choice{F("out.m3u"), 2};
  ASSERT_TRUE(Run("SaveListAsAction"));
  EXPECT_TRUE(folder.Read("out.asx").contains("a.mp3"));
  EXPECT_EQ(List().ListFileName(), F("out.asx"));
  EXPECT_EQ(dialogs.messages, QStringList{"保存しました"});
}

// The sibling folders in order are a, b, c and d; starting in b, the table walks forward past the
// empty c, wraps from d to a and back, and finally goes up to music, whose list includes top.mp3.
TEST_F(ListActionsTest, FolderActionsWalkSiblingsAndTheParentAndNeedAListSource) {
  for (const char* name : {"music/a/1.mp3", "music/b/2.mp3", "music/d/4.mp3", "music/top.mp3"})
    Clip(QString::fromLatin1(name));
  QDir().mkpath(F("music/c"));  // nothing playable: passed over

  // With nothing opened there is no list source, so all three folder actions are disabled and
  // running one fails.
  for (const char* action : {"ParentDirectoryAction", "PreviousDirectoryAction", "NextDirectoryAction"})
    EXPECT_FALSE(Enabled(action)) << action;
  EXPECT_FALSE(Run("NextDirectoryAction"));

  ASSERT_TRUE(List().OpenTrackText(F("music/b")));
  EXPECT_TRUE(Enabled("NextDirectoryAction"));
  const struct {
    const char* action;
    const char* source;
    const char* entry;
  } steps[] = {
      {"NextDirectoryAction", "music/d", "/music/d/4.mp3"},
      {"NextDirectoryAction", "music/a", "/music/a/1.mp3"},      // wraps to the first
      {"PreviousDirectoryAction", "music/d", "/music/d/4.mp3"},  // and back
      {"PreviousDirectoryAction", "music/b", "/music/b/2.mp3"},  // c holds nothing
      {"ParentDirectoryAction", "music", "/music/top.mp3"},
  };
  // Each step starts from the folder the previous one left, so the rows must stay in this order.
  for (const auto& step : steps) {
    ASSERT_TRUE(Run(step.action)) << step.action;
    EXPECT_EQ(List().ListSource(), F(QString::fromLatin1(step.source))) << step.action;
    EXPECT_TRUE(Texts().contains(QString::fromLatin1(step.entry))) << step.action << " " << Texts().join(' ').toStdString();
  }
}

// These five actions need entries in the list: disabled when it is empty, enabled once a folder
// has been opened, and disabled again after a clear.
TEST_F(ListActionsTest, UpdateRereadsTheSourceAndListActionsFollowTheListsContent) {
  const char* const needEntries[] = {"NextAction", "PreviousAction", "RandomAction", "UpdateAction", "ClearAction"};
  for (const char* action : needEntries) EXPECT_FALSE(Enabled(action)) << action;

  Clip("music/a.mp3");
  ASSERT_TRUE(List().OpenTrackText(F("music")));
  for (const char* action : needEntries) EXPECT_TRUE(Enabled(action)) << action;
  ASSERT_EQ(Texts(), QStringList{"/music/a.mp3"});

  // A file added to the folder after opening appears only when the update action reads the source
  // again.
  Clip("music/b.mp3");
  ASSERT_TRUE(Run("UpdateAction"));
  EXPECT_EQ(Texts().size(), 2);
  EXPECT_TRUE(Texts().contains("/music/b.mp3"));

  ASSERT_TRUE(Run("ClearAction"));
  for (const char* action : needEntries) EXPECT_FALSE(Enabled(action)) << action;
  // After the clear the update action is disabled, so running it fails.
  EXPECT_FALSE(Run("UpdateAction"));
}

// Starting from no sorting, each run of SortChangeAction moves to the next mode in the order of
// the table, ending back at none, and checks the action of the mode chosen.
TEST_F(ListActionsTest, SortChangeStepsThroughTheModesAndMarksTheChosenOne) {
  const struct {
    uint8_t mode;
    const char* checked;
  } cycle[] = {{kSortPath, "SortFileAction"},     {kSortName, "SortFileNameAction"},
               {kSortType, "SortFileTypeAction"}, {kSortSize, "SortFileSizeAction"},
               {kSortTime, "SortFileTimeAction"}, {kSortShuffle, "SortShuffleAction"},
               {kSortNone, "SortNoneAction"}};
  ASSERT_EQ(session->Sort().SortMode, kSortNone);
  // Added in the order c, a, b, so only sorting by path shows a visible reorder to a, b, c;
  // shuffle gives no fixed order to compare.
  List().AddTracks({Clip("c.mp3"), Clip("a.mp3"), Clip("b.mp3")});
  for (const auto& step : cycle) {
    ASSERT_TRUE(Run("SortChangeAction"));
    EXPECT_EQ(session->Sort().SortMode, step.mode);
    EXPECT_TRUE(session->Actions().Find(QLatin1String(step.checked))->isChecked()) << step.checked;
    if (step.mode == kSortPath) EXPECT_EQ(Texts(), QStringList({"/a.mp3", "/b.mp3", "/c.mp3"}));
  }
}

// The clipboard holds five lines with mixed CRLF and LF endings: the clip, a file that does not
// exist, an address, an empty line and the clip with options.
TEST_F(ListActionsTest, PasteAddsTheLinesThatNameSomethingAndSelectsThem) {
  List().AddTracks({Clip("first.mp3")});
  selections.clear();
  const QString clip = Clip("clip.mp3");
  clipboard = clip + "\r\n" + F("missing.mp3") + "\nhttp://example.com/live\n\n" + clip + " /s 1500";
  ASSERT_TRUE(Run("ListBoxPasteAction"));
  // The missing file and the empty line are dropped; the address is kept without any check, and
  // the options stay on the last line; the three new entries follow entry 0 and are selected as
  // "1-3".
  EXPECT_EQ(List().TrackText(1), clip);
  EXPECT_EQ(List().TrackText(2), "http://example.com/live");
  EXPECT_EQ(List().TrackText(3), clip + " /s 1500");
  EXPECT_EQ(List().TrackCount(), 4);
  EXPECT_EQ(selections, QStringList{"1-3"});

  // A paste in which no line names anything adds no entry and asks for no selection.
  selections.clear();
  clipboard = F("missing.mp3");
  ASSERT_TRUE(Run("ListBoxPasteAction"));
  EXPECT_EQ(List().TrackCount(), 4);
  EXPECT_TRUE(selections.isEmpty());
}

TEST_F(ListActionsTest, AddressActionsAskInTheTextDialogAndBrowseRunsTheFileActions) {
  const QString clip = Clip("media/clip.mp3");
  const QString other = Clip("media/other.mp3");
  // The answer is relative; it resolves against the program folder, which is the test folder.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Ok, "media/clip.mp3"}};
  ASSERT_TRUE(Run("OpenAddressAction"));
  ASSERT_EQ(dialogs.textRequests.size(), 1u);
  const OpenDialogs::TextRequest& asked = dialogs.textRequests[0];
  EXPECT_EQ(asked.Caption, session->Actions().Find(QStringLiteral("OpenAddressAction"))->toolTip());
  EXPECT_EQ(asked.Message, "ファイルパスまたはインターネットアドレスを入力してください。");
  EXPECT_TRUE(asked.Text.isEmpty());
  EXPECT_TRUE(asked.BrowseEnabled);
  // Typed names are relative to the program folder.
  EXPECT_EQ(List().PlayFileName(), clip);

  // A typed address is appended at the end of the list and selected on its own, for example "1-1"
  // when one entry was already there.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Ok, "http://example.com/radio"}};
  const int before = List().TrackCount();
  ASSERT_TRUE(Run("AddAddressAction"));
  // Proposed: where the list came from.
  EXPECT_EQ(dialogs.textRequests.back().Text, clip);
  ASSERT_EQ(List().TrackCount(), before + 1);
  EXPECT_EQ(List().TrackText(before), "http://example.com/radio");
  EXPECT_EQ(selections.back(), QStringLiteral("%1-%1").arg(before));

  // Browse hands over to the file dialog with the media filter, and the chosen file is appended as
  // if it had been typed.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Browse, {}}};
  dialogs.files = {other};
  ASSERT_TRUE(Run("AddAddressAction"));
  ASSERT_EQ(dialogs.fileFilters.size(), 1);
  EXPECT_EQ(dialogs.fileFilters[0], session->Types().MediaFilter());
  EXPECT_EQ(List().TrackText(List().TrackCount() - 1), other);

  // Through browse, the open action replaces the list with every chosen file.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Browse, {}}};
  dialogs.files = {clip, other};
  ASSERT_TRUE(Run("OpenAddressAction"));
  EXPECT_EQ(Texts(), QStringList({"/media/clip.mp3", "/media/other.mp3"}));

  // A cancelled dialog ignores the text that came with it.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Cancel, "ignored.mp3"}};
  ASSERT_TRUE(Run("OpenAddressAction"));
  EXPECT_EQ(Texts(), QStringList({"/media/clip.mp3", "/media/other.mp3"}));
}

// The open action replaces the list with folder one, the add action appends folder two, and only
// the added entry, at index 1, is selected.
TEST_F(ListActionsTest, FolderDialogsStartWhereTheyWereLeftAndBrowseAlsoOffersFiles) {
  Clip("one/a.mp3");
  const QString b = Clip("two/b.mp3");
  dialogs.folder = F("one");
  ASSERT_TRUE(Run("OpenDirectoryAction"));
  dialogs.folder = F("two");
  ASSERT_TRUE(Run("AddDirectoryAction"));
  EXPECT_EQ(Texts(), QStringList({"/one/a.mp3", "/two/b.mp3"}));
  EXPECT_EQ(selections.back(), "1-1");
  ASSERT_EQ(dialogs.folderRequests.size(), 2u);
  for (const OpenDialogs::FolderRequest& request : dialogs.folderRequests) {
    EXPECT_EQ(request.Title, "フォルダの参照");
    EXPECT_EQ(request.Text, "フォルダを選択してください。");
    EXPECT_FALSE(request.ShowFiles);
  }
  // The second dialog starts in the folder chosen by the first.
  EXPECT_EQ(dialogs.folderRequests[1].Start, F("one"));

  // The browse dialog may return a file: b is opened and played, replacing the list.
  dialogs.folder = b;
  ASSERT_TRUE(Run("BrowseAction"));
  const OpenDialogs::FolderRequest& browse = dialogs.folderRequests.back();
  EXPECT_EQ(browse.Title, "ファイルの参照");
  EXPECT_EQ(browse.Text, "ファイルまたはフォルダを選択してください。");
  EXPECT_TRUE(browse.ShowFiles);
  EXPECT_EQ(browse.Start, F("one/a.mp3"));  // the file playing
  EXPECT_EQ(List().PlayFileName(), b);

  // An empty folder answer adds nothing.
  dialogs.folder.clear();
  ASSERT_TRUE(Run("AddDirectoryAction"));
  EXPECT_EQ(Texts(), QStringList{"/two/b.mp3"});
}

TEST_F(ListActionsTest, AddPositionAppendsTheLoadedTrackWhereItStands) {
  const QString clip = Clip("clip.mp3");
  // With no track loaded, the action adds nothing and still runs.
  ASSERT_TRUE(Run("AddPositionAction"));
  EXPECT_EQ(List().TrackCount(), 0);

  // The opened clip is entry 0; the player's selection from 1000 to 3000 becomes a second entry
  // for the same file with /s 1000 /e 3000, appended at index 1 and selected.
  ASSERT_TRUE(List().OpenTrackText(clip));
  session->Player().SetSelection(1000, 3000);
  ASSERT_TRUE(Run("AddPositionAction"));
  ASSERT_EQ(List().TrackCount(), 2);
  EXPECT_EQ(List().TrackText(1), clip + " /s 1000 /e 3000");
  EXPECT_EQ(selections.back(), "1-1");
}

// The first pass declines, so the xyz extension stays unknown; the second pass, with a different
// file, is asked again and agrees, which registers xyz as an audio type; "c.xyz" serves as a name
// never opened to test the extension itself.
TEST_F(ListActionsTest, AFileOfAnUnknownTypeThatPlayedOffersItsExtension) {
  const struct {
    bool yes;
    bool known;
  } answers[] = {{false, false}, {true, true}};
  for (const auto& answer : answers) {
    dialogs.questions.clear();
    dialogs.answerYes = answer.yes;
    ASSERT_TRUE(List().OpenTrackText(Clip(answer.yes ? "b.xyz" : "a.xyz")));
    // Asked once the opening is over.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    // The offer is asked only once pending events are processed, after the open has returned.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.questions, QStringList{"選択されたファイルは未登録の拡張子 (xyz) です。\r\n\r\n"
                                             "オーディオファイルとして再生可能ですが、この拡張子を登録しますか？"});
    EXPECT_EQ(session->Types().IsKnownType(u"c.xyz"), answer.known);
    EXPECT_EQ(FileTypes::HasExt(u"c.xyz", session->Types().List(FileKind::Audio)), answer.known);
  }
  // Known now: no question again.
  dialogs.questions.clear();
  // Once the extension is registered, opening another xyz file asks nothing.
  ASSERT_TRUE(List().OpenTrackText(Clip("c.xyz")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

// The file operations on the playing track and the list's files, over real
// files, with the desktop's trash in the test folder.
class FileActionsTest : public ListActionsTest {
 protected:
  void SetUp() override {
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.MakeFolder(QStringLiteral("share"))));
    ListActionsTest::SetUp();
  }
  void TearDown() override {
    ListActionsTest::TearDown();
    qputenv("XDG_DATA_HOME", savedDataHome_);
  }
  QStringList Trashed() const {
    return QDir(folder.File("share/Trash/files")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
  // Returns 0 when stat fails; comparing inodes before and after shows whether a file kept its
  // place or was replaced by a new one.
  static ino_t Inode(const QString& name) {
    struct stat info {};
    return ::stat(QFile::encodeName(name).constData(), &info) == 0 ? info.st_ino : 0;
  }

 private:
  QByteArray savedDataHome_;
};

// Deleting the playing entry moves playback to the entry after it, which then takes the removed
// entry's index, 1.
TEST_F(FileActionsTest, DeleteMovesPlaybackOnThenRemovesTheEntryThatWasPlaying) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3"), c = Clip("m/c.mp3");
  ASSERT_TRUE(List().OpenListAndPlay({a, b, c}));
  ASSERT_TRUE(List().PlayTrack(1));

  ASSERT_TRUE(Run("DeleteAction"));
  EXPECT_EQ(Texts(), QStringList({"/m/a.mp3", "/m/c.mp3"}));
  EXPECT_EQ(List().PlayIndex(), 1);
  EXPECT_EQ(List().PlayFileName(), c);
  // The file itself stays.
  EXPECT_TRUE(QFileInfo::exists(b));

  // The last entry: nothing follows in list mode, so the track closes.
  ASSERT_TRUE(Run("DeleteAction"));
  EXPECT_EQ(Texts(), QStringList({"/m/a.mp3"}));
  EXPECT_EQ(List().PlayIndex(), -1);
  EXPECT_FALSE(session->Player().IsMediaLoaded());
}

// The question names the playing file by its full path; declined, the file and both entries stay.
TEST_F(FileActionsTest, RecycleAsksWithTheFullPathThenTrashesTheFileAndItsEntry) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3");
  ASSERT_TRUE(List().OpenListAndPlay({a, b}));

  dialogs.answerYes = false;
  ASSERT_TRUE(Run("RecycleFileAction"));
  EXPECT_EQ(dialogs.questions, QStringList{"次の再生ファイルをごみ箱に移しますか？\r\n\r\n" + a});
  EXPECT_TRUE(QFileInfo::exists(a));
  EXPECT_EQ(List().TrackCount(), 2);

  // Accepted, the file goes to the trash, its entry goes, and playback moves on to b, now at index
  // 0.
  dialogs.answerYes = true;
  ASSERT_TRUE(Run("RecycleFileAction"));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_EQ(Trashed(), QStringList{"a.mp3"});
  EXPECT_EQ(Texts(), QStringList{"/m/b.mp3"});
  EXPECT_EQ(List().PlayIndex(), 0);
  EXPECT_EQ(List().PlayFileName(), b);
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The folder already holds an older a.mp3; answering No to the replace question leaves it as it
// was.
TEST_F(FileActionsTest, CopyPutsThePlayingFileInTheChosenFolderAndAsksBeforeReplacing) {
  const QString a = Clip("m/a.mp3");
  ASSERT_TRUE(List().OpenTrackText(a));
  dialogs.folder = folder.MakeFolder("out");
  folder.Write("out/a.mp3", "older");

  dialogs.replace = ReplaceAnswer::No;
  ASSERT_TRUE(Run("CopyFileAction"));
  ASSERT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_EQ(dialogs.folderRequests[0].Title, "フォルダの参照");
  EXPECT_EQ(dialogs.folderRequests[0].Text, "再生ファイルをコピーします。コピー先のフォルダを指定してください。");
  EXPECT_EQ(dialogs.replaceAsked, QStringList{folder.File("out/a.mp3") + " は既に存在します。\r\n\r\n置き換えますか？"});
  EXPECT_EQ(folder.Read("out/a.mp3"), "older");

  // Answering Yes overwrites the old copy with the playing file's content and leaves the source
  // untouched.
  dialogs.replace = ReplaceAnswer::Yes;
  ASSERT_TRUE(Run("CopyFileAction"));
  // The dialog opens where it was left.
  EXPECT_EQ(dialogs.folderRequests.back().Start, dialogs.folder);
  EXPECT_EQ(folder.Read("out/a.mp3"), "x");
  EXPECT_EQ(folder.Read("m/a.mp3"), "x");
}

// The destination is the file's own folder, so the action neither asks to replace nor reports an
// error, even with Yes scripted, and the only copy keeps its content.
TEST_F(FileActionsTest, CopyIntoTheFilesOwnFolderLeavesItWhole) {
  const QString a = folder.Write("m/a.mp3", "the only copy");
  backend.AddMedia(a, {50'000'000, 0.0, QSize(), 0});
  ASSERT_TRUE(List().OpenTrackText(a));
  dialogs.folder = folder.File("m");
  dialogs.replace = ReplaceAnswer::Yes;
  ASSERT_TRUE(Run("CopyFileAction"));
  EXPECT_EQ(folder.Read("m/a.mp3"), "the only copy");
  EXPECT_TRUE(dialogs.replaceAsked.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The sync folder holds a copy of b, a stray file, A.mp3, which differs from a.mp3 only in case
// and is treated as a different file, and a subfolder.
TEST_F(FileActionsTest, SyncKeepsTheCopyOfAnEntryWithOptionsAndDeletesOnlyWhatTheListLacks) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3");
  List().AddTracks({a, b});
  // b carries a caption and a position: matched by its file all the same.
  List().ReplaceTrack(1, b + " /n \"Bee\" /p 1000");
  dialogs.folder = folder.MakeFolder("sync");
  const QString keptCopy = folder.Write("sync/b.mp3", "x");
  const ino_t keptInode = Inode(keptCopy);
  folder.Write("sync/stray.txt", "?");
  folder.Write("sync/A.mp3", "other case, other file");
  folder.MakeFolder("sync/sub");

  dialogs.answerYes = true;
  dialogs.replace = ReplaceAnswer::No;
  ASSERT_TRUE(Run("SyncListAction"));
  ASSERT_EQ(dialogs.questions.size(), 1);
  // The delete question lists A.mp3 and stray.txt, two files in all; the subfolder is neither
  // listed nor deleted.
  EXPECT_EQ(dialogs.questions[0],
            "同期先フォルダのファイルを削除しますか？\r\n\r\n"
            "同期先フォルダにプレイリストと一致しないファイルがあります。\r\n"
            "[はい] を選択すると一致しないファイルを削除して、プレイリストと同じファイル構成にします。\r\n"
            "この操作によって削除されたファイルは取り戻すことはできません。\r\n\r\n"
            "削除するファイル: 2 個\r\nA.mp3\r\nstray.txt");
  // a.mp3 is copied in, the kept b.mp3 stays because the replace question is answered No, and the
  // subfolder remains.
  EXPECT_EQ(QDir(dialogs.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"a.mp3", "b.mp3", "sub"}));
  // The entry with options kept its copy: asked about, not deleted and copied again.
  EXPECT_EQ(Inode(keptCopy), keptInode);
  EXPECT_EQ(dialogs.replaceAsked, QStringList{keptCopy + " は既に存在します。\r\n\r\n置き換えますか？"});

  // Synchronised already: nothing to delete, nothing asked but the replace.
  dialogs.questions.clear();
  ASSERT_TRUE(Run("SyncListAction"));
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Declining the delete question keeps the stray file, but the list's file is still copied.
TEST_F(FileActionsTest, SyncAnsweredNoDeletesNothingButStillCopies) {
  List().AddTracks({Clip("m/a.mp3")});
  dialogs.folder = folder.MakeFolder("sync");
  folder.Write("sync/stray.txt", "?");
  dialogs.answerYes = false;
  ASSERT_TRUE(Run("SyncListAction"));
  EXPECT_EQ(QDir(dialogs.folder).entryList(QDir::Files), QStringList({"a.mp3", "stray.txt"}));

  // A cancelled folder dialog changes nothing.
  dialogs.folder.clear();
  dialogs.questions.clear();
  ASSERT_TRUE(Run("SyncListAction"));
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

// With no track loaded, nothing is shown; afterwards, the playing file's full path reaches the
// properties port.
TEST_F(FileActionsTest, PropertiesShowThePlayingFilesOwnWindow) {
  ASSERT_TRUE(Run("PropertyFileAction"));
  EXPECT_TRUE(propertiesShown.isEmpty());
  const QString a = Clip("m/a.mp3");
  ASSERT_TRUE(List().OpenTrackText(a));
  ASSERT_TRUE(Run("PropertyFileAction"));
  EXPECT_EQ(propertiesShown, QStringList{a});
}

// The last entry names a file that does not exist; the second carries a caption.
TEST_F(FileActionsTest, RecycleSelectedAsksWithFullPathsThenTheViewDeletesTheEntriesAndTheFilesGo) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3"), c = Clip("m/c.mp3");
  List().AddTracks({a, b + " /n \"Bee\"", c, folder.File("m/gone.mp3")});
  // The view's own delete of its selection, as the list view runs it.
  QList<int> deleted;
  // The handler replaces the catalogue's own, recording the selection it sees and deleting those
  // entries, so the test can see the recycle action hand the deletion to the view.
  session->Actions().SetHandler(u"ListBoxDeleteAction", [this, &deleted](QAction*) {
    deleted = selection.selected;
    List().DeleteTracks(selection.selected);
  });
  selection.selected = {1, 2, 3};

  dialogs.answerYes = false;
  ASSERT_TRUE(Run("ListBoxRecycleFileAction"));
  // Only what exists is named, by its whole path; the entry's options are not part of it.
  EXPECT_EQ(dialogs.questions, QStringList{"次の 2 個の選択ファイルをごみ箱に移しますか？\r\n\r\n" + b + "\r\n" + c});
  EXPECT_TRUE(deleted.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(b));

  // Accepted: the view's delete runs on the whole selection, the missing file's entry included,
  // while only b and c are trashed and a, which was not selected, stays.
  dialogs.answerYes = true;
  ASSERT_TRUE(Run("ListBoxRecycleFileAction"));
  EXPECT_EQ(deleted, QList<int>({1, 2, 3}));
  EXPECT_EQ(Texts(), QStringList{"/m/a.mp3"});
  EXPECT_EQ(Trashed(), QStringList({"b.mp3", "c.mp3"}));
  EXPECT_TRUE(QFileInfo::exists(a));
  EXPECT_TRUE(dialogs.errors.isEmpty());

  // Nothing selected that exists: nothing asked.
  dialogs.questions.clear();
  // An empty selection names no file, so nothing is asked.
  selection.selected = {};
  ASSERT_TRUE(Run("ListBoxRecycleFileAction"));
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Both selected files are copied by their file names, the /p option on b having no part in the
// name.
TEST_F(FileActionsTest, CopySelectedCopiesTheEntriesFilesAndPropertiesShowTheFirstSelected) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3");
  List().AddTracks({a, b + " /p 1000"});
  selection.selected = {0, 1};
  dialogs.folder = folder.MakeFolder("out");
  ASSERT_TRUE(Run("ListBoxCopyFileAction"));
  ASSERT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_EQ(dialogs.folderRequests[0].Text,
            "プレイリストの選択中のファイルをコピーします。コピー先のフォルダを指定してください。");
  EXPECT_EQ(QDir(dialogs.folder).entryList(QDir::Files), QStringList({"a.mp3", "b.mp3"}));

  // Properties show the first selected entry's file without its options.
  selection.selected = {1};
  ASSERT_TRUE(Run("ListBoxPropertyFileAction"));
  EXPECT_EQ(propertiesShown, QStringList{b});
}

// The list plays a, at index 0, and c is in no entry yet.
TEST_F(FileActionsTest, ChangeFileReplacesTheEntryAndReopensItOnlyWhenItWasPlaying) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3"), c = Clip("m/c.mp3");
  ASSERT_TRUE(List().OpenListAndPlay({a, b}));
  ASSERT_EQ(List().PlayIndex(), 0);

  // Another entry: replaced and selected, playback left alone.
  selection.selected = {1};
  dialogs.textAnswers = {{OpenDialogs::TextResult::Ok, c}};
  ASSERT_TRUE(Run("ListBoxChangeFileAction"));
  ASSERT_EQ(dialogs.textRequests.size(), 1u);
  EXPECT_EQ(dialogs.textRequests[0].Message, "ファイルパスまたはインターネットアドレスを入力してください。");
  EXPECT_EQ(dialogs.textRequests[0].Text, b);
  EXPECT_TRUE(dialogs.textRequests[0].BrowseEnabled);
  EXPECT_EQ(Texts(), QStringList({"/m/a.mp3", "/m/c.mp3"}));
  EXPECT_EQ(selection.selects.value(0), QList<int>{1});
  EXPECT_EQ(List().PlayFileName(), a);

  // The playing entry, through the file dialog: opened again from its new file.
  selection.selected = {0};
  dialogs.textAnswers = {{OpenDialogs::TextResult::Browse, {}}};
  dialogs.files = {b};
  ASSERT_TRUE(Run("ListBoxChangeFileAction"));
  EXPECT_EQ(Texts(), QStringList({"/m/b.mp3", "/m/c.mp3"}));
  EXPECT_EQ(List().PlayIndex(), 0);
  EXPECT_EQ(List().PlayFileName(), b);

  // Cancelled, or the same text: nothing changes.
  for (const OpenDialogs::TextAnswer& answer : {OpenDialogs::TextAnswer{OpenDialogs::TextResult::Cancel, c},
                                                OpenDialogs::TextAnswer{OpenDialogs::TextResult::Ok, b}}) {
    dialogs.textAnswers = {answer};
    ASSERT_TRUE(Run("ListBoxChangeFileAction"));
    EXPECT_EQ(Texts(), QStringList({"/m/b.mp3", "/m/c.mp3"}));
  }
}

// The entry has a position of 500 and no caption, so the dialog proposes the name the list shows
// for it.
TEST_F(FileActionsTest, ChangeCaptionShowsTheDerivedNameAndAnEmptyOneRemovesTheCaption) {
  const QString a = Clip("m/a.mp3");
  List().AddTracks({a + " /p 500"});
  selection.selected = {0};

  dialogs.textAnswers = {{OpenDialogs::TextResult::Ok, "Song"}};
  ASSERT_TRUE(Run("ListBoxChangeCaptionAction"));
  ASSERT_EQ(dialogs.textRequests.size(), 1u);
  EXPECT_EQ(dialogs.textRequests[0].Message, "名前を入力してください。");
  // The name the list shows for it, position included.
  EXPECT_EQ(dialogs.textRequests[0].Text, "a.mp3 [00:00]");
  EXPECT_FALSE(dialogs.textRequests[0].BrowseEnabled);
  // The caption is set and the position option is kept.
  TFileInfo info = DecodeTrack(List().TrackText(0));
  EXPECT_EQ(info.Caption, "Song");
  EXPECT_EQ(info.Position, 500);

  // With a caption set, the caption is proposed; an empty answer removes it and keeps the
  // position.
  dialogs.textAnswers = {{OpenDialogs::TextResult::Ok, ""}};
  ASSERT_TRUE(Run("ListBoxChangeCaptionAction"));
  EXPECT_EQ(dialogs.textRequests.back().Text, "Song");
  info = DecodeTrack(List().TrackText(0));
  EXPECT_TRUE(info.Caption.isEmpty());
  EXPECT_EQ(info.Position, 500);
}

// a has a caption and b, which is playing, has a position; all three entries are selected.
TEST_F(FileActionsTest, ClearInfoStripsTheSelectedEntriesKeepsTheSelectionAndReopensTheCurrentOne) {
  const QString a = Clip("m/a.mp3"), b = Clip("m/b.mp3"), c = Clip("m/c.mp3");
  ASSERT_TRUE(List().OpenListAndPlay({a + " /n \"Aye\"", b + " /p 2000", c}));
  ASSERT_TRUE(List().PlayTrack(1));
  selection.selected = {0, 1, 2};
  ASSERT_TRUE(Run("ListBoxClearInfoAction"));
  EXPECT_EQ(Texts(), QStringList({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"}));
  // The selection is set again once, with the same indexes, and b, the current entry, is reopened
  // from its stripped text at the same index.
  EXPECT_EQ(selection.selects, (QList<QList<int>>{{0, 1, 2}}));
  EXPECT_EQ(List().PlayIndex(), 1);
  EXPECT_EQ(List().PlayFileName(), b);
  EXPECT_TRUE(session->Player().IsMediaLoaded());

  // Nothing to strip: nothing happens.
  ASSERT_TRUE(Run("ListBoxClearInfoAction"));
  EXPECT_EQ(selection.selects.size(), 1);
}

// StripOptions takes the indexes and a function giving each entry's text, and returns only the
// entries whose text changed: the quoted path with a caption becomes "/b c.mp3" and the address
// loses /p; "/a.mp3" and "/d e.mp3", which have no options, are left out.
TEST(StripOptionsTest, OnlyEntriesWithOptionsChange) {
  const QStringList texts = {"/a.mp3", "\"/b c.mp3\" /n \"B\"", "http://x/y /p 10", "/d e.mp3"};
  const auto changed = StripOptions({0, 1, 2, 3}, [&texts](int i) { return texts[i]; });
  EXPECT_EQ(changed, QList<StrippedEntry>({{1, "/b c.mp3"}, {2, "http://x/y"}}));
}

}  // namespace
}  // namespace lorvo
