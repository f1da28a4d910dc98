/*
 * Reads a track's tags, falling back to the container's tags, and caches the playing track's tags
 * keyed by file name and modification time.
 */
#include "app/track_tag_source.h"

#include <QFileInfo>

#include "engine/container_tags.h"

namespace lorvo {

namespace {

std::optional<TagFields> StreamTags(const QString& fileName) {
  const std::optional<ContainerTags> tags = ReadContainerTags(fileName);
  if (!tags) return std::nullopt;
  // Aggregate initialisation, so this order must match the declaration order of TagFields' fields.
  return TagFields{tags->Title, tags->Artist, tags->Album, tags->Year, tags->Genre, tags->Comment, tags->Track};
}

}  // namespace

TrackTags ReadTags(const QString& fileName) { return ReadTrackTags(fileName, StreamTags); }

const TrackTags& PlayingTrackTags::Of(const QString& fileName) {
  const QDateTime modified = fileName.isEmpty() ? QDateTime() : QFileInfo(fileName).lastModified();
  // A changed modification time also triggers a reread, so an edited file shows its new tags. An
  // empty name resets the cache to empty tags without touching the disk.
  if (fileName != fileName_ || modified != modified_) {
    fileName_ = fileName;
    modified_ = modified;
    tags_ = fileName.isEmpty() ? TrackTags() : ReadTags(fileName);
  }
  return tags_;
}

}  // namespace lorvo
