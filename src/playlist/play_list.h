#pragma once
// The play list: the ordered track texts with their durations, the current
// entry, where the list came from, and every operation that fills, edits and
// queries it. Views and actions follow it through its signals.
#include <QObject>
#include <QString>
#include <QStringList>

#include "playlist/file_list.h"
#include "playlist/play_list_settings.h"
#include "playlist/playing_list.h"
#include "playlist/track_player.h"
#include "playlist/track_text.h"

namespace lorvo {

class ListMessages;
class RandomTrack;
class TrackHistory;
class TrackSources;

class PlayList : public QObject, public PlayingList {
  Q_OBJECT

 public:
  PlayList(TrackSources& sources, TrackPlayer& player, TrackHistory& history, RandomTrack& random,
           ListMessages& messages, QObject* parent = nullptr);
  ~PlayList() override;

  PlayListSettings& Settings() { return settings_; }

  // Nested bracket around bulk changes; the outermost end with `changed`
  // re-finds the current entry and refreshes actions, view and status.
  void BeginListChange();
  void EndListChange(bool changed);

  bool OpenTracks(const QStringList& items);
  int AddTracks(const QStringList& items);
  // Records decoded already (the command line's) enter the list as texts.
  int AddTrackInfos(const QList<TFileInfo>& tracks);
  int MoveTracks(const QList<int>& indexes, int target);
  void DeleteTrack(int index);
  void DeleteTracks(const QList<int>& indexes);
  void ClearList();
  // Puts back the entries of the last run's list, lengths included; where the
  // list came from is restored separately.
  void LoadEntries(const TFileList& entries);
  // Sorts by the sort mode of the sources; reverses the order.
  void SortList();
  void ReverseList();
  void ReplaceTrack(int index, const QString& text);
  void ReplaceTracks(const QStringList& texts);
  int FindTrack(const QString& text) const;

  int TrackCount() const override { return static_cast<int>(entries_.size()); }
  QString TrackText(int index) const;
  int32_t TrackDuration(int index) const;
  void SetTrackDuration(int index, int32_t duration);
  const TFileList& Entries() const { return entries_; }

  bool PlayTrack(int index, OpenMode mode = OpenMode::Normal);
  bool OpenTrackText(const QString& text, OpenMode mode = OpenMode::Normal);
  // OpenTrackText for a record decoded already: it is not decoded again.
  bool OpenTrackInfo(const TFileInfo& track, OpenMode mode = OpenMode::Normal);
  bool OpenListAndPlay(const QStringList& items, const QString& selectText = QString(),
                       OpenMode mode = OpenMode::Normal);
  bool OpenTrackInfosAndPlay(const QList<TFileInfo>& tracks);
  void UpdateList();
  void CloseList();
  // Closes the track and leaves no entry current, as at the end of the list.
  void CloseTrack();
  int PasteTracks(const QString& clipboardText);

  // Has the list view select entries first..last.
  void SelectTracks(int first, int last);

  int PlayIndex() const { return playIndex_; }
  QString PlayText() const { return playText_; }
  // The current track's caption as the title and status bar show it; empty
  // when no entry is current.
  QString PlayCaption() const;
  QString PlayFileName() const { return playFileName_; }
  QString ListFileName() const { return listFileName_; }
  QString ListSource() const { return listSource_; }
  void SetListFileName(const QString& name);

  // PlayingList: what the player reports about the current entry.
  bool HasCurrentEntry() const override { return playIndex_ >= 0; }
  bool PlayCurrentEntry() override { return PlayTrack(playIndex_); }
  void ReportLength(int32_t ms) override { SetTrackDuration(playIndex_, ms); }
  void ReportFailed() override { SetTrackDuration(playIndex_, -1); }

 signals:
  // Next, previous, random, update, clear, search, sync and list pop-up actions.
  void ListActionsEnabled(bool listNonEmpty);
  void ListViewRebuild();
  void ListViewSelectRange(int first, int last);
  void StatusPositionChanged(int position, int count);
  // Parent, previous and next folder actions: enabled when ListSource is set.
  void DirectoryActionsEnabled(bool enabled);
  // Busy from the outermost BeginListChange to its EndListChange.
  void ListBusy(bool busy);

 private:
  class ListChange;

  bool IsPlayListFile(const QString& name) const;
  TFileList ExpandItems(const QStringList& items);
  TFileList ScanFolderOf(const QString& file);
  void PrepareScan(const QStringList& items);
  void ShowLoadResult(bool found);
  void ClearListFileNameUnlessPlayList();
  QString DeriveListSource() const;
  bool PlayFromCurrentList(const QString& text, OpenMode mode);
  void HandOverState(const TFileInfo& info);
  // Makes entry `index` current and hands the player its record, decoded once.
  bool PlayDecoded(int index, const TFileInfo& record, OpenMode mode);
  ListEntry MakeCurrent(int index, const TFileInfo& record);
  bool OpenDecoded(const TFileInfo& decoded, const QString& text, OpenMode mode);
  // `first` is the decoded record of items.first() when the caller has one.
  bool OpenListAndPlay(const QStringList& items, const QString& selectText, OpenMode mode, const TFileInfo* first);

  TrackSources& sources_;
  TrackPlayer& player_;
  TrackHistory& history_;
  RandomTrack& random_;
  ListMessages& messages_;
  PlayListSettings settings_;

  TFileList entries_;
  int playIndex_ = -1;
  QString playText_;
  QString playFileName_;
  QString listFileName_;
  QString listSource_;
  int changeDepth_ = 0;
  // OpenListAndPlay reports its own outcome by playing.
  bool quietLoad_ = false;
  // Set while a caller hands over the opened track's state itself.
  bool stateHandedOver_ = false;
};

}  // namespace lorvo
