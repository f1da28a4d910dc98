#pragma once
// The play history: the track texts that were played, newest first, each
// with the position, selection and state its track was left in, and the
// index of the current or last track's entry.
#include <QObject>
#include <QString>
#include <QStringList>

#include "playlist/playback_control.h"
#include "playlist/history/stored_list_file.h"
#include "playlist/track_history.h"
#include "playlist/track_text.h"

namespace lorvo {

class FileTypes;
class ListQuestions;

// Which history actions are enabled.
struct HistoryActionStates {
  bool AnyEntry = false;  // OpenHistory, ClearHistory, HistoryMenu
  bool Newer = false;     // NextHistory, NextHistoryMenu
  bool Older = false;     // PreviousHistory, PreviousHistoryMenu
  bool operator==(const HistoryActionStates&) const = default;
};

class PlayHistory : public QObject, public TrackHistory {
  Q_OBJECT

 public:
  // `settings` is read at every call.
  PlayHistory(const FileTypes& types, const StoredListSettings& settings, QObject* parent = nullptr);

  const QStringList& HistoryList() const { return list_; }
  int HistoryIndex() const { return index_; }
  void SetHistoryIndex(int index);
  int Count() const { return static_cast<int>(list_.size()); }
  // The record of an entry; an empty record for an index outside the list.
  TFileInfo Entry(int index) const;

  // A track starts opening: `record` holds its play text and list name.
  void RecordPlay(const TFileInfo& record);
  // Rewrites one entry; an index outside the list changes nothing.
  void UpdateHistoryEntry(int index, const TFileInfo& record);
  // The open track `playText` is closed or left: its entry keeps where it
  // stood, or its start when the play order moved on by itself.
  void LeaveTrack(const QString& playText, const PlayerSnapshot& left);
  void ClearHistory();
  // ClearHistoryAction: clears after the user confirmed.
  void ClearHistoryAsked(ListQuestions& questions);

  // Set when the play order moves on at the end of a track, cleared when the
  // next track is open.
  void SetAutoAdvanced(bool on) { autoAdvanced_ = on; }
  bool AutoAdvanced() const { return autoAdvanced_; }

  TFileInfo ResumeLookup(const TFileInfo& record, bool plainOnly, bool withLists) const override;
  bool RecordingSuspended() const override { return suspended_; }
  void SetRecordingSuspended(bool suspended) override { suspended_ = suspended; }

  HistoryActionStates ActionStates(bool trackOpen) const;

  // "History.his": a missing file gives an empty history; one that cannot be
  // read leaves the history as it was and is never written by this run.
  StoredListRead::Status LoadFile(const QString& path);
  bool SaveFile(const QString& path) const;

 signals:
  // After every change of the list or the index: refresh the history actions and menus.
  void HistoryChanged();

 private:
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
  void LimitCount();

  const FileTypes& types_;
  const StoredListSettings& settings_;
  QStringList list_;
  int index_ = 0;
  bool suspended_ = false;
  bool autoAdvanced_ = false;
  bool loadFailed_ = false;
};

}  // namespace lorvo
