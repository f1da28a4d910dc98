#pragma once
// A play list over fake sources with a player that records and leaves
// history entries as the real one does, and a play order driving both.
#include <gtest/gtest.h>

#include <QStringList>

#include "playlist/completion_mode.h"
#include "playlist/file_types.h"
#include "playlist/list_questions.h"
#include "playlist/history/play_history.h"
#include "playlist/play_list.h"
#include "playlist/play_list_fixture.h"
#include "playlist/play_order.h"
#include "playlist/playback_control.h"

namespace lorvo::test {

// Opens entries (those in `failing` fail), records each opening in the
// history and writes where the track stood when it is closed.
class HistoryPlayer : public TrackPlayer, public PlaybackControl {
 public:
  explicit HistoryPlayer(PlayHistory& history) : history_(history) {}
  void Attach(PlayList& list) { list_ = &list; }

  bool OpenTrack(const ListEntry& entry, OpenMode) override {
    const int index = list_->PlayIndex();
    if (loaded) CloseTrack();
    TFileInfo record;
    record.FileName = entry.Text;
    record.ListName = entry.ListFileName;
    history_.RecordPlay(record);
    log << QStringLiteral("open %1").arg(index);
    openText_ = entry.Text;
    loaded = !failing.contains(index);
    if (!loaded) return false;
    snapshot = {};
    list_->SetTrackDuration(index, 60000);
    return true;
  }
  void CloseTrack() override {
    // The list already names the next track: the closed one's text was kept.
    if (loaded) history_.LeaveTrack(openText_, snapshot);
    if (loaded) log << "close";
    loaded = false;
  }
  bool IsMediaLoaded() const override { return loaded; }
  void ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) override {
    snapshot = {position, selStart, selEnd, state};
  }
  bool ReopenTrack(const ListEntry& entry) override {
    CloseTrack();
    return !entry.Record.FileName.isEmpty() && OpenTrack(entry, OpenMode::Restore);
  }
  QString PositionText() const override { return {}; }

  int32_t PlayLength() const override { return loaded ? 60000 : 0; }
  bool SeekBarDragging() const override { return dragging; }
  bool RepeatsSelection() const override { return repeatsSelection; }
  void StopAtSelectionStart() override { log << "stop"; }
  void SeekToSelectionStart() override { log << "rewind"; }
  PlayerSnapshot Snapshot() const override { return snapshot; }
  uint8_t PlayerState() const override { return snapshot.PlayState; }
  void Play() override { log << "play"; }
  void Pause() override { log << "pause"; }

  QStringList log;
  QList<int> failing;
  bool loaded = false;
  bool dragging = false;
  bool repeatsSelection = false;
  PlayerSnapshot snapshot;

 private:
  PlayHistory& history_;
  PlayList* list_ = nullptr;
  QString openText_;
};

inline TFileInfo Played(const QString& file, const QString& list = {}) {
  TFileInfo info;
  info.FileName = file;
  info.ListName = list;
  return info;
}

class Answers : public ListQuestions {
 public:
  bool Confirm(const QString& text) override {
    asked << text;
    return yes;
  }
  QStringList asked;
  bool yes = false;
};

class FakeCompletion : public CompletionMode {
 public:
  bool CompleteTrack() override {
    if (mode == 0) return false;
    mode = 0;
    ++completions;
    return true;
  }
  void ResetCompletionMode() override { mode = 0; }
  int mode = 0;
  int completions = 0;
};

// Draws the queued values in turn, then 0.
class QueuedRandom : public RandomTrack {
 public:
  int RandomIndex(int trackCount) override {
    ranges << trackCount;
    return values.isEmpty() ? 0 : values.takeFirst();
  }
  QList<int> values;
  QList<int> ranges;
};

class PlayOrderTest : public ::testing::Test {
 protected:
  PlayOrderTest() { player.Attach(list); }

  // A list of `count` names (no files behind them), nothing current. Each
  // fill has names of its own, so no earlier track is found in it.
  void Fill(int count) {
    ++fills_;
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString(QChar(u'a' + i)) + QString::number(fills_);
    list.CloseList();
    list.AddTracks(names);
    player.log.clear();
  }
  void Play(int index) {
    list.PlayTrack(index);
    player.log.clear();
  }

  FileTypes types;
  StoredListSettings settings;
  PlayHistory history{types, settings};
  HistoryPlayer player{history};
  FakeSources sources;
  QueuedRandom random;
  FakeMessages messages;
  PlayList list{sources, player, history, random, messages};
  FakeCompletion completion;
  int quits = 0;
  int fills_ = 0;
  PlayOrder order{list, history, player, player, completion, random, [this] { ++quits; }};
};

}  // namespace lorvo::test
