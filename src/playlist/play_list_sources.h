#pragma once
// The play list's sources: file kinds, folder scans, play list files and
// sorting, composed over the settings values the caller owns and may change
// at any time.
#include "playlist/file_types.h"
#include "playlist/folder_scanner.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/sorting/play_list_sort.h"
#include "playlist/track_sources.h"

namespace lorvo {

struct PlayListSourceSettings {
  ScanSettings Scan;        // FindLevel, ExcludeFilter
  SortSettings Sort;        // SortMode, the direction flags, SortCompare
  bool RelativePath = true;
};

class PlayListSources : public TrackSources {
 public:
  // `types` and `settings` are read at every call. `caption` gives the
  // caption an entry sorts by in name mode (its file name when empty).
  PlayListSources(const FileTypes& types, const PlayListSourceSettings& settings, CaptionKey caption = {});

  bool IsPlayListFile(const QString& name) const override;
  bool IsMediaFile(const QString& name) const override;

  void SetScanAllMedia() override;
  void SetScanSameTypeAs(const QString& fileName) override;
  void SetScanHidden(bool hidden) override;
  QStringList ScanFolder(const QString& folder) override;

  TFileList ReadPlayListFile(const QString& path) override;
  bool WritePlayListFile(const QString& path, const TFileList& entries) override;

  void SortPlayList(TFileList& entries) override;

 private:
  const FileTypes& types_;
  const PlayListSourceSettings& settings_;
  CaptionKey caption_;
  FolderScanner scanner_;
  PlayListFile files_;
  // Chosen by the last SetScan call: all media, or the kind of this file.
  QString sameTypeAs_;
};

}  // namespace lorvo
