#pragma once
// What the play list needs from folder scanning, file types, play list files
// and sorting. The play list model expands items through this interface only.
#include <QString>
#include <QStringList>

#include "playlist/file_list.h"

namespace lorvo {

class TrackSources {
 public:
  virtual ~TrackSources() = default;

  // File kinds by extension.
  virtual bool IsPlayListFile(const QString& name) const = 0;
  virtual bool IsMediaFile(const QString& name) const = 0;

  // Folder scanning: which extensions a scan collects, whether it includes
  // hidden entries, and the scan itself (files in scan order).
  virtual void SetScanAllMedia() = 0;
  virtual void SetScanSameTypeAs(const QString& fileName) = 0;
  virtual void SetScanHidden(bool hidden) = 0;
  virtual QStringList ScanFolder(const QString& folder) = 0;

  // Play list files; an unreadable file yields no entries.
  virtual TFileList ReadPlayListFile(const QString& path) = 0;
  virtual bool WritePlayListFile(const QString& path, const TFileList& entries) = 0;

  // Sorts by the user's sort mode.
  virtual void SortPlayList(TFileList& entries) = 0;
};

}  // namespace lorvo
