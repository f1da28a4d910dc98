// Walking back and forth through the play history over a real play list:
// what is restored for each ResumeMode and ForcePlay, what is written for
// the track left, and the resume lookup on opening and playing.
#include "history_fixture.h"

namespace lorvo::test {
namespace {

class HistoryNavigationTest : public PlayOrderTest {
 protected:
  // Plays entries 0, 1 and 2 of a fresh list of three; the third is left
  // paused at 4 s with a selection.
  void PlayThree() {
    Fill(3);
    history.ClearHistory();
    for (int i = 0; i < 3; ++i) Play(i);
    player.snapshot = {4000, 1000, 9000, 5};
  }
  QString T(int index) const { return list.TrackText(index); }
  void ExpectSettingsRestored(uint8_t resumeMode, bool forcePlay) {
    EXPECT_EQ(list.Settings().ResumeMode, resumeMode);
    EXPECT_EQ(list.Settings().ForcePlay, forcePlay);
    EXPECT_FALSE(list.Settings().HistoryNavigation);
    EXPECT_FALSE(history.RecordingSuspended());
  }
};

TEST_F(HistoryNavigationTest, BackAndForthRestoresByResumeMode) {
  struct Case {
    uint8_t resumeMode;
    bool forcePlay;
    PlayerSnapshot restored;
  };
  const Case cases[] = {
      {2, true, {4000, 1000, 9000, 6}},
      {2, false, {4000, 1000, 9000, 5}},
      {1, false, {4000, 1000, 9000, 5}},
      // Without restoring, the played text opens from its start.
      {0, false, {0, 0, 0, 6}},
  };
  for (const Case& c : cases) {
    list.Settings().ResumeMode = c.resumeMode;
    list.Settings().ForcePlay = c.forcePlay;
    PlayThree();
    order.PreviousHistory();
    EXPECT_EQ(list.PlayIndex(), 1);
    EXPECT_EQ(history.HistoryIndex(), 1);
    // The track left keeps where it stood; navigating records nothing new.
    EXPECT_EQ(history.HistoryList(), QStringList({T(2) + " /p 4000 /s 1000 /e 9000 /c 5", T(1), T(0)}));
    ExpectSettingsRestored(c.resumeMode, c.forcePlay);

    order.NextHistory();
    EXPECT_EQ(list.PlayIndex(), 2);
    EXPECT_EQ(history.HistoryIndex(), 0);
    const PlayerSnapshot& s = player.snapshot;
    EXPECT_EQ(std::tie(s.Position, s.SelStart, s.SelEnd, s.PlayState),
              std::tie(c.restored.Position, c.restored.SelStart, c.restored.SelEnd, c.restored.PlayState))
        << int(c.resumeMode) << " " << c.forcePlay;
    ExpectSettingsRestored(c.resumeMode, c.forcePlay);
    // No newer entry: forward does nothing.
    player.log.clear();
    order.NextHistory();
    EXPECT_TRUE(player.log.isEmpty());
  }
}

TEST_F(HistoryNavigationTest, BackReopensTheCurrentEntryOfAClosedPlayer) {
  PlayThree();
  list.CloseTrack();
  order.PreviousHistory();
  EXPECT_EQ(list.PlayIndex(), 2);
  EXPECT_EQ(player.snapshot.Position, 4000);
  EXPECT_EQ(history.HistoryIndex(), 0);

  // At the oldest entry back does nothing; an empty history neither.
  history.SetHistoryIndex(2);
  player.log.clear();
  order.HistoryBack(true, true);
  EXPECT_TRUE(player.log.isEmpty());
  history.ClearHistory();
  list.CloseTrack();
  order.HistoryBack(true, true);
  order.OpenHistoryEntry(5, true, true);
  EXPECT_FALSE(player.loaded);
}

TEST_F(HistoryNavigationTest, OpeningAfterGoingBackDropsTheNewerEntries) {
  Fill(5);
  for (int i = 0; i < 5; ++i) Play(i);
  for (int i = 0; i < 3; ++i) order.PreviousHistory();
  EXPECT_EQ(list.PlayIndex(), 1);
  order.PlayTrackAction(4);
  EXPECT_EQ(history.HistoryList(), QStringList({T(4), T(1), T(0)}));
  EXPECT_EQ(history.HistoryIndex(), 0);
}

TEST_F(HistoryNavigationTest, EndedTracksAreRevisitedFromTheirStart) {
  PlayThree();
  Play(1);
  player.snapshot = {30000, 0, 0, 6};
  order.EndOfTrack(false);  // list mode moves on to entry 2
  order.TrackOpened();
  EXPECT_EQ(history.Entry(1).FileName, T(1));
  EXPECT_EQ(history.Entry(1).Position, 0);
  // Left by the user, a track keeps its position.
  player.snapshot = {7000, 0, 0, 5};
  order.PlayTrackAction(0);
  EXPECT_EQ(history.Entry(1).Position, 7000);
}

TEST_F(HistoryNavigationTest, PreviousInRandomModeGoesBackWithinTheList) {
  PlayThree();
  list.Settings().PlayMode = kPlayModeRandom;
  order.Previous();
  EXPECT_EQ(list.PlayIndex(), 1);
  // Not restored: the text that was played opens from its start.
  EXPECT_EQ(player.snapshot.Position, 0);

  // An older entry from another list is not gone back to.
  history.UpdateHistoryEntry(2, DecodeTrack(T(0) + " /l elsewhere"));
  player.log.clear();
  order.Previous();
  EXPECT_TRUE(player.log.isEmpty());
}

TEST_F(HistoryNavigationTest, ResumeLookupOnOpeningAndPlayingByResumeMode) {
  const TFileInfo seed = DecodeTrack(QStringLiteral("qq.mp3 /p 3000 /c 5"));
  list.Settings().ForcePlay = false;
  struct Case {
    uint8_t resumeMode;
    int32_t onOpen, onPlay;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 3000, 0}, Case{3, 3000, 3000}}) {
    list.Settings().ResumeMode = c.resumeMode;
    list.CloseList();
    history.ClearHistory();
    history.RecordPlay(seed);
    ASSERT_TRUE(list.OpenTrackText("qq.mp3"));
    EXPECT_EQ(player.snapshot.Position, c.onOpen) << int(c.resumeMode);
    EXPECT_EQ(player.snapshot.PlayState, c.onOpen ? 5 : 6) << int(c.resumeMode);
    history.ClearHistory();
    history.RecordPlay(seed);
    ASSERT_TRUE(list.PlayTrack(0));
    EXPECT_EQ(player.snapshot.Position, c.onPlay) << int(c.resumeMode);
  }
}

TEST_F(HistoryNavigationTest, ClearHistoryAsksFirst) {
  PlayThree();
  Answers answers;
  history.ClearHistoryAsked(answers);
  EXPECT_EQ(history.Count(), 3);
  answers.yes = true;
  history.ClearHistoryAsked(answers);
  EXPECT_EQ(answers.asked,
            QStringList(2, "再生履歴をすべて削除しますか？\r\n\r\n現在 3 個のファイルが履歴に記録されています。"));
  EXPECT_EQ(history.Count(), 0);
  EXPECT_EQ(history.HistoryIndex(), -1);
  // The track still open is left without writing anywhere.
  list.CloseTrack();
  EXPECT_EQ(history.Count(), 0);
}

}  // namespace
}  // namespace lorvo::test
