/*
 * Tests Player over a scripted backend, with a real play list opening entries and recording
 * doubles for the history and track-end steps. The fixture records every state change, the on/off
 * of each action family, unknown types and shown errors, so each test can check the sequence one
 * call produced. Opening goes through the list, the player builds the graph through the backend,
 * and track ends, next-track and reopen requests come back out through TrackEnd and PlayerHistory.
 * AddressTest adds entries whose preroll finishes only when the test calls FinishPreroll.
 */
#include "playback/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <functional>

#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "playback/player_history.h"
#include "playback/track_end.h"
#include "playlist/file_types.h"
#include "playlist/play_list_fixture.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

using ::testing::ElementsAre;

// Logs each recording and each track left as its file name, selection start and end, position and
// state number; IsEmpty answers from `empty`.
class RecordingHistory : public PlayerHistory {
 public:
  void RecordPlay(const TFileInfo& record) override { log << "record " + record.FileName; }
  void StoreLeftTrack(const QString& text, int32_t selStart, int32_t selEnd, int32_t position,
                      uint8_t state) override {
    log << QStringLiteral("left %1 s%2 e%3 p%4 c%5").arg(QFileInfo(text).fileName()).arg(selStart).arg(selEnd)
               .arg(position).arg(state);
  }
  bool IsEmpty() const override { return empty; }
  bool ReopenCurrent() override {
    log << "reopen";
    return true;
  }
  QStringList log;
  bool empty = true;
};

// Each end-of-track step is logged and reported as handled.
class RecordingEnd : public TrackEnd {
 public:
  bool EndOfTrack() override {
    log << "end";
    return true;
  }
  void PlayNext() override { log << "next"; }
  void PlayFirst() override { log << "first"; }
  void AskForAddress() override { log << "address"; }
  QStringList log;
};

// Engine time in 100 ns units: 10 * kSecond is the 10000 ms PlayLength seen below.
constexpr EngineTime kSecond = 10000000;

class PlayerTest : public ::testing::Test {
 protected:
  // Four media: a 10 s video, a 3 s song, a still picture with duration -1, and a 2 s video whose
  // extension is no known type.
  PlayerTest() {
    graph.SetFileName(QString());
    backend.AddMedia(video, {10 * kSecond, 0.04, QSize(320, 240)});
    backend.AddMedia(song, {3 * kSecond, 0.0, QSize()});
    backend.AddMedia(picture, {-1, 0.0, QSize(64, 48)});
    backend.AddMedia(oddVideo, {2 * kSecond, 0.04, QSize(320, 240)});
    QObject::connect(&player, &Player::StateChanged, [this](uint8_t s, uint8_t) { states << s; });
    QObject::connect(&player, &Player::ActionsEnabled, [this](PlayerActions family, bool on) {
      enabled[static_cast<int>(family)] = on;
    });
    QObject::connect(&player, &Player::UnknownTypePlayed, [this](const QString& name, MediaKind) { unknown << name; });
    QObject::connect(&player, &Player::ErrorShown, [this](int32_t result) { errors << result; });
  }

  // A family never signalled reads as off, the QHash default.
  bool Enabled(PlayerActions family) const { return enabled.value(static_cast<int>(family)); }
  // Counts backend calls whose text contains "Render", i.e. how often a graph was built.
  int Renders() const { return static_cast<int>(backend.Calls().filter(QStringLiteral("Render")).size()); }
  // Spins the event loop so timers such as the image duration get to fire.
  void Wait(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Opens `text` as the only entry of the list.
  bool Play(const QString& text) {
    list.ClearList();
    list.AddTracks({text});
    return list.PlayTrack(0);
  }

  test::TempFolder folder;
  QString video = folder.Write("clip.avi", "x");
  QString song = folder.Write("song.mp3", "x");
  QString picture = folder.Write("photo.jpg", "x");
  QString oddVideo = folder.Write("clip.xyz", "x");
  FakeBackend backend;
  TFilterGraph graph{backend};
  test::FakeSources sources;
  test::FakeHistory listHistory;
  test::FakeRandom random;
  test::FakeMessages messages;
  FileTypes types;
  RecordingHistory history;
  RecordingEnd trackEnd;
  PlayList list{sources, player, listHistory, random, messages};
  Player player{graph, list, types, history, trackEnd};
  QList<uint8_t> states;
  QHash<int, bool> enabled;
  QStringList unknown;
  QList<int32_t> errors;
};

// Opening a video goes opening, ready, playing, records the play once, and enables pause and
// position but not play.
TEST_F(PlayerTest, PlainEntryOpensAndPlays) {
  ASSERT_TRUE(Play(video));
  EXPECT_THAT(states, ElementsAre(psOpening, psReady, psPlaying));
  EXPECT_EQ(player.PlayLength(), 10000);
  EXPECT_EQ(player.Kind(), mkVideo);
  EXPECT_EQ(list.TrackDuration(0), 10000);
  EXPECT_THAT(history.log, ElementsAre("record " + video));
  EXPECT_TRUE(Enabled(PlayerActions::Position));
  EXPECT_TRUE(Enabled(PlayerActions::Image));
  EXPECT_FALSE(Enabled(PlayerActions::Play));
  EXPECT_TRUE(Enabled(PlayerActions::Pause));
  EXPECT_TRUE(unknown.isEmpty());
}

// Opening the same file again adds no second Render; the log's first line is the record, so
// value(1) is the track left, paused at 4000 with no selection.
TEST_F(PlayerTest, SameMediaIsNotBuiltAgainAndLeavingStoresTheHistory) {
  ASSERT_TRUE(Play(video));
  player.SeekTo(4000);
  player.Pause();
  states.clear();
  ASSERT_TRUE(list.PlayTrack(0));
  EXPECT_EQ(Renders(), 1);
  EXPECT_THAT(states, ElementsAre(psIdle, psOpening, psReady, psPlaying));
  // Leaving the paused track remembered where and how it was left.
  EXPECT_EQ(history.log.value(1), QStringLiteral("left clip.avi s0 e0 p4000 c5"));
}

// A failed open marks the entry with duration -1 and leaves Play and Selection off.
TEST_F(PlayerTest, RenderFailureIsAnErrorAndMarksTheEntry) {
  const QString missing = folder.File("missing.avi");
  EXPECT_FALSE(Play(missing));
  EXPECT_EQ(player.State(), psError);
  EXPECT_EQ(list.TrackDuration(0), -1);
  EXPECT_LT(graph.LastResult(), 0);
  // Its text is the error state's; nothing failed while playing.
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_FALSE(Enabled(PlayerActions::Play));
  EXPECT_FALSE(Enabled(PlayerActions::Selection));
}

// The entry text carries position 5000, selection 1000–8000 and paused; ForcePlay overrides the
// saved state with playing.
TEST_F(PlayerTest, SavedStateIsAppliedOnce) {
  struct Case {
    bool forcePlay;
    uint8_t state;
  };
  for (const Case c : {Case{false, psPaused}, Case{true, psPlaying}}) {
    list.Settings().ForcePlay = c.forcePlay;
    TFileInfo info;
    info.FileName = video;
    info.Position = 5000;
    info.SelStart = 1000;
    info.SelEnd = 8000;
    info.PlayState = psPaused;
    ASSERT_TRUE(Play(EncodeTrack(info)));
    EXPECT_EQ(player.State(), c.state) << c.forcePlay;
    EXPECT_NEAR(player.Position(), 5000, 200);
    EXPECT_EQ(player.SelStart(), 1000);
    EXPECT_EQ(player.SelEnd(), 8000);
    player.CloseCurrent();
  }
}

// A still image has length 0 and never ends by itself; ImageDuration 300 gives it a 300 ms length,
// ended by the first RefreshTick after 400 ms.
TEST_F(PlayerTest, StillImagesEndOnlyWithAnImageDuration) {
  ASSERT_TRUE(Play(picture));
  EXPECT_EQ(player.Kind(), mkImage);
  EXPECT_EQ(player.PlayLength(), 0);
  player.RefreshTick();
  EXPECT_FALSE(player.EndOfTrack(false));  // no length: never ends by itself
  EXPECT_TRUE(trackEnd.log.isEmpty());

  player.Settings().ImageDuration = 300;
  ASSERT_TRUE(Play(picture));
  EXPECT_EQ(player.PlayLength(), 300);
  player.RefreshTick();
  EXPECT_TRUE(trackEnd.log.isEmpty());
  Wait(400);
  player.RefreshTick();
  EXPECT_THAT(trackEnd.log, ::testing::Contains("end"));
}

// Only the odd extension raises UnknownTypePlayed; the song turns image actions off.
TEST_F(PlayerTest, UnknownTypesAreOfferedAndAudioHasNoImageActions) {
  ASSERT_TRUE(Play(oddVideo));
  EXPECT_EQ(player.Kind(), mkVideo);  // a video with an unknown extension is still a video
  EXPECT_THAT(unknown, ElementsAre(oddVideo));
  ASSERT_TRUE(Play(song));
  EXPECT_EQ(player.Kind(), mkAudio);
  EXPECT_FALSE(Enabled(PlayerActions::Image));
}

// With repeat on, a seek to 2500 past the 2000 end returns to 1000 and end-of-track is refused;
// with repeat off the same seek ends the track, and 200 before the selection jumps to 1000.
TEST_F(PlayerTest, SelectionLoopsOrEnds) {
  ASSERT_TRUE(Play(video));
  player.SetSelection(1000, 2000);
  player.SeekTo(2500);
  player.RefreshTick();
  EXPECT_NEAR(player.Position(), 1000, 200);  // repeated: back to the start
  EXPECT_FALSE(player.EndOfTrack(false));     // the completion is ignored while it loops
  EXPECT_TRUE(trackEnd.log.isEmpty());

  player.Settings().SelectRepeat = false;
  player.SeekTo(2500);
  player.RefreshTick();
  EXPECT_THAT(trackEnd.log, ElementsAre("end"));

  player.SeekTo(200);  // before the selection: to its start
  player.RefreshTick();
  EXPECT_NEAR(player.Position(), 1000, 200);
}

// End-of-track is refused with nothing open or while the seek bar is dragged, unless forced.
TEST_F(PlayerTest, EndOfTrackGate) {
  EXPECT_FALSE(player.EndOfTrack(false));  // nothing open
  ASSERT_TRUE(Play(video));
  player.SetSeekBarDragging(true);
  EXPECT_FALSE(player.EndOfTrack(false));
  EXPECT_TRUE(player.EndOfTrack(true));  // forced calls always pass
  player.SetSeekBarDragging(false);
  EXPECT_TRUE(player.EndOfTrack(false));
  EXPECT_THAT(trackEnd.log, ElementsAre("end", "end"));
}

// A 0.2 s clip played in real time must reach the end step within 5 s.
TEST_F(PlayerTest, CompletionOfRealTimePlaybackReachesTheEndStep) {
  backend.AddMedia(video, {kSecond / 5, 0.04, QSize(320, 240)});
  ASSERT_TRUE(Play(video));
  QDeadlineTimer deadline(5000);
  while (trackEnd.log.isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_THAT(trackEnd.log, ElementsAre("end"));
}

// An abort while a repeated selection plays still ends the track, reports the abort's own result
// and marks the entry -1.
TEST_F(PlayerTest, AnErrorWhilePlayingEndsTheTrack) {
  ASSERT_TRUE(Play(video));
  player.SetSelection(1000, 2000);  // even a repeated selection does not keep a broken file playing
  QObject::connect(&player, &Player::ErrorShown, [this] { trackEnd.log << "shown"; });
  emit graph.ErrorAbort(result::kInvalidFileFormat);
  // The failure itself is told, after the track has ended, not the open's result.
  EXPECT_THAT(trackEnd.log, ElementsAre("end", "shown"));
  EXPECT_THAT(errors, ElementsAre(result::kInvalidFileFormat));
  EXPECT_EQ(list.TrackDuration(0), -1);
}

// An address answers in its own time; the window goes on meanwhile.
class AddressTest : public PlayerTest {
 protected:
  // The trailing true makes these entries wait for FinishPreroll; the dead one then fails with
  // kAbort.
  AddressTest() {
    backend.AddMedia(address, {60 * kSecond, 0.04, QSize(320, 240), result::kOk, true});
    backend.AddMedia(deadAddress, {-1, 0.0, QSize(), result::kAbort, true});
    QObject::connect(&player, &Player::BusyChanged, [this](bool on) { busy << on; });
  }
  QString address = QStringLiteral("http://127.0.0.1:9/live.webm");
  QString deadAddress = QStringLiteral("http://127.0.0.1:9/dead.webm");
  QList<bool> busy;
};

// Until FinishPreroll only the opening state is seen and no graph exists; then the saved position
// 4000 and paused state are applied, and busy goes on and off once.
TEST_F(AddressTest, OpensWhenThePrerollEndsWithTheSavedStateHandedOver) {
  list.Settings().ForcePlay = false;
  TFileInfo saved;
  saved.FileName = address;
  saved.Position = 4000;
  saved.PlayState = psPaused;
  ASSERT_TRUE(list.OpenTrackText(EncodeTrack(saved)));
  EXPECT_EQ(player.State(), psOpening);
  EXPECT_THAT(states, ElementsAre(psOpening));
  EXPECT_FALSE(graph.HasGraph());
  ASSERT_TRUE(backend.FinishPreroll());
  EXPECT_THAT(states, ElementsAre(psOpening, psReady, psPaused));
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_THAT(busy, ElementsAre(true, false));
}

// Each way of cancelling abandons the graph, so a later FinishPreroll fails, and the entry keeps
// duration 0 rather than -1; play-or-pause during the wait changes nothing.
TEST_F(AddressTest, StopCloseAndAnotherTrackCancelIt) {
  list.AddTracks({address, video});
  const struct {
    const char* how;
    std::function<void()> cancel;
    uint8_t state;
  } cases[] = {
      {"stop", [this] { player.StopAction(); }, psIdle},
      {"close", [this] { player.CloseCurrent(); }, psIdle},
      {"another track", [this] { list.PlayTrack(1); }, psPlaying},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    player.CloseCurrent();
    busy.clear();
    ASSERT_TRUE(list.PlayTrack(0));
    ASSERT_EQ(player.State(), psOpening);
    player.PlayOrPauseAction();  // nothing to play or pause yet
    EXPECT_EQ(player.State(), psOpening);
    c.cancel();
    EXPECT_EQ(player.State(), c.state);
    EXPECT_FALSE(backend.FinishPreroll());  // the graph was given up
    EXPECT_EQ(busy.first(), true);
    EXPECT_EQ(busy.value(1), false);
    EXPECT_EQ(list.TrackDuration(0), 0);  // a cancelled address is not broken
  }
}

// An address whose preroll ends in kAbort becomes an error, with the entry marked -1.
TEST_F(AddressTest, AnAddressThatNeverAnsweredIsAnError) {
  ASSERT_TRUE(Play(deadAddress));
  ASSERT_TRUE(backend.FinishPreroll());
  EXPECT_EQ(player.State(), psError);
  EXPECT_EQ(graph.LastResult(), result::kAbort);
  EXPECT_EQ(list.TrackDuration(0), -1);
  EXPECT_THAT(busy, ElementsAre(true, false));
}

// The left record is matched by prefix because the position past 3000 may vary.
TEST_F(PlayerTest, LeavingForAnotherTrackRemembersTheOneLeft) {
  ASSERT_TRUE(Play(video));
  list.AddTracks({song});
  player.SeekTo(3000);
  ASSERT_TRUE(list.PlayTrack(1));
  // By the time the video is left the list already names the song.
  EXPECT_TRUE(history.log.filter(QStringLiteral("left clip.avi s0 e0 p3")).size() == 1) << history.log.join(u';').toStdString();
}

// With nothing open the choice runs in order: never opened with an empty history asks for an
// address, otherwise the history reopens; while automatic seeking repeats it only stops that;
// after a close it plays the next track.
TEST_F(PlayerTest, PlayOrPause) {
  player.PlayOrPauseAction();  // nothing ever open, nothing listed, no history
  EXPECT_THAT(trackEnd.log, ElementsAre("address"));
  history.empty = false;
  player.PlayOrPauseAction();
  EXPECT_THAT(history.log, ElementsAre("reopen"));

  ASSERT_TRUE(Play(video));
  player.PlayOrPauseAction();
  EXPECT_EQ(player.State(), psPaused);
  player.PlayOrPauseAction();
  EXPECT_EQ(player.State(), psPlaying);
  player.StopAction();
  EXPECT_EQ(player.State(), psStopped);
  EXPECT_EQ(player.Position(), 0);
  player.PlayOrPauseAction();
  EXPECT_EQ(player.State(), psPlaying);

  bool repeating = true;
  int stops = 0;
  player.SetRepeating([&] { return repeating; });
  player.SetStopRepeating([&] { ++stops, repeating = false; });
  player.PlayOrPauseAction();  // only ends automatic seeking
  EXPECT_EQ(player.State(), psPlaying);
  EXPECT_EQ(stops, 1);

  player.CloseCurrent();
  player.PlayOrPauseAction();  // something was open: the next track
  EXPECT_THAT(trackEnd.log, ElementsAre("address", "next"));
}

// A track brought back (a reload, the last run's track at start) leaves the
// window, sound and colour as they are; once its state is back, the track
// plays as any other.
TEST_F(PlayerTest, ATrackBroughtBackSkipsTheResetsOfANewOpening) {
  PlayerSettings& settings = player.Settings();
  settings.AutoStayOnTop = settings.AutoRestore = settings.ResetColor = true;
  settings.VideoMode = 3;
  QStringList seen;
  QObject::connect(&player, &Player::StayOnTopWhilePlaying, [&](bool on) { seen << QStringLiteral("top %1").arg(on); });
  QObject::connect(&player, &Player::RestoreWindowRequested, [&] { seen << "restore"; });
  QObject::connect(&player, &Player::ResetColorRequested, [&] { seen << "colour"; });
  QObject::connect(&player, &Player::VideoLayoutRequested, [&](uint8_t mode) { seen << QStringLiteral("layout %1").arg(mode); });
  ASSERT_TRUE(Play(video));
  EXPECT_THAT(seen, ElementsAre("colour", "layout 3", "restore", "top 1"));

  const struct {
    const char* how;
    std::function<bool()> bringBack;
  } cases[] = {
      {"reload", [&] { return player.ReloadCurrent(); }},
      {"restore at start", [&] {
         list.CloseTrack();
         seen.clear();
         return list.OpenTrackText(video + " /c 6", OpenMode::Restore);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    seen.clear();
    ASSERT_TRUE(c.bringBack());
    EXPECT_EQ(player.State(), psPlaying);
    EXPECT_THAT(seen, ElementsAre("layout 0"));
    player.Pause();
    player.RunPlayback();
    EXPECT_THAT(seen, ElementsAre("layout 0", "top 1"));
  }
}

// Reload builds a second graph yet stays paused at about 6000.
TEST_F(PlayerTest, ReloadKeepsPositionAndState) {
  ASSERT_TRUE(Play(video));
  player.SeekTo(6000);
  player.Pause();
  ASSERT_TRUE(player.ReloadCurrent());
  EXPECT_EQ(Renders(), 2);
  EXPECT_EQ(player.State(), psPaused);
  EXPECT_NEAR(player.Position(), 6000, 200);
}

}  // namespace
}  // namespace lorvo
