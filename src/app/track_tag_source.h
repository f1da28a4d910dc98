#pragma once
// Where every consumer (clipboard, properties dialog, display, MPRIS) takes a
// track's tags from: the ID3 tags in the file, or the container's tags as
// the media framework reads them when the file has none.
#include <QDateTime>
#include <QString>

#include "info/track_tags.h"

namespace lorvo {

TrackTags ReadTags(const QString& fileName);

// The playing track's tags, read once while the file stays as it is: the
// display and MPRIS clients ask for them at every change, and a file
// without ID3 tags costs the media framework a pass over it.
class PlayingTrackTags {
 public:
  const TrackTags& Of(const QString& fileName);

 private:
  QString fileName_;
  QDateTime modified_;
  TrackTags tags_;
};

}  // namespace lorvo
