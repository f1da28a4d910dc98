// History, favorites and search history files can be edited by hand or come
// from another program: reading any bytes, with their nested track texts,
// must not crash or hang. What was read survives being written and read
// again, with names relative to the file or not: the same names (as file
// names), captions, positions, selections and states; except where a line
// holds what no writer can express (a name that reads as options, a value
// that is itself an option name, control characters, a text no writer made).
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/path_rules.h"
#include "playlist/history/stored_list_file.h"
#include "playlist/track_text.h"

namespace {

using lorvo::DecodeTrack;
using lorvo::EncodeTrack;
using lorvo::SameFileName;
using lorvo::StoredList;
using lorvo::TFileInfo;

bool LooksLikeOption(const QString& value) {
  static const char* const kOptions[] = {"/l", "/n", "/p", "/s", "/e", "/c"};
  for (const char* option : kOptions)
    if (value.compare(QLatin1String(option), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Control characters separate items inside a track text but never mark its options.
bool HasControl(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 32) return true;
  return false;
}

bool Expressible(const TFileInfo& record) {
  return !record.FileName.contains(QLatin1String(" /")) && !record.ListName.contains(QLatin1String(" /")) &&
         !LooksLikeOption(record.ListName) && !LooksLikeOption(record.Caption);
}

bool SameRecord(const TFileInfo& a, const TFileInfo& b) {
  return SameFileName(a.FileName, b.FileName) && SameFileName(a.ListName, b.ListName) && a.Caption == b.Caption &&
         a.SelStart == b.SelStart && a.SelEnd == b.SelEnd && a.Position == b.Position && a.PlayState == b.PlayState;
}

// True when the line came back the same or could not have; a history line's
// file is itself the track text that was played.
bool SurvivedOrInexpressible(StoredList kind, const QString& line, const QString& again) {
  if (kind == StoredList::Search) return line == again;
  if (HasControl(line)) return true;
  const TFileInfo first = DecodeTrack(line);
  const TFileInfo second = DecodeTrack(again);
  // A text no writer made (a Windows name whose "\\" became " /") is read
  // differently once it is read as the track text it claims to be.
  if (kind == StoredList::Favorites)
    return !Expressible(first) || EncodeTrack(first) != line || SameRecord(first, second);
  TFileInfo outerFirst = first, outerSecond = second;
  outerFirst.FileName = outerSecond.FileName = QString();
  const TFileInfo played = DecodeTrack(first.FileName);
  if (!Expressible(outerFirst) || !Expressible(played) || EncodeTrack(played) != first.FileName) return true;
  return SameRecord(outerFirst, outerSecond) && SameRecord(played, DecodeTrack(second.FileName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using lorvo::StoredListFile;
  const QString path = QStringLiteral("/data/lists/History.his");
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const StoredList kind : {StoredList::History, StoredList::Favorites, StoredList::Search}) {
    const QStringList lines = StoredListFile::Parse(kind, path, bytes);
    for (const bool relative : {true, false}) {
      const QStringList again = StoredListFile::Parse(kind, path, StoredListFile::Bytes(kind, path, lines, relative));
      if (again.size() != lines.size()) std::abort();
      for (qsizetype i = 0; i < lines.size(); ++i)
        if (!SurvivedOrInexpressible(kind, lines[i], again[i])) std::abort();
    }
  }
  return 0;
}
