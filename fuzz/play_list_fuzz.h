#pragma once
// Shared by the play list file fuzz targets: reads the input as a play list
// file of the given name, then writes what was read and reads that again.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "playlist/file_types.h"
#include "playlist/play_list_file.h"

inline void FuzzPlayListFile(const char* name, const uint8_t* data, size_t size) {
  static const lorvo::FileTypes types;
  const lorvo::PlayListFile files(types);
  const QString path = QStringLiteral("/lists/") + QString::fromLatin1(name);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto entries = files.ReadPlayListBytes(path, bytes);
  if (!entries) return;
  const auto written = files.PlayListBytes(path, *entries, true, bytes);
  if (written) (void)files.ReadPlayListBytes(path, *written);
}
