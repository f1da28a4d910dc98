/*
 * Gives each PlayList test a list wired to five recording fakes and a temporary folder of real
 * files; a test drives the list and then checks the fakes' logs and the fixture's signal counters.
 * FakeSources answers scans from the real folder, using kinds taken from file extensions, and
 * serves play list contents from a map keyed by path. FakePlayer reads the list's own PlayIndex to
 * name each open in its log. The fakes are declared before `list`, so they are built before it and
 * destroyed after it. Fill adds tracks and then resets every counter, so assertions see only later
 * effects.
 */
#pragma once
// Fakes for the play list's collaborators and a folder of real files to
// expand: a.avi, b.avi, c.mp3, d.txt, list.m3u and sub/e.avi.
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "playlist/list_messages.h"
#include "playlist/play_list.h"
#include "playlist/random_track.h"
#include "playlist/track_history.h"
#include "playlist/track_player.h"
#include "playlist/track_sources.h"
#include "support/temp_folder.h"

namespace lorvo::test {

// Kinds by extension; scans list the real folder and return names in reverse
// order so that the sort (ascending) is visible.
class FakeSources : public TrackSources {
 public:
  // Play lists are recognised by ".m3u" in any case, while KindOf is case-sensitive, so "x.AVI"
  // counts as neither media nor a play list.
  bool IsPlayListFile(const QString& name) const override { return name.endsWith(".m3u", Qt::CaseInsensitive); }
  bool IsMediaFile(const QString& name) const override { return !KindOf(name).isEmpty(); }
  void SetScanAllMedia() override { scanKind = "media"; }
  void SetScanSameTypeAs(const QString& fileName) override {
    // A file of no known kind, such as "d.txt", makes the next scan collect all media rather than
    // nothing.
    scanKind = KindOf(fileName).isEmpty() ? QStringLiteral("media") : KindOf(fileName);
  }
  void SetScanHidden(bool hidden) override { scanHidden = hidden; }
  // When throwOnScan is set, the call throws before the folder is added to `scanned`, so a failed
  // scan leaves no trace there.
  QStringList ScanFolder(const QString& folder) override {
    if (throwOnScan) throw std::runtime_error("scan failed");
    scanned << folder;
    QStringList found;
    const QDir dir(folder);
    // Only files directly in `folder` are listed, so sub/e.avi appears only when "sub" itself is
    // scanned; the reversed name order (b.avi before a.avi) means an ascending result proves the
    // list sorted it.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::Reversed)) {
      const QString kind = KindOf(name);
      if (!kind.isEmpty() && (scanKind == "media" || kind == scanKind)) found << dir.filePath(name);
    }
    return found;
  }
  // Every call counts as a read, even for a path with no registered entries; such a path yields an
  // empty list.
  TFileList ReadPlayListFile(const QString& path) override {
    ++reads;
    const auto it = playLists.find(path);
    return it == playLists.end() ? TFileList{} : it->second;
  }
  // Writes always succeed and are kept in call order with a copy of the entries, for the auto-save
  // tests.
  bool WritePlayListFile(const QString& path, const TFileList& entries) override {
    writes.push_back({path, entries});
    return true;
  }
  // Sorts by Text with QString's case-sensitive operator<; throwOnSort lets a test fail the list
  // after a scan has already succeeded.
  void SortPlayList(TFileList& entries) override {
    if (throwOnSort) throw std::runtime_error("sort failed");
    std::sort(entries.begin(), entries.end(), [](const TrackEntry& a, const TrackEntry& b) { return a.Text < b.Text; });
  }

  static QString KindOf(const QString& name) {
    if (name.endsWith(".avi")) return QStringLiteral("video");
    if (name.endsWith(".mp3")) return QStringLiteral("audio");
    return {};
  }

  // "media" means every known kind; otherwise the scan keeps only files whose KindOf equals this
  // value.
  QString scanKind = "media";
  bool scanHidden = false;
  bool throwOnScan = false;
  bool throwOnSort = false;
  QStringList scanned;
  int reads = 0;
  std::map<QString, TFileList> playLists;
  std::vector<std::pair<QString, TFileList>> writes;
};

// Records every call as a line of the log.
// Entries are named by their index in the list, which has made them current.
class FakePlayer : public TrackPlayer {
 public:
  // The index is read from the list at call time, so the list must set its play index before
  // opening; the checks confirm that the entry handed over is the text at that index and that its
  // Record decodes from that text.
  bool OpenTrack(const ListEntry& entry, OpenMode mode) override {
    const int index = list->PlayIndex();
    EXPECT_EQ(entry.Text, list->TrackText(index));
    EXPECT_EQ(entry.Record, DecodeTrack(entry.Text));
    log << QStringLiteral("open %1").arg(index) + (mode == OpenMode::Restore ? QStringLiteral(" quietly") : QString());
    // An index listed in `failing` makes the open fail, and IsMediaLoaded then reports false.
    loaded = !failing.contains(index);
    return loaded;
  }
  void CloseTrack() override {
    log << "close";
    loaded = false;
  }
  bool IsMediaLoaded() const override { return loaded; }
  // The log puts selStart before selEnd, the reverse of the parameter order; for example "/s 1000
  // /e 2000 /p 1500 /c 5" logs "state 5 p1500 s1000 e2000".
  void ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) override {
    log << QStringLiteral("state %1 p%2 s%3 e%4").arg(state).arg(position).arg(selStart).arg(selEnd);
  }
  // Logs "remember", closes, and reopens in Restore mode (logged as "quietly"); an entry with an
  // empty file name skips the open and logs "restore 0".
  bool ReopenTrack(const ListEntry& entry) override {
    log << "remember";
    CloseTrack();
    const bool reopened = !entry.Record.FileName.isEmpty() && OpenTrack(entry, OpenMode::Restore);
    log << QStringLiteral("restore %1").arg(reopened);
    return reopened;
  }
  QString PositionText() const override { return positionText; }

  // Must point at the fixture's list before any open, because OpenTrack dereferences it; the
  // fixture constructor sets it.
  const PlayList* list = nullptr;
  QStringList log;
  QList<int> failing;
  bool loaded = false;
  QString positionText;
};

class FakeHistory : public TrackHistory {
 public:
  // Logs its arguments as "file plainN listsN" with the flags shown as 1 or 0; the position is
  // replaced only for plain records that have a registered resume position, and every other field
  // passes through unchanged.
  TFileInfo ResumeLookup(const TFileInfo& record, bool plainOnly, bool withLists) const override {
    lookups << QStringLiteral("%1 plain%2 lists%3").arg(record.FileName).arg(plainOnly).arg(withLists);
    TFileInfo result = record;
    if (record.IsPlain() && resumePositions.contains(record.FileName))
      result.Position = resumePositions.value(record.FileName);
    return result;
  }
  bool RecordingSuspended() const override { return suspended; }
  void SetRecordingSuspended(bool value) override {
    suspended = value;
    suspensions << value;
  }

  // Mutable because ResumeLookup is const but still has to record each call.
  mutable QStringList lookups;
  QHash<QString, int32_t> resumePositions;
  bool suspended = false;
  QList<bool> suspensions;
};

class FakeRandom : public RandomTrack {
 public:
  // Clamps to the last index; with index 2 and a two-entry list it returns 1, and an empty list
  // gives -1.
  int RandomIndex(int trackCount) override { return std::min(index, trackCount - 1); }
  int index = 0;
};

class FakeMessages : public ListMessages {
 public:
  void ShowMessage(const QString& text) override { texts << text; }
  void ShowFavoritesChanged() override { ++favoriteChanges; }
  QStringList texts;
  int favoriteChanges = 0;
};

class PlayListTest : public ::testing::Test {
 protected:
  // list.m3u is registered as c.mp3 (120000) then a.avi, out of name order, so tests can tell a
  // play list's own order from a sorted scan.
  PlayListTest() {
    player.list = &list;
    for (const char* name : {"a.avi", "b.avi", "c.mp3", "d.txt", "sub/e.avi"}) folder.Write(name, "x");
    playListFile = folder.Write("list.m3u", "#EXTM3U\r\n");
    sources.playLists[playListFile] = {{folder.File("c.mp3"), 120000}, {folder.File("a.avi"), 0}};
    // These connections count rebuilds, record selected ranges as "first-last" and record each
    // busy flag, so tests can check which signals the list emitted.
    QObject::connect(&list, &PlayList::ListViewRebuild, [this] { ++rebuilds; });
    QObject::connect(&list, &PlayList::ListViewSelectRange, [this](int first, int last) {
      selections << QStringLiteral("%1-%2").arg(first).arg(last);
    });
    QObject::connect(&list, &PlayList::ListBusy, [this](bool busy) { busyChanges << busy; });
  }

  QString F(const char* name) const { return folder.File(QString::fromUtf8(name)); }
  // The list's texts with the folder path removed, for short expectations.
  QStringList Texts() const {
    QStringList texts;
    // Removes every occurrence of the folder path, so entries with options such as "q.avi /p 5"
    // shorten as well.
    for (const TrackEntry& entry : list.Entries()) texts << QString(entry.Text).replace(folder.Path(), "");
    return texts;
  }
  void Fill(const QStringList& texts) {
    list.AddTracks(texts);
    rebuilds = 0;
    selections.clear();
    busyChanges.clear();
    messages.texts.clear();
  }

  TempFolder folder;
  QString playListFile;
  FakeSources sources;
  FakePlayer player;
  FakeHistory history;
  FakeRandom random;
  FakeMessages messages;
  PlayList list{sources, player, history, random, messages};
  int rebuilds = 0;
  QStringList selections;
  QList<bool> busyChanges;
};

}  // namespace lorvo::test
