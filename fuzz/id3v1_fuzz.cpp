// Any file's last 128 bytes may look like a version 1 block: reading must
// not crash and the texts must fit their fields.
#include <QBuffer>
#include <cstdlib>

#include "info/id3_v1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  lorvo::TID3v1 tag;
  const bool read = tag.Read(buffer);
  if (read != (size >= 128)) std::abort();
  if (tag.Title.size() > 30 || tag.Comment.size() > 30 || tag.Year.size() > 4) std::abort();
  (void)tag.GenreName();
  return 0;
}
