/*
 * Keeps the play list's entries, the current track (its index and text) and the list's origin
 * (listFileName_ and the listSource_ derived from it). Every change to the entries sits inside a
 * ListChange bracket: the outermost Begin emits ListBusy(true), and the outermost End, when
 * something changed, finds the play index again by text and emits the refresh signals. Opening
 * goes OpenTrackText or OpenTrackInfo, then OpenDecoded, then either the current list or
 * OpenListAndPlay and OpenTracks, and ends in PlayTrack or PlayDecoded handing the entry to
 * player_. Saved play state from history_ is applied at most once per open, guarded by
 * stateHandedOver_. Changing the origin first writes an auto-saved play list file back.
 */
#include "playlist/play_list.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QScopedValueRollback>
#include <algorithm>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "playlist/folder_scanner.h"
#include "playlist/list_messages.h"
#include "playlist/random_track.h"
#include "playlist/track_caption.h"
#include "playlist/track_history.h"
#include "playlist/track_player.h"
#include "playlist/track_sources.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// An empty name is false without asking the disk.
bool IsFile(const QString& name) { return !name.isEmpty() && QFileInfo(name).isFile(); }
bool IsFolder(const QString& name) { return !name.isEmpty() && QFileInfo(name).isDir(); }
bool Exists(const QString& name) { return !name.isEmpty() && QFileInfo::exists(name); }

QStringList EncodeTracks(const QList<TFileInfo>& tracks) {
  QStringList texts;
  texts.reserve(tracks.size());
  for (const TFileInfo& track : tracks) texts << EncodeTrack(track);
  return texts;
}

TFileList EntriesOf(const QStringList& texts) {
  TFileList entries;
  entries.reserve(texts.size());
  for (const QString& text : texts) entries.append({text, 0});
  return entries;
}

// A text as QString::compare ignoring case sees it: each code point folded.
QString FoldedText(const QString& text) {
  QString folded;
  folded.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    // A surrogate pair is folded as one code point, so letters outside the basic plane fold too; a
    // lone surrogate is folded by itself.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    c = QChar::toCaseFolded(c);
    if (QChar::requiresSurrogates(c)) {
      folded += QChar(QChar::highSurrogate(c));
      folded += QChar(QChar::lowSurrogate(c));
    } else {
      folded += QChar(static_cast<char16_t>(c));
    }
  }
  return folded;
}

}  // namespace

// The end of the bracket runs whatever happens inside it; `changed` is set as
// soon as the list itself was touched, so a failure after that still refreshes.
class PlayList::ListChange {
 public:
  // Begin in the constructor and End in the destructor pair up on every exit, early returns and
  // exceptions included; brackets may nest.
  explicit ListChange(PlayList& list) : list_(list) { list_.BeginListChange(); }
  ~ListChange() { list_.EndListChange(changed_); }
  ListChange(const ListChange&) = delete;
  ListChange& operator=(const ListChange&) = delete;
  void MarkChanged() { changed_ = true; }

 private:
  PlayList& list_;
  bool changed_ = false;
};

PlayList::PlayList(TrackSources& sources, TrackPlayer& player, TrackHistory& history, RandomTrack& random,
                   ListMessages& messages, QObject* parent)
    : QObject(parent), sources_(sources), player_(player), history_(history), random_(random), messages_(messages) {}

PlayList::~PlayList() = default;

void PlayList::BeginListChange() {
  // Only the outermost bracket reports the list as busy.
  if (++changeDepth_ == 1) emit ListBusy(true);
}

void PlayList::EndListChange(bool changed) {
  // An End without a Begin is ignored, and inner Ends return without any signal.
  if (changeDepth_ == 0 || --changeDepth_ > 0) return;
  if (changed) {
    // Entries may have moved, so the current track is found again by its text; -1 when it has left
    // the list.
    playIndex_ = FindTrack(playText_);
    emit ListActionsEnabled(!entries_.isEmpty());
    emit ListViewRebuild();
    // The position is 1-based: 0 when nothing plays.
    emit StatusPositionChanged(playIndex_ + 1, TrackCount());
  }
  emit ListBusy(false);
}

bool PlayList::IsPlayListFile(const QString& name) const { return sources_.IsPlayListFile(name); }

void PlayList::PrepareScan(const QStringList& items) {
  messages_.ShowMessage(WordingText(Wording::ListSearching));
  // Whether hidden files are scanned is decided by the first item alone.
  sources_.SetScanHidden(FolderScanner::IncludeHiddenFor(items.value(0)));
}

void PlayList::ShowLoadResult(bool found) {
  // quietLoad_ is set by OpenListAndPlay, which reports through playing instead.
  if (!quietLoad_) messages_.ShowMessage(WordingText(found ? Wording::ListLoaded : Wording::ListNothingFound));
}

TFileList PlayList::ExpandItems(const QStringList& items) {
  TFileList work;
  // One look at the disk per item: 100,000 dropped names must stay quick.
  QList<bool> folders(items.size(), false);
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QString& item = items[i];
    // An empty item gets a default QFileInfo, which is neither a file nor a folder.
    const QFileInfo info = item.isEmpty() ? QFileInfo() : QFileInfo(item);
    if (info.isFile()) {
      // Lengths read from a play list file stay with their entries, so an
      // automatic save writes them back unchanged.
      if (IsPlayListFile(item))
        work += sources_.ReadPlayListFile(item);
      else if (sources_.IsMediaFile(item))
        work.append({item, 0});
    } else if (info.isDir()) {
      // Marked so the second pass skips folders, whose scan results already entered.
      folders[i] = true;
      work += EntriesOf(sources_.ScanFolder(item));
    } else if (HasTrackOptions(item) || IsInternetAddress(item)) {
      work.append({item, 0});
    }
  }
  // Named files of no known type (and missing names) still enter the list,
  // after the rest, each once (ignoring case).
  QSet<QString> held;
  held.reserve(work.size() + items.size());
  // Keys are case-folded, so "A.mp4" and "a.MP4" count as one name and only the first one is kept.
  for (const TrackEntry& entry : work) held.insert(FoldedText(entry.Text));
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QString& item = items[i];
    // IsPlayListFile is checked again here because it looks only at the name, which also catches
    // play list names that are missing on disk.
    if (item.isEmpty() || folders[i] || IsPlayListFile(item)) continue;
    const QString key = FoldedText(item);
    if (held.contains(key)) continue;
    held.insert(key);
    work.append({item, 0});
  }
  return work;
}

TFileList PlayList::ScanFolderOf(const QString& file) {
  // With FindSameType the folder scan keeps only files of the same type as `file`.
  if (settings_.FindSameType)
    sources_.SetScanSameTypeAs(file);
  else
    sources_.SetScanAllMedia();
  const QStringList found = sources_.ScanFolder(FolderOf(file));
  TFileList work = EntriesOf(found);
  // The file itself is added at the end when the scan did not return it, so the file that was
  // opened is always in the list.
  if (std::none_of(found.begin(), found.end(), [&file](const QString& f) { return SameFileName(f, file); }))
    work.append({file, 0});
  return work;
}

bool PlayList::OpenTracks(const QStringList& items) {
  const bool single = items.size() == 1;
  const QString first = items.value(0);
  // One existing play list file; its entries keep their stored order and it becomes the list even
  // when empty.
  const bool singlePlayList = single && IsFile(first) && IsPlayListFile(first);
  bool replaced = false;
  bool found = false;
  {
    ListChange change(*this);
    PrepareScan(items);
    TFileList work;
    // A single ordinary file with FindDirectory on opens its whole folder instead.
    if (single && IsFile(first) && !singlePlayList && settings_.FindDirectory) {
      work = ScanFolderOf(first);
    } else {
      sources_.SetScanAllMedia();
      work = ExpandItems(items);
    }
    found = !work.isEmpty();
    // A single play list file replaces the list even with no entries, so that it still becomes the
    // origin.
    if (found || singlePlayList) {
      // The old origin is saved (with the old list) before the list is replaced.
      SetListFileName(single ? first : QString());
      change.MarkChanged();
      entries_ = work;
      // Scanned and dropped items are sorted; a play list keeps its own order.
      if (!singlePlayList) sources_.SortPlayList(entries_);
      replaced = true;
    }
  }
  // Reported after the bracket has ended, so the refresh signals come first.
  ShowLoadResult(found);
  return replaced;
}

// Returns the index of the first added entry, or -1 when nothing was added.
int PlayList::AddTracks(const QStringList& items) {
  int first = -1;
  {
    ListChange change(*this);
    PrepareScan(items);
    sources_.SetScanAllMedia();
    const TFileList work = ExpandItems(items);
    if (!work.isEmpty()) {
      change.MarkChanged();
      first = TrackCount();
      entries_ += work;
      // Added entries make a folder or track origin stale; a play list origin is kept for its
      // auto-save.
      ClearListFileNameUnlessPlayList();
    }
  }
  ShowLoadResult(first >= 0);
  return first;
}

int PlayList::AddTrackInfos(const QList<TFileInfo>& tracks) { return AddTracks(EncodeTracks(tracks)); }

int PlayList::MoveTracks(const QList<int>& indexes, int target) {
  TFileList held;
  int point = target;
  {
    ListChange change(*this);
    int before = 0;
    // Taken from the back of `indexes`, so with ascending indexes each removal leaves the indexes
    // still to come valid.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
      const int index = *it;
      if (index < 0 || index >= TrackCount()) continue;
      held.append(entries_.takeAt(index));
      if (index < target) ++before;
    }
    if (!held.isEmpty()) change.MarkChanged();
    // Indexes {1, 2} with target 5 in 7 entries: before is 2, point is 5 - 2 + 1 = 4, and the
    // block lands right after the former entry 5.
    point = std::clamp(before > 0 ? target - before + 1 : target, 0, TrackCount());
    // Taken last to first and inserted at one point: the former order returns.
    for (const TrackEntry& entry : held) entries_.insert(point, entry);
  }
  // Selected only after the bracket, when the view has been rebuilt.
  if (!held.isEmpty()) SelectTracks(point, point + static_cast<int>(held.size()) - 1);
  return point;
}

void PlayList::DeleteTrack(int index) { DeleteTracks({index}); }

void PlayList::DeleteTracks(const QList<int>& indexes) {
  QList<int> sorted = indexes;
  // Descending and without duplicates, so removing from the back keeps the remaining indexes valid
  // and an index listed twice is removed once.
  std::sort(sorted.begin(), sorted.end(), std::greater<int>());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  ListChange change(*this);
  bool removed = false;
  for (const int index : sorted) {
    if (index < 0 || index >= TrackCount()) continue;
    change.MarkChanged();
    entries_.removeAt(index);
    removed = true;
  }
  // An emptied list drops its origin unless that is a play list file.
  if (removed && entries_.isEmpty()) ClearListFileNameUnlessPlayList();
}

void PlayList::ClearList() {
  ListChange change(*this);
  change.MarkChanged();
  entries_.clear();
  ClearListFileNameUnlessPlayList();
}

// Lengths come in with the entries and the origin is kept.
void PlayList::LoadEntries(const TFileList& entries) {
  ListChange change(*this);
  change.MarkChanged();
  entries_ = entries;
}

void PlayList::SortList() {
  ListChange change(*this);
  change.MarkChanged();
  sources_.SortPlayList(entries_);
}

void PlayList::ReverseList() {
  ListChange change(*this);
  change.MarkChanged();
  std::reverse(entries_.begin(), entries_.end());
}

void PlayList::ReplaceTrack(int index, const QString& text) {
  if (index < 0 || index >= TrackCount()) return;
  ListChange change(*this);
  change.MarkChanged();
  // The replaced entry's length is reset to 0.
  entries_[index] = {text, 0};
  ClearListFileNameUnlessPlayList();
}

void PlayList::ReplaceTracks(const QStringList& texts) {
  ListChange change(*this);
  const qsizetype count = std::min(texts.size(), entries_.size());
  for (qsizetype i = 0; i < count; ++i) {
    // An empty text keeps the old entry; texts beyond the list's size are ignored.
    if (texts[i].isEmpty()) continue;
    change.MarkChanged();
    entries_[i] = {texts[i], 0};
  }
  // The origin is dropped even when no text replaced anything.
  ClearListFileNameUnlessPlayList();
}

// The first pass tests entries with a nonzero length and the second the rest: equal texts at 2
// (length 0) and 5 (length 90000) give 5.
int PlayList::FindTrack(const QString& text) const {
  // Of equal texts, the entry that was already opened is the current one.
  for (const bool opened : {true, false})
    for (int i = 0; i < TrackCount(); ++i)
      if ((entries_[i].Duration != 0) == opened && entries_[i].Text == text) return i;
  return -1;
}

QString PlayList::TrackText(int index) const {
  // Out of range gives an empty text, which FindTrack and the search read as no entry.
  return index >= 0 && index < TrackCount() ? entries_[index].Text : QString();
}

int32_t PlayList::TrackDuration(int index) const {
  return index >= 0 && index < TrackCount() ? entries_[index].Duration : 0;
}

void PlayList::SetTrackDuration(int index, int32_t duration) {
  if (index >= 0 && index < TrackCount()) entries_[index].Duration = duration;
}

bool PlayList::PlayTrack(int index, OpenMode mode) {
  if (index < 0 || index >= TrackCount()) return false;
  return PlayDecoded(index, DecodeTrack(entries_[index].Text), mode);
}

ListEntry PlayList::MakeCurrent(int index, const TFileInfo& record) {
  // Set before the player opens, so the current index and caption follow the chosen entry even
  // when opening fails.
  playIndex_ = index;
  playText_ = entries_[index].Text;
  playFileName_ = record.FileName;
  return {playText_, record, listFileName_};
}

bool PlayList::PlayDecoded(int index, const TFileInfo& record, OpenMode mode) {
  if (index < 0 || index >= TrackCount()) return false;
  const ListEntry entry = MakeCurrent(index, record);
  TFileInfo info = record;
  // ResumeMode 3 looks up the resume state here unless OpenDecoded has already looked it up for
  // this open.
  if (!stateHandedOver_ && settings_.ResumeMode == 3) info = history_.ResumeLookup(info, true, false);
  const bool opened = player_.OpenTrack(entry, mode);
  // Saved state is applied only after a successful open.
  if (opened && !stateHandedOver_) HandOverState(info);
  return opened;
}

void PlayList::HandOverState(const TFileInfo& info) {
  player_.ApplySavedState(settings_.ForcePlay ? kDefaultPlayState : info.PlayState, info.Position, info.SelEnd,
                          info.SelStart);
}

bool PlayList::PlayFromCurrentList(const QString& text, OpenMode mode) {
  // With HistoryNavigation off the current list is never reused; an absent text gives -1, which
  // PlayTrack refuses.
  return settings_.HistoryNavigation && PlayTrack(FindTrack(text), mode);
}

bool PlayList::OpenTrackText(const QString& text, OpenMode mode) { return OpenDecoded(DecodeTrack(text), text, mode); }

bool PlayList::OpenTrackInfo(const TFileInfo& track, OpenMode mode) {
  return OpenDecoded(track, EncodeTrack(track), mode);
}

bool PlayList::OpenDecoded(const TFileInfo& decoded, const QString& text, OpenMode mode) {
  TFileInfo info = decoded;
  // OpenDecoded looks up resume state for ResumeMode 2 and 3.
  if (settings_.ResumeMode == 2 || settings_.ResumeMode == 3) info = history_.ResumeLookup(info, true, true);
  const bool carriesState = info.CarriesState();
  bool opened = false;
  {
    // While the state is carried, nested PlayDecoded calls leave it alone; the old flag comes back
    // when this block ends.
    QScopedValueRollback handOver(stateHandedOver_, carriesState);
    const bool hasList = !info.ListName.isEmpty();
    const bool hasFile = !info.FileName.isEmpty();
    if (hasList && hasFile) {
      // With both names, the current list is reused only when it is that list file and holds the
      // track; otherwise the list is opened and the track selected.
      opened = (SameFileName(info.ListName, listFileName_) && PlayFromCurrentList(info.FileName, mode)) ||
               OpenListAndPlay({info.ListName}, info.FileName, mode);
    } else if (hasList) {
      opened = OpenListAndPlay({info.ListName}, QString(), mode);
    } else if (hasFile) {
      // A track alone: the current list first, else the text opens as a single item and its
      // decoded record travels with it.
      opened = PlayFromCurrentList(info.FileName, mode) || OpenListAndPlay({text}, QString(), mode, &decoded);
    } else {
      player_.CloseTrack();
    }
  }
  // Applied after the flag is restored, once for the whole open.
  if (opened && carriesState) HandOverState(info);
  return opened;
}

bool PlayList::OpenListAndPlay(const QStringList& items, const QString& selectText, OpenMode mode) {
  return OpenListAndPlay(items, selectText, mode, nullptr);
}

bool PlayList::OpenTrackInfosAndPlay(const QList<TFileInfo>& tracks) {
  return OpenListAndPlay(EncodeTracks(tracks), QString(), OpenMode::Normal, tracks.isEmpty() ? nullptr : &tracks.first());
}

bool PlayList::OpenListAndPlay(const QStringList& items, const QString& selectText, OpenMode mode,
                               const TFileInfo* first) {
  if (items.isEmpty()) return false;
  const int previousIndex = playIndex_;
  // Restored below only when the load replaced nothing.
  playIndex_ = -1;
  {
    // The load's own status message is held back during this open.
    QScopedValueRollback quiet(quietLoad_, true);
    if (!OpenTracks(items)) {
      playIndex_ = previousIndex;
      return false;
    }
  }
  // A replaced but empty list, such as an empty play list file, leaves nothing to play.
  if (entries_.isEmpty()) {
    player_.CloseTrack();
    return false;
  }
  // An absent text gives -1 and so false.
  if (!selectText.isEmpty()) return PlayTrack(FindTrack(selectText), mode);
  const QString& firstItem = items.first();
  // A file or address item plays its own entry; a folder or play list plays the first entry, or a
  // random one in random play mode.
  if (!IsFolder(firstItem) && !IsPlayListFile(firstItem)) {
    // The entry holds the first item's text: its record is the caller's.
    const int index = FindTrack(firstItem);
    // The caller's record is used instead of decoding the entry's text.
    return first ? PlayDecoded(index, *first, mode) : PlayTrack(index, mode);
  }
  return PlayTrack(settings_.PlayMode == kRandomPlayMode ? random_.RandomIndex(TrackCount()) : 0, mode);
}

void PlayList::UpdateList() {
  const bool wasSuspended = history_.RecordingSuspended();
  // Recording is suspended while the list is read again and the track reopens.
  history_.SetRecordingSuspended(true);
  // Restores the recording state however this ends.
  struct Resume {
    TrackHistory& history;
    bool suspended;
    ~Resume() { history.SetRecordingSuspended(suspended); }
  } resume{history_, wasSuspended};

  // The list's own name is read again first; when it is gone, its derived source is used instead.
  if (Exists(listFileName_))
    OpenTracks({listFileName_});
  else if (Exists(listSource_))
    OpenTracks({listSource_});
  // Only the list reloads when no media is loaded.
  if (!player_.IsMediaLoaded()) return;
  // The track comes back as it was left; when it has left the list, it only closes.
  const int index = FindTrack(playText_);
  // An empty ListEntry tells the player that the track has left the list.
  player_.ReopenTrack(index < 0 ? ListEntry() : MakeCurrent(index, DecodeTrack(entries_[index].Text)));
}

void PlayList::CloseList() {
  player_.CloseTrack();
  playIndex_ = -1;
  // The origin is cleared while the old entries are still there, so an auto-save writes them
  // before ClearList empties the list.
  SetListFileName(QString());
  ClearList();
}

void PlayList::CloseTrack() {
  player_.CloseTrack();
  playIndex_ = -1;
}

int PlayList::PasteTracks(const QString& clipboardText) {
  // CR LF is tried first, so it counts as one break; built once for all calls.
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList kept;
  for (const QString& line : clipboardText.split(kLineBreak, Qt::SkipEmptyParts)) {
    const QString name = TrackFileName(line);
    // Only lines whose file exists or is an internet address are kept; the whole line, options
    // included, is added.
    if (IsInternetAddress(name) || Exists(name)) kept << line;
  }
  return AddTracks(kept);
}

void PlayList::SelectTracks(int first, int last) { emit ListViewSelectRange(first, last); }

void PlayList::ClearListFileNameUnlessPlayList() {
  // A play list origin survives edits, so that its later auto-save writes the edited entries back.
  if (!IsPlayListFile(listFileName_)) SetListFileName(QString());
}

// A folder is its own source, a play list file is one only while it exists, and empty or internet
// names give none.
QString PlayList::DeriveListSource() const {
  if (IsFolder(listFileName_)) return listFileName_;
  if (IsPlayListFile(listFileName_)) return Exists(listFileName_) ? listFileName_ : QString();
  if (listFileName_.isEmpty() || IsInternetAddress(listFileName_)) return {};
  // A single track text opened with options: its folder is that of its file.
  const QString folder = FolderOf(TrackFileName(listFileName_));
  // The track's folder counts only when it exists.
  return IsFolder(folder) ? folder : QString();
}

void PlayList::SetListFileName(const QString& name) {
  // The same name again changes nothing and writes nothing.
  if (name == listFileName_) return;
  // An edited copy of a play list file goes back to that file before the list
  // takes another origin; a failed write leaves the file as it was.
  if (settings_.AutoSave && IsFile(listSource_) && IsPlayListFile(listSource_))
    sources_.WritePlayListFile(listSource_, entries_);
  listFileName_ = name;
  // The source is derived after the new name is stored, because DeriveListSource reads
  // listFileName_.
  listSource_ = DeriveListSource();
  // Folder actions work from listSource_ and are enabled only when it is known.
  emit DirectoryActionsEnabled(!listSource_.isEmpty());
}

QString PlayList::PlayCaption() const {
  // Empty when nothing plays; built from the current text, not from the entry at the index.
  return playIndex_ < 0 ? QString() : MakeTrackCaption(playText_, settings_.ShowExt, ExtensionMode::AlwaysDrop);
}

}  // namespace lorvo
