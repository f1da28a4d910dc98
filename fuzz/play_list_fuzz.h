#pragma once
// Shared by the play list file fuzz targets: reads the input as a play list
// file of the given name, writes what was read (names relative to the file)
// and reads that again, which must give the same entries wherever the format
// can hold them.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/track_text.h"

namespace lorvo::fuzz {

// ASX keeps a name in quotes inside an element that ends at the first "/>",
// and reads back only names of media or addresses: options stay inside the
// quoted name, which then names no media, a name holding "/>" ends the
// element early, and an item that read as a track text with options may have
// become a name of nothing playable.
inline bool AsxCanHold(const FileTypes& types, const TrackEntry& entry) {
  const bool playable = (IsInternetAddress(entry.Text) || types.IsMediaFile(entry.Text)) && !types.IsPlayListFile(entry.Text);
  return playable && (!HasTrackOptions(entry.Text) || IsInternetAddress(entry.Text)) && !entry.Text.contains(u"/>");
}

// A value that is itself an option name is read as the next option, which no
// writer can avoid.
inline bool ValuesReadBack(const TrackEntry& entry) {
  const TFileInfo info = DecodeTrack(entry.Text);
  for (const QString& value : {info.ListName, info.Caption})
    for (const char* option : {"/l", "/n", "/p", "/s", "/e", "/c"})
      if (value.compare(QLatin1String(option), Qt::CaseInsensitive) == 0) return false;
  return true;
}

}  // namespace lorvo::fuzz

inline void FuzzPlayListFile(const char* name, const uint8_t* data, size_t size) {
  static const lorvo::FileTypes types;
  const lorvo::PlayListFile files(types);
  const QString path = QStringLiteral("/lists/") + QString::fromLatin1(name);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto entries = files.ReadPlayListBytes(path, bytes);
  if (!entries) return;
  const auto written = files.PlayListBytes(path, *entries, true, bytes);
  if (!written) return;
  const auto again = files.ReadPlayListBytes(path, *written);
  if (lorvo::PlayListFile::FormatOf(path) == lorvo::PlayListFile::Format::Asx &&
      !std::all_of(entries->begin(), entries->end(),
                   [](const lorvo::TrackEntry& entry) { return lorvo::fuzz::AsxCanHold(types, entry); }))
    return;
  if (!std::all_of(entries->begin(), entries->end(), lorvo::fuzz::ValuesReadBack)) return;
  // An empty list writes a file that no reader recognises.
  if (entries->isEmpty() ? again.has_value() : again != entries) std::abort();
}
