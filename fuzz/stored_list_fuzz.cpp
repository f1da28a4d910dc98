// History, favorites and search history files can be edited by hand or come
// from another program: reading any bytes, with their nested track texts,
// must not crash or hang, and neither may writing what was read back.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "playlist/stored_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using lorvo::StoredList;
  using lorvo::StoredListFile;
  const QString path = QStringLiteral("/data/lists/History.his");
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const StoredList kind : {StoredList::History, StoredList::Favorites, StoredList::Search}) {
    const QStringList lines = StoredListFile::Parse(kind, path, bytes);
    for (const bool relative : {true, false})
      (void)StoredListFile::Parse(kind, path, StoredListFile::Bytes(kind, path, lines, relative));
  }
  return 0;
}
