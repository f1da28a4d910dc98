#pragma once
// What a file's tags say about its track. ID3 tags are read from the file
// itself each time they are needed, never kept: version 2 first, version 1 as
// the fallback; a file with neither takes the tags its container carries
// (Vorbis comments, MP4, FLAC, Matroska) from the media framework.
#include <QString>
#include <functional>
#include <optional>

namespace lorvo {

struct TagFields {
  QString Title, Artist, Album, Year, Genre, Comment;
  int Track = 0;  // 0 when the tag gives none
  friend bool operator==(const TagFields&, const TagFields&) = default;
};

struct TrackTags {
  bool HasV2 = false;  // an ID3v2 header was found (its texts stay empty for versions not read)
  TagFields V2;
  bool HasV1 = false;  // an ID3v1 block was found; its genre is the genre's name
  TagFields V1;
  bool HasStream = false;  // neither ID3 tag, and the container's tags were read
  TagFields Stream;

  // The texts that describe the track: version 2's when that tag exists,
  // else version 1's, else the container's.
  const TagFields& Texts() const;
  // One text, version 2's when not empty, else version 1's, else the container's.
  QString Title() const;
  QString Artist() const;
  QString Album() const;
};

// The tags the media framework reads from a container; nothing when it reads none.
using StreamTagReader = std::function<std::optional<TagFields>(const QString& fileName)>;

// Never fails: an unreadable file gives no tags.
TrackTags ReadTrackTags(const QString& fileName, const StreamTagReader& streamTags = {});

}  // namespace lorvo
