/*
 * Drives SeekBarControl through the reports a seek bar sends (drag begun, thumb moved, drag ended)
 * and through its step keys and menu seek, on the fixture's player over the scripted engine. Each
 * test checks what reaches the engine: graph state, position, recorded SetPositions calls, status
 * messages and the DragFeedback signal. Bar values run over the track length in ten-thousandths.
 * On the long video, 2500 is 900000 ms and 5000 is 1800000 ms; on the 10 s video, a value is
 * milliseconds.
 */
#include <gmock/gmock.h>


#include "playback/skips_fixture.h"

namespace lorvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SeekBarTest : public SkipsFixture {
 protected:
  SeekBarTest() {
    // Records each DragFeedback flag in order.
    QObject::connect(&bar, &SeekBarControl::DragFeedback, [this](bool on) { feedback.push_back(on); });
  }
  void Scroll(SeekBarControl::Report report, int value) { bar.OnScroll(report, value); }
  std::vector<bool> feedback;
};

// Mode 0 keeps playing at the press and seeks while dragging. Mode 1 pauses at the press and seeks
// while dragging. Mode 2 seeks only at release and sends no feedback.
TEST_F(SeekBarTest, DraggingInEachSeekMode) {
  struct Case {
    uint8_t mode;
    GraphState atPress;
    bool seeksWhileDragging;
    GraphState afterQuietTime;  // 300 ms after the last movement, still dragging
    std::vector<bool> feedback;
  };
  const Case cases[] = {
      {0, GraphState::Running, true, GraphState::Running, {true, false}},
      {1, GraphState::Paused, true, GraphState::Paused, {true, false}},
      {2, GraphState::Running, false, GraphState::Running, {}},
  };
  Open(longVideo, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    player.SeekTo(0);
    bar.SetSeekMode(c.mode);
    feedback.clear();
    backend.ClearCalls();
    Scroll(SeekBarControl::DragBegun, 2500);
    EXPECT_TRUE(bar.Dragging());
    EXPECT_EQ(GraphStateNow(), c.atPress);
    Scroll(SeekBarControl::ThumbMoved, 2500);
    Scroll(SeekBarControl::ThumbMoved, 5000);
    EXPECT_THAT(messages.log, ElementsAre("thumb 900000", "thumb 1800000"));
    if (c.seeksWhileDragging) {
      EXPECT_EQ(position.GetPositionMs(), 1800000);
      // Seeking during the drag leaves the graph paused at the thumb.
      EXPECT_EQ(GraphStateNow(), GraphState::Paused);
    } else {
      EXPECT_LT(position.GetPositionMs(), 900000);
      EXPECT_THAT(Calls("SetPositions"), IsEmpty());
    }
    // 450 ms gives more than the quiet time since the last move. Mode 0 then runs again while
    // still dragging, and mode 1 stays paused.
    Wait(450);
    EXPECT_EQ(GraphStateNow(), c.afterQuietTime);
    backend.ClearCalls();
    Scroll(SeekBarControl::DragEnded, 5000);
    EXPECT_FALSE(bar.Dragging());
    EXPECT_FALSE(seek.IsSeeking());
    EXPECT_EQ(GraphStateNow(), GraphState::Running);
    // Playing again after release, the position may have moved on a little, so a one-second window
    // is allowed.
    EXPECT_GE(GraphPositionMs(), 1800000);
    EXPECT_LT(GraphPositionMs(), 1801000);
    // Seeking only at release is one seek.
    if (!c.seeksWhileDragging) {
      // 1800000 ms is 18000000000 engine units, 10000 to the millisecond.
      EXPECT_THAT(Calls("SetPositions"), ElementsAre("SetPositions 18000000000 -1"));
    }
    EXPECT_EQ(feedback, c.feedback);
    messages.log.clear();
  }
}

// Moves during a drag seek to key frames, marked key in the call, and the release seeks exactly to
// the same place.
TEST_F(SeekBarTest, ScrubbingSeeksToKeyFramesAndAccuratelyWhereTheDragEnds) {
  Open(longVideo);
  std::vector<int32_t> shown;
  QObject::connect(&player, &Player::PositionChanged, [&](int32_t ms) { shown.push_back(ms); });
  backend.ClearCalls();
  Scroll(SeekBarControl::DragBegun, 2500);
  Scroll(SeekBarControl::ThumbMoved, 2500);
  Wait(50);
  Scroll(SeekBarControl::ThumbMoved, 5000);
  Wait(50);
  EXPECT_THAT(Calls("SetPositions"), ElementsAre("SetPositions 9000000000 -1 key", "SetPositions 18000000000 -1 key"));
  Scroll(SeekBarControl::DragEnded, 5000);
  EXPECT_THAT(Calls("SetPositions"), ElementsAre("SetPositions 9000000000 -1 key", "SetPositions 18000000000 -1 key",
                                                 "SetPositions 18000000000 -1"));
  // Paused, the time shown moves to where the drag ended.
  EXPECT_EQ(player.State(), psPaused);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 1800000);
}

TEST_F(SeekBarTest, AudioDragsQuietlyAndNothingHappensWithoutALength) {
  // With no track open, a press is ignored and a step key reaches no engine call.
  Scroll(SeekBarControl::DragBegun, 100);
  EXPECT_FALSE(bar.Dragging());
  bar.StepKey(false);
  EXPECT_THAT(backend.Calls(), IsEmpty());

  Open(song, false);
  Scroll(SeekBarControl::DragBegun, 100);
  Scroll(SeekBarControl::DragEnded, 100);
  // The song is audio, so the drag sends no DragFeedback.
  EXPECT_THAT(feedback, IsEmpty());
}

TEST_F(SeekBarTest, ReleasingAtTheEndEndsTheTrackOnlyThen) {
  for (uint8_t mode : {0, 1, 2}) {
    SCOPED_TRACE(int(mode));
    trackEnd.ends = 0;
    Open(video);
    bar.SetSeekMode(mode);
    // Value 10000 is the end of the 10 s video. In each of the three modes, moving there ends the
    // track only once the drag is released.
    Scroll(SeekBarControl::DragBegun, 8000);
    Scroll(SeekBarControl::ThumbMoved, 10000);
    EXPECT_EQ(trackEnd.ends, 0);  // the drag may still come back
    Scroll(SeekBarControl::DragEnded, 10000);
    EXPECT_EQ(trackEnd.ends, 1);
  }
}

TEST_F(SeekBarTest, ReleasingOutsideTheSelectionGoesBackIntoIt) {
  struct Case {
    int value;  // 10 s track: value = milliseconds
    bool selectRepeat;
    int32_t position;
  };
  // The selection is 2000 to 6000 ms. With repeat, 1000 and 6000 go to its start, 2000, while 4000
  // stays. Without repeat, 8000 stops at the end, 6000, and 1000 at the start, 2000.
  const Case cases[] = {
      {1000, true, 2000}, {4000, true, 4000}, {6000, true, 2000}, {8000, false, 6000}, {1000, false, 2000},
  };
  Open(video);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    player.Settings().SelectRepeat = c.selectRepeat;
    player.SetSelection(2000, 6000);
    PausedAt(3000);
    Scroll(SeekBarControl::DragBegun, c.value);
    Scroll(SeekBarControl::ThumbMoved, c.value);
    Scroll(SeekBarControl::DragEnded, c.value);
    EXPECT_EQ(GraphPositionMs(), c.position);
    EXPECT_EQ(trackEnd.ends, 0);
  }
}

TEST_F(SeekBarTest, UpAndDownStepByTheTrackLength) {
  struct Case {
    EngineTime length;
    int32_t down, up;  // positions after a step from the middle
    const char* downMessage;
  };
  // A 0.8 s track steps one 40 ms frame; 30 s steps 500 ms, 1800 s steps 15000 ms and 7200 s steps
  // 30000 ms. From the middle, down moves later and up moves earlier.
  const Case cases[] = {
      {kSecond * 8 / 10, 440, 360, "frames 1 at 440"},
      {kSecond * 30, 15500, 14500, "skip 500 at 15500"},
      {kSecond * 1800, 915000, 885000, "skip 15000 at 915000"},
      {kSecond * 7200, 3630000, 3570000, "skip 30000 at 3630000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downMessage);
    // Named by its length so each case opens a file of its own.
    const QString file = folder.Write(QStringLiteral("%1.avi").arg(c.length), "x");
    backend.AddMedia(file, {c.length, 0.04, QSize(320, 240)});
    Open(file);
    const int32_t middle = int32_t(c.length / kUnitsPerMs / 2);
    PausedAt(middle);
    bar.StepKey(false);
    EXPECT_THAT(messages.log, ElementsAre(QString::fromUtf8(c.downMessage)));
    seek.EndSeek();
    Wait(20);
    EXPECT_EQ(GraphPositionMs(), c.down);
    PausedAt(middle);
    bar.StepKey(true);
    seek.EndSeek();
    EXPECT_EQ(GraphPositionMs(), c.up);
  }
}

TEST_F(SeekBarTest, MenuSeeksToTheValueWhereItOpened) {
  Open(longVideo);
  bar.SeekToValue(5000);
  EXPECT_EQ(GraphPositionMs(), 1800000);
  bar.SetSeekMode(7);  // no such mode: the old one stays
  EXPECT_EQ(bar.SeekMode(), 1);
}

}  // namespace
}  // namespace lorvo::test
