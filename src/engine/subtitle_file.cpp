/*
 * Looks beside a local media file for a subtitle file by swapping its extension for each subtitle
 * extension in turn, lower case before upper.
 */
#include "engine/subtitle_file.h"

#include <QFileInfo>

#include "core/path_rules.h"

namespace lorvo {
namespace {

constexpr const char* kSubtitleExtensions[] = {"srt", "ass", "ssa", "sub", "vtt"};

}  // namespace

QString SubtitleFileBeside(const QString& mediaFile) {
  if (mediaFile.isEmpty() || IsInternetAddress(mediaFile)) return {};
  const QString extension = FileExtension(mediaFile);
  for (const char* subtitle : kSubtitleExtensions)
    if (extension.mid(1).compare(QLatin1String(subtitle), Qt::CaseInsensitive) == 0) return {};
  // The extension includes its dot, so for film.mkv the base is "film." and the first try is
  // film.srt.
  const QString base = mediaFile.left(mediaFile.size() - extension.size()) + u'.';
  for (const char* subtitle : kSubtitleExtensions) {
    for (const QString& suffix : {QString::fromLatin1(subtitle), QString::fromLatin1(subtitle).toUpper()}) {
      // Reading a pipe or a device could block the graph.
      if (QFileInfo(base + suffix).isFile()) return base + suffix;
    }
  }
  return {};
}

}  // namespace lorvo
