/*
 * Turns a file's ID3v2 and ID3v1 tags, or failing both, the container tags a caller-supplied
 * reader gives, into plain TagFields. ReadTrackTags fills a TrackTags; Texts then picks one whole
 * set by the Has flags, while Title, Artist and Album pick field by field through FirstNonEmpty,
 * so a title missing from version 2 can come from version 1.
 */
#include "info/track_tags.h"

#include <QFile>

#include "info/id3_v1.h"
#include "info/id3_v2.h"

namespace lorvo {

namespace {

// Looks at V2, V1 and Stream in that order whatever the Has flags say; a tag that was not found
// keeps all its texts empty, so it is passed over.
QString FirstNonEmpty(const TrackTags& tags, QString TagFields::*field) {
  for (const TagFields* fields : {&tags.V2, &tags.V1, &tags.Stream})
    if (!(fields->*field).isEmpty()) return fields->*field;
  return {};
}

TagFields FieldsOf(const TID3v2& tag) {
  return {tag.Title, tag.Artist, tag.Album, tag.Year, tag.Genre, tag.Comment, tag.Track};
}

TagFields FieldsOf(const TID3v1& tag) {
  return {tag.Title, tag.Artist, tag.Album, tag.Year, tag.GenreName(), tag.Comment, tag.Track};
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
  QFile file(fileName);
  TID3v2 v2;
  TID3v1 v1;
  if (file.open(QIODevice::ReadOnly) && v2.Read(file) && v2.Exists) {
    tags.HasV2 = true;
    tags.V2 = FieldsOf(v2);
  }
  if (file.isOpen() && v1.Read(file) && v1.Exists) {
    tags.HasV1 = true;
    tags.V1 = FieldsOf(v1);
  }
  // The stream reader is consulted only when neither ID3 tag was found and a reader was given; a
  // file that fails to open reaches it too.
  if (tags.HasV2 || tags.HasV1 || !streamTags) return tags;
  if (std::optional<TagFields> stream = streamTags(fileName)) {
    tags.HasStream = true;
    tags.Stream = std::move(*stream);
  }
  return tags;
}

}  // namespace lorvo
