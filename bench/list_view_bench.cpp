// The play list's view with 100,000 entries on the offscreen platform: from
// the M3U file to the list painted, scrolling top to bottom a page at a time
// (each page painted), and select all + delete.
#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "bench_timer.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/list_messages.h"
#include "playlist/play_list.h"
#include "playlist/play_list_model.h"
#include "playlist/random_track.h"
#include "playlist/track_history.h"
#include "playlist/track_player.h"
#include "playlist/track_sources.h"
#include "playlist/ui/play_list_view.h"

namespace {

using namespace lorvo;

// The list's collaborators reduced to what loading a list file needs.
class Sources : public TrackSources {
 public:
  // Holds a reference, so the PlayListFile must outlive this object; in main both live to the end.
  explicit Sources(const PlayListFile& files) : files_(files) {}
  // Only names ending in .m3u count as list files, so the path added in main goes through
  // ReadPlayListFile below.
  bool IsPlayListFile(const QString& name) const override { return name.endsWith(QStringLiteral(".m3u")); }
  bool IsMediaFile(const QString&) const override { return true; }
  void SetScanAllMedia() override {}
  void SetScanSameTypeAs(const QString&) override {}
  void SetScanHidden(bool) override {}
  QStringList ScanFolder(const QString&) override { return {}; }
  // A list that cannot be read comes back as an empty list instead of an error, which would show
  // up as zero rows.
  TFileList ReadPlayListFile(const QString& path) override { return files_.ReadPlayListFile(path).value_or(TFileList()); }
  bool WritePlayListFile(const QString&, const TFileList&) override { return true; }
  void SortPlayList(TFileList&) override {}

 private:
  const PlayListFile& files_;
};
// Opening any track reports success and loads nothing, so no playback work enters the timings.
class Player : public TrackPlayer {
 public:
  bool OpenTrack(const ListEntry&, OpenMode) override { return true; }
  void CloseTrack() override {}
  bool IsMediaLoaded() const override { return false; }
  void ApplySavedState(uint8_t, int32_t, int32_t, int32_t) override {}
  bool ReopenTrack(const ListEntry&) override { return false; }
  QString PositionText() const override { return {}; }
};
class History : public TrackHistory {
 public:
  TFileInfo ResumeLookup(const TFileInfo& record, bool, bool) const override { return record; }
  // Reports recording as suspended whatever the setter is told.
  bool RecordingSuspended() const override { return true; }
  void SetRecordingSuspended(bool) override {}
};
class Random : public RandomTrack {
 public:
  // Always picks the first index.
  int RandomIndex(int) override { return 0; }
};
class Messages : public ListMessages {
 public:
  void ShowMessage(const QString&) override {}
  void ShowFavoritesChanged() override {}
};

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is built, because Qt chooses the platform plugin when the application
  // object starts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  TFileList entries;
  for (int i = 0; i < 100000; ++i) {
    TFileInfo info;
    // 100 tracks per album folder: entry 12345 becomes album 123/track 45.mp3.
    info.FileName = dir.filePath(QStringLiteral("音楽/album %1/track %2.mp3").arg(i / 100).arg(i % 100));
    if (i % 10 == 0) info.Caption = QStringLiteral("曲 %1").arg(i);
    // Every tenth entry has a caption; the second value cycles from 0 to 599,000 in steps of 1000.
    entries.append({EncodeTrack(info), 1000 * (i % 600)});
  }
  const FileTypes types;
  const PlayListFile files(types);
  const QString path = dir.filePath(QStringLiteral("list.m3u"));
  // Without the list file there is nothing to load, so the run stops with status 1.
  if (!files.WritePlayListFile(path, entries, true)) return 1;

  Sources sources(files);
  Player player;
  History history;
  Random random;
  Messages messages;
  PlayList list(sources, player, history, random, messages);
  PlayListView view(list);
  view.resize(420, 600);
  view.show();
  // Lets the first show and layout finish so they are not counted in the first load.
  QApplication::processEvents();

  const Timing load = Best(3, [&] {
    // Cleared first so each run loads 100,000 entries instead of adding to the previous run's.
    list.ClearList();
    list.AddTracks({path});
    // repaint() paints at once instead of queueing, so the painting falls inside the timing.
    view.viewport()->repaint();
  });
  Report("M3U file to list painted, 100,000", load);
  std::printf("  %d rows\n", view.Model().rowCount());

  // A page at a time, each page painted before the next.
  QScrollBar* bar = view.verticalScrollBar();
  std::vector<double> pages;
  bar->setValue(0);
  view.viewport()->repaint();
  while (bar->value() < bar->maximum()) {
    QElapsedTimer timer;
    timer.start();
    // The last step may be cut short at the maximum, which ends the loop.
    bar->setValue(bar->value() + bar->pageStep());
    view.viewport()->repaint();
    pages.push_back(timer.nsecsElapsed() / 1e6);
  }
  // Sorted so the median and 99th percentile are plain indexes: with 500 pages they are pages[250]
  // and pages[495].
  std::sort(pages.begin(), pages.end());
  // No pages are recorded when every row fits without scrolling.
  if (!pages.empty())
    std::printf("%-38s %zu pages, median %.3f ms, 99th %.3f ms, worst %.3f ms\n", "scroll a page and paint",
                pages.size(), pages[pages.size() / 2], pages[pages.size() * 99 / 100], pages.back());

  // One run only: after the first the list is empty and there is nothing left to delete.
  const Timing remove = Best(1, [&] {
    view.selectAll();
    list.DeleteTracks(view.SelectedRows());
    view.viewport()->repaint();
  });
  Report("select all + delete, 100,000", remove);
  // Exit status is 0 only when the delete left no tracks.
  return list.TrackCount() == 0 ? 0 : 1;
}
