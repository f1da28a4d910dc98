#pragma once
// The play list's storage: track texts, each with its signed Duration in
// milliseconds (0 never opened, negative failed, positive the length).
#include <QList>
#include <QString>
#include <cstdint>

namespace lorvo {

struct TrackEntry {
  QString Text;
  int32_t Duration = 0;
  bool operator==(const TrackEntry&) const = default;
};

using TFileList = QList<TrackEntry>;

}  // namespace lorvo
