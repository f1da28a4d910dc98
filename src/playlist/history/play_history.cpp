#include "playlist/history/play_history.h"

#include <QFileInfo>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/list_questions.h"

namespace lorvo {

PlayHistory::PlayHistory(const FileTypes& types, const StoredListSettings& settings, QObject* parent)
    : QObject(parent), types_(types), settings_(settings) {}

void PlayHistory::SetHistoryIndex(int index) {
  if (index == index_) return;
  index_ = index;
  emit HistoryChanged();
}

TFileInfo PlayHistory::Entry(int index) const { return ValidIndex(index) ? DecodeTrack(list_[index]) : TFileInfo{}; }

void PlayHistory::RecordPlay(const TFileInfo& record) {
  if (suspended_) return;
  const TFileInfo current = Entry(index_);
  if (ValidIndex(index_) && current.FileName == record.FileName && current.ListName == record.ListName) {
    UpdateHistoryEntry(index_, record);
    return;
  }
  // Entries newer than the current one were left over from walking back; an
  // index at the oldest entry or outside the list keeps them all.
  const int newer = index_ >= 0 && index_ < Count() - 1 ? index_ : 0;
  list_.remove(0, newer);
  list_.prepend(EncodeTrack(record));
  index_ = 0;
  LimitCount();
  emit HistoryChanged();
}

void PlayHistory::LimitCount() {
  if (settings_.HistoryMax < 0 || Count() <= settings_.HistoryMax) return;
  list_.resize(settings_.HistoryMax);
  // With no room at all the new entry is gone too: nothing is current.
  if (index_ >= Count()) index_ = Count() - 1;
}

void PlayHistory::UpdateHistoryEntry(int index, const TFileInfo& record) {
  if (!ValidIndex(index)) return;
  list_[index] = EncodeTrack(record);
  emit HistoryChanged();
}

void PlayHistory::LeaveTrack(const QString& playText, const PlayerSnapshot& left) {
  // After the history was cleared while the track played there is no entry.
  if (!ValidIndex(index_)) return;
  TFileInfo entry = Entry(index_);
  entry.FileName = playText;
  entry.SelStart = left.SelStart;
  entry.SelEnd = left.SelEnd;
  entry.Position = autoAdvanced_ ? 0 : left.Position;
  entry.PlayState = autoAdvanced_ ? kDefaultPlayState : left.PlayState;
  UpdateHistoryEntry(index_, entry);
}

void PlayHistory::ClearHistory() {
  list_.clear();
  index_ = -1;
  emit HistoryChanged();
}

void PlayHistory::ClearHistoryAsked(ListQuestions& questions) {
  if (questions.Confirm(WordingText(Wording::ClearHistoryQuestion).arg(Count()))) ClearHistory();
}

TFileInfo PlayHistory::ResumeLookup(const TFileInfo& record, bool plainOnly, bool withLists) const {
  if (plainOnly && (record.FileName.isEmpty() || record.CarriesState() || HasTrackOptions(record.FileName)))
    return record;
  const QFileInfo target(record.FileName);
  if (withLists && !record.FileName.isEmpty() && (target.isDir() || types_.IsPlayListFile(record.FileName))) {
    // A folder or play list continues with the track last played from it.
    for (const QString& line : list_) {
      const TFileInfo entry = DecodeTrack(line);
      if (SameFileName(entry.ListName, record.FileName) && QFileInfo(TrackFileName(entry.FileName)).isFile())
        return entry;
    }
    return record;
  }
  for (const QString& line : list_) {
    const TFileInfo entry = DecodeTrack(line);
    if (!SameFileName(entry.FileName, record.FileName)) continue;
    TFileInfo resumed = record;
    resumed.SelStart = entry.SelStart;
    resumed.SelEnd = entry.SelEnd;
    resumed.Position = entry.Position;
    resumed.PlayState = entry.PlayState;
    return resumed;
  }
  return record;
}

HistoryActionStates PlayHistory::ActionStates(bool trackOpen) const {
  const bool any = !list_.isEmpty();
  return {any, any && index_ > 0, any && index_ <= Count() - (trackOpen ? 2 : 1)};
}

StoredListRead::Status PlayHistory::LoadFile(const QString& path) {
  const StoredListRead read = StoredListFile::Read(StoredList::History, path);
  if (read.status == StoredListRead::Status::Failed) {
    loadFailed_ = true;
    return read.status;
  }
  list_ = read.lines;
  emit HistoryChanged();
  return read.status;
}

bool PlayHistory::SaveFile(const QString& path) const {
  // A history that could not be read is never replaced by this run's.
  if (loadFailed_) return true;
  return StoredListFile::Write(StoredList::History, path, list_, settings_.RelativePath);
}

}  // namespace lorvo
