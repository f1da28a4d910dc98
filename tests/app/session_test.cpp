/*
 * Each test builds a full Session in one temporary folder, which serves as program, data and
 * working folder. It then drives the session through the calls a run makes: Create,
 * FirstPaint(true), actions, and Close, which writes LorvoPlayer.ini and Playlist.m3u back into
 * that folder. Each new Session reads what the previous one wrote, so several tests run two or
 * three sessions in a row. They check what survives a restart, what a run without Close leaves
 * behind, and how bindings read from the file are written back. QuietSessionUi fills both
 * interface roles and records the questions and messages the session sends.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/text_codec.h"
#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "engine/renderer_table.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "playback/skip_messages.h"
#include "playlist/history/favorite_list.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "settings/general_settings.h"
#include "settings/ini_file.h"
#include "support/quiet_session_ui.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using QuietUi = test::QuietSessionUi;

class SessionTest : public ::testing::Test {
 protected:
  // Points every folder at the temporary folder, so relative arguments such as "media/clip.avi"
  // and the settings file both resolve there, then calls Create before returning; tests therefore
  // start with a created session that has not yet been painted.
  std::unique_ptr<Session> Make(const QStringList& arguments, bool registration = false) {
    StartupState startup;
    startup.ProgramFolder = folder.Path();
    startup.DataFolder = folder.Path();
    startup.WorkingFolder = folder.Path();
    startup.Arguments = arguments;
    startup.RegistrationRun = registration;
    // The same QuietUi fills both interface arguments, so its counters and message list gather
    // everything either role receives.
    auto session = std::make_unique<Session>(startup, backend, ui, ui);
    session->Create();
    return session;
  }

  test::TempFolder folder;
  // Members are initialised in declaration order, so folder exists before clip is written into it;
  // Write returns the full path, which later tests compare with track texts.
  QString clip = folder.Write("media/clip.avi", "x");
  FakeBackend backend;
  QuietUi ui;
};

TEST_F(SessionTest, FeaturesStartFromTheDefaultsWithoutASettingsFile) {
  auto session = Make({});
  // The engine's own defaults are Windows-era; the settings' defaults apply.
  EXPECT_EQ(session->Graph().VideoRenderer(), session->General().VideoRenderer);
  // With no settings file these values come from the settings' defaults: rendering mode 1 and
  // resume mode 2.
  EXPECT_EQ(session->Graph().RenderingMode(), 1);
  EXPECT_EQ(session->List().Settings().ResumeMode, 2);
}

TEST_F(SessionTest, ValuesFromTheFileReachTheFeatures) {
  // Item0 of FileExt adds ".xyz" to the media types, which IsMediaFile confirms below.
  folder.Write("LorvoPlayer.ini",
               "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nResumeMode=3\r\nImageDuration=5000\r\n"
               "Volume=4000\r\n\r\n[FileExt]\r\nItem0=\".avi,.xyz\"\r\n");
  auto session = Make({});
  EXPECT_EQ(session->List().Settings().ResumeMode, 3);
  EXPECT_EQ(session->Player().Settings().ImageDuration, 5000);
  EXPECT_EQ(session->Graph().Volume(), 4000);
  EXPECT_TRUE(session->Types().IsMediaFile(QStringLiteral("a.xyz")));
}

TEST_F(SessionTest, TheListOfTheLastRunComesBackUnlessFilesAreGiven) {
  {
    auto session = Make({QStringLiteral("media/clip.avi")});
    // The list is filled on the first paint, so the track count is only checked after it.
    session->FirstPaint(true);
    ASSERT_EQ(session->List().TrackCount(), 1);
    // Close writes the playlist and marks the run as ended cleanly with ExitSuccess=1, both
    // checked just below.
    session->Close();
  }
  EXPECT_TRUE(folder.Read("Playlist.m3u").contains("clip.avi"));
  EXPECT_TRUE(folder.Read("LorvoPlayer.ini").contains("ExitSuccess=1"));

  // With no arguments the saved Playlist.m3u is read back, and the list file name becomes the
  // clip's path.
  auto restarted = Make({});
  restarted->FirstPaint(true);
  ASSERT_EQ(restarted->List().TrackCount(), 1);
  EXPECT_EQ(restarted->List().TrackText(0), clip);
  EXPECT_EQ(restarted->List().ListFileName(), clip);
  restarted->Close();

  // The "/New" switch starts with an empty list even though a saved one exists.
  auto fresh = Make({QStringLiteral("/New")});
  fresh->FirstPaint(true);
  EXPECT_EQ(fresh->List().TrackCount(), 0);
}

// The play state comes from the history; the list is a setting of its own.
TEST_F(SessionTest, ThePlayStateComesBackWithOrWithoutTheList) {
  // restoreList and restoreState are written into the settings before Close; tracks and open are
  // what the restarted session must show. Example: state alone gives 1 track, because reopening
  // the clip that played brings back its folder media/, which holds only that file.
  struct Case {
    bool restoreList;
    bool restoreState;
    int tracks;
    bool open;
  };
  // The last run's list holds two files of two folders; the history reopens
  // the one that played (with the rest of its folder: media/ holds one).
  const Case cases[] = {{true, true, 2, true}, {false, true, 1, true}, {true, false, 2, false}};
  const QString other = folder.Write("elsewhere/other.avi", "x");
  FakeMedia media;
  media.duration = 50'000'000;  // 5 s
  media.videoSize = QSize(320, 240);
  // Both files are known to the backend, so the player can open them and IsMediaOpen holds after
  // the first paint.
  backend.AddMedia(clip, media);
  backend.AddMedia(other, media);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RestorePlayList=" << c.restoreList << " RestorePlayState=" << c.restoreState);
    // Each case starts without a settings file, so the flags of the previous case are not read
    // back.
    QFile::remove(folder.File("LorvoPlayer.ini"));
    {
      auto session = Make({QStringLiteral("media/clip.avi"), QStringLiteral("elsewhere/other.avi")});
      session->FirstPaint(true);
      ASSERT_TRUE(IsMediaOpen(session->Player().State()));
      ASSERT_EQ(session->List().PlayFileName(), clip);
      // Set on the live session after start-up, so Close saves them and the restarted session
      // obeys them.
      session->General().RestorePlayList = c.restoreList;
      session->General().RestorePlayState = c.restoreState;
      session->Close();
    }
    auto restarted = Make({});
    restarted->FirstPaint(true);
    EXPECT_EQ(restarted->List().TrackCount(), c.tracks);
    EXPECT_EQ(IsMediaOpen(restarted->Player().State()), c.open);
    if (c.open) EXPECT_EQ(restarted->List().PlayFileName(), clip);
    restarted->Close();
  }
}

TEST_F(SessionTest, AFailedLastRunAsksAndRestoresNothing) {
  {
    auto session = Make({QStringLiteral("media/clip.avi")});
    session->FirstPaint(true);
    session->Close();
  }
  {
    // This session is destroyed without Close, so the next run finds no clean-exit mark from it.
    auto crashed = Make({});
    crashed->FirstPaint(true);  // marks the run; it never closes
  }
  // This is the answer the quiet interface gives to the failed-exit question; the next run must
  // ask exactly once and restore no list.
  ui.clearHistory = true;
  auto next = Make({});
  next->FirstPaint(true);
  EXPECT_EQ(ui.failedExitQuestions, 1);
  EXPECT_EQ(next->List().TrackCount(), 0);
}

TEST_F(SessionTest, ARegistrationRunSavesNothingAtClose) {
  const QByteArray settings = "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[ShortCut]\r\nPlayAction=0\r\n";
  folder.Write("LorvoPlayer.ini", settings);
  // RunRegistration followed by Close must leave the file byte for byte as written and must create
  // no playlist.
  auto run = Make({QStringLiteral("/Reg"), QStringLiteral("NoOpenMenu")}, true);
  run->RunRegistration();
  run->Close();
  EXPECT_EQ(folder.Read("LorvoPlayer.ini"), settings);
  EXPECT_FALSE(QFile::exists(folder.File("Playlist.m3u")));
}

// The settings file after one run that read it (or found none) and closed.
IniFile AfterOneRun(std::unique_ptr<Session> session, const QString& settingsFile) {
  // Paints and closes so the session writes its settings, then loads the written file; the session
  // is destroyed when this function returns.
  session->FirstPaint(true);
  session->Close();
  IniFile saved;
  EXPECT_EQ(saved.Load(settingsFile), IniFile::LoadResult::Loaded);
  return saved;
}

// Builds key=value lines in the order KeyNames gives, so comparisons check order as well as
// content; a missing value counts as empty.
QStringList SectionLines(const IniFile& ini, const QString& section) {
  QStringList lines;
  for (const QString& key : ini.KeyNames(section)) lines << key + QLatin1Char('=') + ini.Value(section, key).value_or(QString());
  return lines;
}

TEST_F(SessionTest, BindingsWithoutAFeatureYetComeBackAsTheyWereRead) {
  const QString settings = QStringLiteral(
      "[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=1\r\n\r\n"
      "[Button]\r\nCount=4\r\nItem0Action=\"stopaction\"\r\nItem1Action=\"NoSuchAction\"\r\nItem2Action=\"\"\r\n"
      "Item3Action=\"PlayOrPauseAction\"\r\n\r\n"
      "[Skin]\r\nSkinDirectory=\"青\"\r\n\r\n"
      "[Mouse]\r\nCount=2\r\nItem0Gesture=\"L\"\r\nItem0Action=\"NoSuchAction\"\r\nItem1Gesture=\"R↑\"\r\n"
      "Item1Action=\"StopAction\"\r\n\r\n"
      "[ShortCut]\r\nPlayAction=32\r\nNoSuchAction=33\r\n\r\n"
      "[NotifyIcon]\r\nItem0=\"NoSuchAction\"\r\nItem1=\"PlayAction\"\r\n\r\n"
      "[Tool]\r\nCount=2\r\nItem0FileName=\"$IMGDIR\"\r\nItem1Caption=\"編集(&E)\"\r\nItem1FileName=\"gimp\"\r\n"
      "Item1Parameters=\"\"\"$FILE\"\"\"\r\nItem1Directory=\"/tmp\"\r\nItem1ShowCmd=7\r\nItem1Option=2\r\n");
  // The text is stored in code page 932, so the reader must decode it; the dereference expects
  // every character to be encodable.
  folder.Write("LorvoPlayer.ini", *EncodeCp932(settings));
  const IniFile saved = AfterOneRun(Make({}), folder.File(QStringLiteral("LorvoPlayer.ini")));

  // A button naming no action becomes a separator; names take the catalogue's spelling.
  EXPECT_EQ(SectionLines(saved, QStringLiteral("Button")),
            QStringList({"Count=4", "Item0Action=\"StopAction\"", "Item1Action=\"\"", "Item2Action=\"\"",
                         "Item3Action=\"PlayOrPauseAction\""}));
  EXPECT_EQ(SectionLines(saved, QStringLiteral("Skin")), QStringList{QStringLiteral("SkinDirectory=\"青\"")});
  // A gesture naming no action stays, without one.
  EXPECT_EQ(SectionLines(saved, QStringLiteral("Mouse")),
            QStringList({"Count=2", "Item0Gesture=\"L\"", "Item0Action=\"\"", QStringLiteral("Item1Gesture=\"R↑\""),
                         "Item1Action=\"StopAction\""}));
  // A shortcut of no action is dropped; every action missing has none.
  EXPECT_EQ(SectionLines(saved, QStringLiteral("ShortCut")), QStringList{QStringLiteral("PlayAction=32")});
  // Always twelve tray events; missing and unknown ones are none.
  QStringList tray{QStringLiteral("Item0=\"\""), QStringLiteral("Item1=\"PlayAction\"")};
  // Items 2 to 11 are expected empty, making twelve with the two that were read.
  for (int i = 2; i < 12; ++i) tray << QStringLiteral("Item%1=\"\"").arg(i);
  EXPECT_EQ(SectionLines(saved, QStringLiteral("NotifyIcon")), tray);
  // A tool without a caption is named after its place.
  EXPECT_EQ(SectionLines(saved, QStringLiteral("Tool")),
            QStringList({"Count=2", "Item0Caption=\"Tool0\"", "Item0FileName=\"$IMGDIR\"", "Item0Parameters=\"\"",
                         "Item0Directory=\"\"", "Item0ShowCmd=11", "Item0Option=0", QStringLiteral("Item1Caption=\"編集(&E)\""),
                         "Item1FileName=\"gimp\"", "Item1Parameters=\"\"\"$FILE\"\"\"", "Item1Directory=\"/tmp\"",
                         "Item1ShowCmd=7", "Item1Option=2"}));

  // A second run reads what the first wrote and writes the same again.
  const IniFile again = AfterOneRun(Make({}), folder.File(QStringLiteral("LorvoPlayer.ini")));
  // The round trip must be stable: a file written by one run is read and written unchanged by the
  // next.
  for (const char* section : {"Button", "Skin", "Mouse", "ShortCut", "NotifyIcon", "Tool"})
    EXPECT_EQ(SectionLines(again, QLatin1String(section)), SectionLines(saved, QLatin1String(section))) << section;
}

TEST_F(SessionTest, WithoutTheirSectionsTheBindingsAreWrittenAsTheFactoryFileHasThem) {
  IniFile factory;
  // The factory file in the data folder is the reference for a run that starts with no settings
  // file.
  ASSERT_EQ(factory.Load(QStringLiteral(LORVO_DATA_FOLDER "Preferences/Default.ini")), IniFile::LoadResult::Loaded);
  const IniFile saved = AfterOneRun(Make({}), folder.File(QStringLiteral("LorvoPlayer.ini")));
  for (const char* section : {"Button", "Mouse", "ShortCut", "NotifyIcon", "Tool"}) {
    // Checked non-empty first, so two empty sections cannot pass the comparison below.
    EXPECT_FALSE(SectionLines(saved, QLatin1String(section)).isEmpty()) << section;
    EXPECT_EQ(SectionLines(saved, QLatin1String(section)), SectionLines(factory, QLatin1String(section))) << section;
  }
  // No skin chosen.
  EXPECT_EQ(SectionLines(saved, QStringLiteral("Skin")), QStringList{QStringLiteral("SkinDirectory=\"\"")});
}

TEST_F(SessionTest, ModesSortsAndFavoritesTellTheUser) {
  auto session = Make({});
  session->FirstPaint(true);
  ActionCatalogue& actions = session->Actions();
  const struct {
    const char* action;
    const char* message;  // nothing: no change, no message
  } cases[] = {
      {"PlayModeRandomAction", "ランダム再生"},
      {"PlayModeRandomAction", "リスト連続再生"},  // chosen again after start-up
      {"SortFileNameAction", "並べ替え: 名前 (昇順)"},
      {"SortDownAction", "降順に並べ替え"},
      {"SortDownAction", nullptr},
      {"SortReverseAction", "昇順に並べ替え"},
      {"SortFileSizeAction", "並べ替え: サイズ (昇順)"},
      {"SortShuffleAction", "並べ替え: シャッフル"},
      {"SortDownAction", nullptr},  // shuffle has no direction: the list is only reversed
      {"SelRepeatAction", "選択リピート解除"},
      {"ResetRateAction", "開くとき速度を元に戻す"},
      {"ResetSoundAction", "音声を元に戻す"},
      {"ResetSoundAction", "音声を維持"},
  };
  // Messages are cleared before each action, so each row checks only what that action sent;
  // Execute must also report the action as known.
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_TRUE(actions.Execute(QLatin1String(c.action))) << c.action;
    EXPECT_EQ(ui.messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.action;
  }
  // The toggles changed the player's settings and their checks.
  EXPECT_FALSE(session->Player().Settings().SelectRepeat);
  EXPECT_FALSE(actions.Find(u"SelRepeatAction")->isChecked());
  EXPECT_TRUE(session->Player().Settings().ResetRate);
  EXPECT_TRUE(actions.Find(u"ResetRateAction")->isChecked());
  EXPECT_FALSE(session->Player().Settings().ResetSound);

  ui.messages.clear();
  // The message is the tooltip of the mode switched to; from the mode the rows above left, the
  // next one is PlayModeListExitAction.
  EXPECT_TRUE(actions.Execute(u"PlayModeChangeAction"));
  EXPECT_EQ(ui.messages, QStringList{actions.Find(u"PlayModeListExitAction")->toolTip()});

  ui.messages.clear();
  // A change to the favourites also reaches the user as a message.
  session->Favorites().AddFavorite(clip);
  EXPECT_EQ(ui.messages, QStringList{"お気に入り変更"});
}

// PlayMode=0 and SortMode=0 are read from the file; the checks are already set after Create, with
// no first paint.
TEST_F(SessionTest, ModeChecksMarkOnlyTheModesOwnActions) {
  // Sort mode 0 ("none") once checked every other checkable action as well.
  folder.Write("LorvoPlayer.ini", "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nPlayMode=0\r\nSortMode=0\r\n");
  auto session = Make({});
  const ActionCatalogue& actions = session->Actions();
  // Checked actions are collected in catalogue order, so the expected list fixes their order too.
  QStringList checked;
  for (int i = 0; i < actions.Count(); ++i)
    if (actions.At(i)->isChecked()) checked << actions.At(i)->objectName();
  // Beside the modes, speed and sound mark the values the engine starts with,
  // and neutral colour without a preset marks the colour selection's default.
  EXPECT_EQ(checked, QStringList({"PlayModeTrackAction", "SelRepeatAction", "Rate100Action", "ColorDefaultAction",
                                  "MuteDisableAction", "Volume100Action", "BalanceCenterAction", "SortNoneAction"}));
}

}  // namespace
}  // namespace lorvo
