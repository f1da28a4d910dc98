/*
 * Tests Session end to end, with a fake back end and one temporary folder as program, data and
 * working folder. Make fills a StartupState and calls Create; FirstPaint opens the arguments or
 * the previous list, and Close saves settings and the list. The tests cover defaults without a
 * settings file, values read from one and restoring the last list. They also cover the question
 * after a run that never closed and a registration run that leaves files as they were.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <QDir>

#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "engine/renderer_table.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/skip_messages.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "settings/general_settings.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// One object serves as both SessionUi and SkipMessages. It records warnings and failed-exit
// questions and answers with clearHistory; every other call does nothing.
class QuietUi : public SessionUi, public SkipMessages {
 public:
  void ShowWarning(const QString& text) override { warnings << text; }
  bool AskAfterFailedExit() override {
    ++failedExitQuestions;
    return clearHistory;
  }
  bool ForceForeground() override { return true; }
  void ShowStatus(const QString&) override {}
  void AskForAddress() override {}
  void Quit() override {}
  void ShowTimeSkip(int32_t, int32_t) override {}
  void ShowFrameSkip(int, int32_t) override {}
  void ShowAutoSeekTime(const QString&, int32_t, int, int32_t) override {}
  void ShowAutoSeekFrames(const QString&, int, int32_t) override {}
  void ShowSeekToStart() override {}
  void ShowThumbPosition(int32_t) override {}
  void RefreshStateDisplay() override {}

  QStringList warnings;
  int failedExitQuestions = 0;
  bool clearHistory = false;
};

class SessionTest : public ::testing::Test {
 protected:
  std::unique_ptr<Session> Make(const QStringList& arguments, bool registration = false) {
    StartupState startup;
    startup.ProgramFolder = folder.Path();
    startup.DataFolder = folder.Path();
    startup.WorkingFolder = folder.Path();
    startup.Arguments = arguments;
    startup.RegistrationRun = registration;
    // ui is passed twice, once for each interface it implements.
    auto session = std::make_unique<Session>(startup, backend, ui, ui);
    // Create runs before any accessor the tests use.
    session->Create();
    return session;
  }

  test::TempFolder folder;
  // Declared after folder, so the folder exists when this initialiser writes the clip.
  QString clip = folder.Write("media/clip.avi", "x");
  FakeBackend backend;
  QuietUi ui;
};

TEST_F(SessionTest, FeaturesStartFromTheDefaultsWithoutASettingsFile) {
  auto session = Make({});
  // The engine's own defaults are Windows-era; the settings' defaults apply.
  EXPECT_EQ(session->Graph().VideoRenderer(), session->General().VideoRenderer);
  EXPECT_EQ(session->Graph().RenderingMode(), 1);
  EXPECT_EQ(session->List().Settings().ResumeMode, 2);
}

TEST_F(SessionTest, ValuesFromTheFileReachTheFeatures) {
  // The INI is read from the data folder; Item0 under [FileExt] adds ".xyz" to the media
  // extensions.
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
    // FirstPaint(true) is where the argument's file is opened into the list.
    session->FirstPaint(true);
    ASSERT_EQ(session->List().TrackCount(), 1);
    // Close writes Playlist.m3u and ExitSuccess=1 into the settings file.
    session->Close();
  }
  EXPECT_TRUE(folder.Read("Playlist.m3u").contains("clip.avi"));
  EXPECT_TRUE(folder.Read("LorvoPlayer.ini").contains("ExitSuccess=1"));

  auto restarted = Make({});
  restarted->FirstPaint(true);
  ASSERT_EQ(restarted->List().TrackCount(), 1);
  EXPECT_EQ(restarted->List().TrackText(0), clip);
  EXPECT_EQ(restarted->List().ListFileName(), clip);
  restarted->Close();

  // "/New" starts with an empty list instead of restoring the previous one.
  auto fresh = Make({QStringLiteral("/New")});
  fresh->FirstPaint(true);
  EXPECT_EQ(fresh->List().TrackCount(), 0);
}

TEST_F(SessionTest, AFailedLastRunAsksAndRestoresNothing) {
  {
    auto session = Make({QStringLiteral("media/clip.avi")});
    session->FirstPaint(true);
    session->Close();
  }
  {
    auto crashed = Make({});
    // Destroying the session without Close leaves the run marked as unfinished.
    crashed->FirstPaint(true);  // marks the run; it never closes
  }
  // The next start asks once; answering yes clears the history, so nothing is restored.
  ui.clearHistory = true;
  auto next = Make({});
  next->FirstPaint(true);
  EXPECT_EQ(ui.failedExitQuestions, 1);
  EXPECT_EQ(next->List().TrackCount(), 0);
}

TEST_F(SessionTest, ARegistrationRunSavesNothingAtClose) {
  const QByteArray settings = "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[ShortCut]\r\nPlayAction=0\r\n";
  folder.Write("LorvoPlayer.ini", settings);
  // A registration run leaves the settings file byte for byte as it was and writes no list file.
  auto run = Make({QStringLiteral("/Reg"), QStringLiteral("NoOpenMenu")}, true);
  run->RunRegistration();
  run->Close();
  EXPECT_EQ(folder.Read("LorvoPlayer.ini"), settings);
  EXPECT_FALSE(QFile::exists(folder.File("Playlist.m3u")));
}

}  // namespace
}  // namespace lorvo
