#include "info/track_tags.h"

namespace lorvo {

namespace {

QString FirstNonEmpty(const TrackTags& tags, QString TagFields::*field) {
  for (const TagFields* fields : {&tags.V2, &tags.V1, &tags.Stream})
    if (!(fields->*field).isEmpty()) return fields->*field;
  return {};
}

}  // namespace

const TagFields& TrackTags::Texts() const {
  if (HasV2) return V2;
  if (HasV1) return V1;
  return Stream;
}

QString TrackTags::Title() const { return FirstNonEmpty(*this, &TagFields::Title); }
QString TrackTags::Artist() const { return FirstNonEmpty(*this, &TagFields::Artist); }
QString TrackTags::Album() const { return FirstNonEmpty(*this, &TagFields::Album); }

TrackTags ReadTrackTags(const QString& fileName, const StreamTagReader& streamTags) {
  TrackTags tags;
  if (!streamTags) return tags;
  if (std::optional<TagFields> stream = streamTags(fileName)) {
    tags.HasStream = true;
    tags.Stream = std::move(*stream);
  }
  return tags;
}

}  // namespace lorvo
