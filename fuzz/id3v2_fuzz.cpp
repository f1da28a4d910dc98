// A version 2 tag comes from any file: no frame size, however broken, may
// make the walk loop, read outside the data or keep more than a frame's start.
#include <QBuffer>
#include <cstdlib>

#include "info/id3_v2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  lorvo::TID3v2 tag;
  if (!tag.Read(buffer)) return 0;
  if (tag.Size < 0 || tag.Size > qint64(size)) std::abort();
  for (const QString* text : {&tag.Title, &tag.Artist, &tag.Album, &tag.Year, &tag.Genre, &tag.Comment})
    if (text->size() > 250) std::abort();
  return 0;
}
