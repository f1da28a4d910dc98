#pragma once
// The tags a media container carries (Vorbis comments, FLAC, MP4, Matroska),
// as the media framework reads them from a local file.
#include <QString>
#include <optional>

namespace lorvo {

struct ContainerTags {
  QString Title, Artist, Album, Year, Genre, Comment;
  int Track = 0;  // 0 when none
};

// Nothing for an Internet address, a file the framework cannot read within
// `timeoutMs`, or one without any of these tags.
std::optional<ContainerTags> ReadContainerTags(const QString& fileName, int timeoutMs = 3000);

}  // namespace lorvo
