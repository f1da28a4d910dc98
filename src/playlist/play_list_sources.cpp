/*
 * Implements TrackSources by forwarding to FileTypes, FolderScanner, PlayListFile and the sort
 * function. Settings are held by reference and read at each call, so changes take effect without
 * rebuilding this object.
 */
#include "playlist/play_list_sources.h"

namespace lorvo {

PlayListSources::PlayListSources(const FileTypes& types, const PlayListSourceSettings& settings, CaptionKey caption)
    : types_(types), settings_(settings), caption_(std::move(caption)), scanner_(settings.Scan), files_(types) {}

bool PlayListSources::IsPlayListFile(const QString& name) const { return types_.IsPlayListFile(name); }

bool PlayListSources::IsMediaFile(const QString& name) const { return types_.IsMediaFile(name); }

// An empty sameTypeAs_ makes ScanFolder ask for every media extension.
void PlayListSources::SetScanAllMedia() { sameTypeAs_.clear(); }

void PlayListSources::SetScanSameTypeAs(const QString& fileName) { sameTypeAs_ = fileName; }

void PlayListSources::SetScanHidden(bool hidden) { scanner_.SetIncludeHidden(hidden); }

QStringList PlayListSources::ScanFolder(const QString& folder) {
  // The lists may have changed since the extensions were chosen.
  scanner_.SetScanExtensions(types_.ScanExtensions(sameTypeAs_));
  QStringList files;
  scanner_.ScanFolder(folder, files);
  return files;
}

TFileList PlayListSources::ReadPlayListFile(const QString& path) {
  // A failed read also yields an empty list, so callers cannot tell it apart from an empty file.
  return files_.ReadPlayListFile(path).value_or(TFileList());
}

bool PlayListSources::WritePlayListFile(const QString& path, const TFileList& entries) {
  return files_.WritePlayListFile(path, entries, settings_.RelativePath);
}

void PlayListSources::SortPlayList(TFileList& entries) {
  // The sort mode is taken from the settings at the moment of the call.
  lorvo::SortPlayList(entries, settings_.Sort.SortMode, settings_.Sort, caption_);
}

}  // namespace lorvo
