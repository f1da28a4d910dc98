/*
 * Builds what the main window wires together so playback tests run real code against scripted
 * media: a FakeBackend under a TFilterGraph, a PlayList and Player over it, the action catalogue,
 * the seek controller, and the position, skip, repeat-target and seek-bar controllers. The
 * constructor registers three media paths (a ten-second and an hour-long video, and a three-minute
 * song with no frame time), points the seek controller at the graph and opens the catalogue's gate
 * in interactive mode. Tests start a track with Open and park it with PausedAt; both clear the
 * recorded skip messages, so a test sees only the messages its own actions produced.
 */
#pragma once
// The real player over the scripted engine, with the action catalogue, the
// seek controller and everything that skips: what the main window builds.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "engine/seek_control.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/player_history.h"
#include "playback/player_repeat_target.h"
#include "playback/position_control.h"
#include "playback/seek_bar_control.h"
#include "playback/skip_messages.h"
#include "playback/skips.h"
#include "playback/track_end.h"
#include "playlist/file_types.h"
#include "playlist/play_list_fixture.h"

namespace lorvo::test {

// Engine time counts ten million units per second, so each unit is 100 ns and 3000 ms is
// 30,000,000 units.
constexpr EngineTime kSecond = 10000000;
constexpr EngineTime kUnitsPerMs = 10000;

// Turns each skip message into a short log line, such as "skip 5000 at 8000" or "frames 1 at
// 3040", so tests compare text instead of a window.
class RecordingSkipMessages : public SkipMessages {
 public:
  void ShowTimeSkip(int32_t amountMs, int32_t positionMs) override {
    log << QStringLiteral("skip %1 at %2").arg(amountMs).arg(positionMs);
  }
  void ShowFrameSkip(int frames, int32_t positionMs) override {
    log << QStringLiteral("frames %1 at %2").arg(frames).arg(positionMs);
  }
  void ShowAutoSeekTime(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs) override {
    log << QStringLiteral("%1 %2/%3 at %4").arg(hint).arg(skippedMs).arg(intervalMs).arg(positionMs);
  }
  void ShowAutoSeekFrames(const QString& hint, int frames, int32_t positionMs) override {
    log << QStringLiteral("%1 %2 frames at %3").arg(hint).arg(frames).arg(positionMs);
  }
  void ShowSeekToStart() override { log << QStringLiteral("start"); }
  void ShowThumbPosition(int32_t positionMs) override { log << QStringLiteral("thumb %1").arg(positionMs); }
  void RefreshStateDisplay() override { log << QStringLiteral("state"); }
  QStringList log;
};

// A play history that stores nothing and reports itself empty; onRecord, when set, lets a test see
// each play the player records.
class QuietHistory : public PlayerHistory {
 public:
  void RecordPlay(const TFileInfo& record) override {
    if (onRecord) onRecord(record);
  }
  std::function<void(const TFileInfo&)> onRecord;
  void StoreLeftTrack(const QString&, int32_t, int32_t, int32_t, uint8_t) override {}
  bool IsEmpty() const override { return true; }
  bool ReopenCurrent() override { return false; }
};

// Records the end-of-track step; `acts` says whether it moved on.
class RecordingTrackEnd : public TrackEnd {
 public:
  // Counts each call and returns acts; a test sets acts to false to make a skip past the end move
  // to the end itself.
  bool EndOfTrack() override {
    ++ends;
    return acts;
  }
  void PlayNext() override {}
  void PlayFirst() override {}
  void AskForAddress() override {}
  int ends = 0;
  bool acts = true;
};

class SkipsFixture : public ::testing::Test {
 protected:
  SkipsFixture() {
    // The 0.04 matches the 40 ms frame steps the tests expect, for example 3000 to 3040; the song
    // has 0.0 and an empty size.
    backend.AddMedia(video, {10 * kSecond, 0.04, QSize(320, 240)});
    backend.AddMedia(longVideo, {3600 * kSecond, 0.04, QSize(320, 240)});
    backend.AddMedia(song, {180 * kSecond, 0.0, QSize()});
    seek.SetFilterGraph(&graph);
    catalogue.SetGateOpen(true);
    catalogue.SetInteractive(true);
  }
  // The body runs before any member is destroyed, so the seek controller holds no graph pointer
  // while the members are torn down.
  ~SkipsFixture() override { seek.SetFilterGraph(nullptr); }

  // Opens `file` as the only entry; it plays, then pauses when asked to.
  void Open(const QString& file, bool paused = true) {
    list.ClearList();
    list.AddTracks({file});
    ASSERT_TRUE(list.PlayTrack(0));
    ASSERT_EQ(player.State(), psPlaying);
    // By default the track is paused right after it starts, so the graph position does not advance
    // between a seek and the check that reads it.
    if (paused) {
      ASSERT_TRUE(player.Pause());
    }
    messages.log.clear();
  }
  // A paused track at `ms`, with no burst open.
  void PausedAt(int32_t ms) {
    // Ends any open burst first, so the seek below reaches the graph at once instead of being held
    // as a pending target.
    seek.EndSeek();
    player.Pause();
    player.SeekTo(ms);
    messages.log.clear();
  }
  EngineTime GraphPosition() const { return graph.GetCurrentPosition(); }
  // Truncating division: 30,400,000 units gives 3040 ms.
  int32_t GraphPositionMs() const { return int32_t(graph.GetCurrentPosition() / kUnitsPerMs); }
  GraphState GraphStateNow() const { return GraphState(graph.GetState(0)); }
  // The pattern is anchored at the start of each recorded call, so "FrameStep" matches only calls
  // that begin with it.
  QStringList Calls(const QString& prefix) const { return backend.Calls().filter(QRegularExpression("^" + prefix)); }
  QAction* Action(const char* name) const { return catalogue.Find(QLatin1String(name)); }
  bool Run(const char* name) { return catalogue.Execute(QLatin1String(name)); }
  ActionRepeater& Repeater() { return catalogue.Repeater(); }
  // Spins the event loop for the given time so timers such as the burst's quiet time and the skip
  // step timer can fire.
  void Wait(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  // Each path is registered with the backend in the constructor; a file that is never written,
  // such as missing.avi, is how tests make opening fail.
  TempFolder folder;
  QString video = folder.Write("clip.avi", "x");
  QString longVideo = folder.Write("movie.avi", "x");
  QString song = folder.Write("song.mp3", "x");
  FakeBackend backend;
  TFilterGraph graph{backend};
  FakeSources sources;
  FakeHistory listHistory;
  FakeRandom random;
  FakeMessages listMessages;
  FileTypes types;
  QuietHistory history;
  RecordingTrackEnd trackEnd;
  PlayList list{sources, player, listHistory, random, listMessages};
  Player player{graph, list, types, history, trackEnd};
  ActionCatalogue catalogue;
  TSeekControl seek;
  PositionControl position{player, graph, seek};
  RecordingSkipMessages messages;
  Skips skips{catalogue, player, position, messages};
  PlayerRepeatTarget repeatTarget{catalogue.Repeater(), player, position, messages};
  SeekBarControl bar{player, position, skips, catalogue.Repeater(), messages};
};

}  // namespace lorvo::test
