/*
 * Drives TSeekControl against a TFilterGraph over FakeBackend, which logs each backend call as a
 * line of text that the tests compare. A burst begins with BeginSeek, which pauses a running
 * graph. Inside a burst, Seek records the newest target and a worker applies it later; EndSeek
 * applies any target not yet reached and resumes with Run. Outside a burst, Seek goes to the graph
 * at once. The worker's seeks pass through the UI thread, so tests wait with WaitUntil or Spin,
 * which keep processing events while they wait.
 */
#include "engine/seek_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::WaitUntil;

const QString kMovie = QStringLiteral("/media/movie.ogg");
constexpr EngineTime kSecond = kEngineUnitsPerSecond;

class SeekControlTest : public ::testing::Test {
 protected:
  // graph_ takes backend_ by reference, so backend_ must be declared first; it is, and members are
  // built in declaration order.
  SeekControlTest() : graph_(backend_) {
    // Registers kMovie with the fake backend so that Render on this file name succeeds.
    backend_.AddMedia(kMovie, {600 * kSecond, 0.04, QSize(640, 360)});
    graph_.SetFileName(kMovie);
    control_->SetFilterGraph(&graph_);
    control_->SetRunDelay(50);
  }

  // Clearing the log after Render and Run leaves only the control's own calls for the
  // expectations.
  void StartPlaying() {
    ASSERT_TRUE(graph_.Render());
    ASSERT_TRUE(graph_.Run());
    backend_.ClearCalls();
  }

  int CountOf(const QString& call) const { return int(backend_.Calls().count(call)); }
  // The log line expected for a seek to an absolute position.
  QString SeekTo(EngineTime position) const { return QStringLiteral("SetPositions %1 -1").arg(position); }

  FakeBackend backend_;
  TFilterGraph graph_;
  // Declared last, so it is destroyed before graph_ and backend_; the unique_ptr also lets the
  // destruction test reset it while the graph lives on.
  std::unique_ptr<TSeekControl> control_ = std::make_unique<TSeekControl>();
};

// Without BeginSeek the seek is synchronous: the log holds it as soon as Seek returns.
TEST_F(SeekControlTest, OutsideABurstSeeksAtOnce) {
  StartPlaying();
  control_->Seek(5 * kSecond);
  EXPECT_EQ(backend_.Calls(), QStringList{SeekTo(5 * kSecond)});
}

// A graph that is rendered but not running begins no burst, so Seek sets the position directly.
TEST_F(SeekControlTest, StoppedGraphBeginsNoBurst) {
  ASSERT_TRUE(graph_.Render());
  control_->BeginSeek(false);
  EXPECT_FALSE(control_->IsSeeking());
  control_->Seek(kSecond);
  EXPECT_EQ(graph_.GetCurrentPosition(), kSecond);
}

TEST_F(SeekControlTest, BurstPausesSeeksTheNewestTargetAndResumes) {
  StartPlaying();
  control_->BeginSeek(false);
  EXPECT_TRUE(control_->IsSeeking());
  EXPECT_EQ(graph_.GetState(0), int(GraphState::Paused));
  control_->Seek(7 * kSecond);
  // The position asked for is reported before the graph gets there.
  EXPECT_EQ(control_->GetPosition(), 7 * kSecond);
  // The worker applies the seek later, so the test polls for up to 2000 ms while events are
  // processed.
  ASSERT_TRUE(WaitUntil([&] { return graph_.GetCurrentPosition() == 7 * kSecond; }, 2000));
  control_->Seek(7 * kSecond);
  control_->EndSeek();
  EXPECT_FALSE(control_->IsSeeking());
  // A repeated target and an EndSeek whose target is already reached add no SetPositions call, and
  // Run comes last.
  EXPECT_EQ(CountOf(SeekTo(7 * kSecond)), 1);  // neither repeated nor re-applied at the end
  EXPECT_EQ(backend_.Calls().last(), QStringLiteral("Run"));
  EXPECT_EQ(graph_.GetState(0), int(GraphState::Running));
}

TEST_F(SeekControlTest, RequestsDuringASeekCollapseIntoTheNewest) {
  StartPlaying();
  control_->BeginSeek(false);
  // A hundred requests arrive faster than the worker takes them, so only the newest, 100 s, is
  // applied.
  for (int i = 1; i <= 100; ++i) control_->Seek(i * kSecond);
  ASSERT_TRUE(WaitUntil([&] { return graph_.GetCurrentPosition() == 100 * kSecond; }, 2000));
  test::Spin(100);
  // The graph is sought once, to the newest target, and never again to it.
  EXPECT_EQ(backend_.Calls().filter(QStringLiteral("SetPositions")), QStringList{SeekTo(100 * kSecond)});
  // Away and back before the graph was sought: it is where it should be.
  control_->Seek(50 * kSecond);
  control_->Seek(100 * kSecond);
  // Spin gives a late worker time to issue any extra seek, which the next check would catch.
  test::Spin(100);
  EXPECT_EQ(backend_.Calls().filter(QStringLiteral("SetPositions")), QStringList{SeekTo(100 * kSecond)});
}

TEST_F(SeekControlTest, AScrubbingBurstSeeksToKeyFramesAndEndsAccurately) {
  StartPlaying();
  // The second argument makes a scrubbing burst: each seek is logged with key, and EndSeek adds
  // one exact seek to the last target before Run.
  control_->BeginSeek(false, true);
  control_->Seek(7 * kSecond);
  ASSERT_TRUE(WaitUntil([&] { return !backend_.Calls().filter(QStringLiteral("SetPositions")).isEmpty(); }, 2000));
  control_->Seek(8 * kSecond);
  // Waiting for the first key seek before asking for 8 s keeps the two targets apart, so the trace
  // holds both.
  ASSERT_TRUE(WaitUntil([&] { return backend_.Calls().filter(QStringLiteral("SetPositions")).size() == 2; }, 2000));
  control_->EndSeek();
  EXPECT_EQ(backend_.Calls(), (QStringList{QStringLiteral("Pause"), SeekTo(7 * kSecond) + QStringLiteral(" key"),
                                           SeekTo(8 * kSecond) + QStringLiteral(" key"), SeekTo(8 * kSecond),
                                           QStringLiteral("Run")}));
  // A burst ended before any request seeks nothing.
  backend_.ClearCalls();
  control_->BeginSeek(false, true);
  // With no target given, the burst adds only Pause and Run.
  control_->EndSeek();
  EXPECT_EQ(backend_.Calls(), (QStringList{QStringLiteral("Pause"), QStringLiteral("Run")}));
}

TEST_F(SeekControlTest, EndOfBurstAppliesATargetTheWorkerHasNotReached) {
  StartPlaying();
  control_->BeginSeek(false);
  control_->Seek(3 * kSecond);
  // EndSeek applies the target itself, so the position is right as soon as it returns.
  control_->EndSeek();  // before the worker's seek reached the UI thread
  EXPECT_EQ(graph_.GetCurrentPosition() / kSecond, 3);
  test::Spin(100);
  // The worker's pending seek to the same target is dropped, leaving a single call.
  EXPECT_EQ(CountOf(SeekTo(3 * kSecond)), 1);
}

TEST_F(SeekControlTest, AutomaticBurstEndsAfterTheQuietTime) {
  StartPlaying();
  // true asks for an automatic end: after a quiet time with no request the burst ends and the
  // graph runs again.
  control_->BeginSeek(true);
  control_->Seek(9 * kSecond);
  ASSERT_TRUE(WaitUntil([&] { return !control_->IsSeeking(); }, 2000));
  EXPECT_EQ(graph_.GetState(0), int(GraphState::Running));
  // At least, since playback moves on once Run is called.
  EXPECT_GE(graph_.GetCurrentPosition(), 9 * kSecond);
}

TEST_F(SeekControlTest, PauseWithinTheQuietTimeStaysPaused) {
  StartPlaying();
  control_->BeginSeek(true);
  control_->Seek(9 * kSecond);
  // Pause inside the quiet time ends the burst without the pending Run, and the position stays at
  // the target.
  ASSERT_TRUE(control_->Pause());
  EXPECT_FALSE(control_->IsSeeking());
  test::Spin(200);
  EXPECT_EQ(graph_.GetState(0), int(GraphState::Paused));
  EXPECT_EQ(CountOf(QStringLiteral("Run")), 0);
  EXPECT_EQ(graph_.GetCurrentPosition(), 9 * kSecond);
}

TEST_F(SeekControlTest, RestartSeekBeginsANewBurstWithoutAutomaticEnd) {
  StartPlaying();
  control_->BeginSeek(true);
  // Inside a burst, RestartSeek opens a new burst without the automatic end, so it is still
  // seeking after 200 ms of quiet.
  control_->RestartSeek();
  EXPECT_TRUE(control_->IsSeeking());
  control_->Seek(2 * kSecond);
  test::Spin(200);
  EXPECT_TRUE(control_->IsSeeking());
  control_->EndSeek();
  // With no burst open, RestartSeek begins none.
  control_->RestartSeek();
  EXPECT_FALSE(control_->IsSeeking());
}

TEST_F(SeekControlTest, DestroyingOrClosingWhileTheWorkerWaitsIsSafe) {
  StartPlaying();
  control_->SetGraphDelay(1);
  control_->BeginSeek(false);
  control_->Seek(4 * kSecond);
  // The graph is closed between requests, and later seeks must neither reopen it nor crash.
  graph_.Close();
  control_->Seek(5 * kSecond);
  test::Spin(50);
  control_->Seek(6 * kSecond);
  // Destroying the control while the worker waits must return cleanly, and the graph stays closed
  // afterwards.
  control_.reset();  // the worker waits for the UI thread here
  test::Spin(50);
  EXPECT_FALSE(graph_.HasGraph());
}

}  // namespace
}  // namespace lorvo
