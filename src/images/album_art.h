#pragma once
// Making a JPEG file the cover of the playing track's folder: it is copied
// there as "Folder.jpg" after the user agrees. A cover already there goes to
// the trash, never silently lost.
#include <QString>
#include <functional>

namespace lorvo {

struct AlbumArtPorts {
  std::function<bool(const QString& question)> Ask;  // yes or no, yes the default
  std::function<void(const QString& warning)> Warn;
  // The path cut to the question's width.
  std::function<QString(const QString& path)> Shorten;
};

enum class AlbumArtResult {
  NotOffered,  // no local track is playing
  NotJpeg,
  Declined,
  Failed,  // told through Warn
  Registered,
};

AlbumArtResult RegisterAlbumArt(const QString& fileName, const QString& playFileName, const AlbumArtPorts& ports);

}  // namespace lorvo
