#include "playlist/history/stored_list_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/path_rules.h"
#include "core/quoted_text.h"
#include "core/text_codec.h"
#include "playlist/formats/m3u_format.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

using NameChange = std::function<QString(const QString&)>;

// A history line's file is the whole track text that was played: its own
// names are changed inside it, and so is the line's list name.
QString ChangeHistoryLine(const QString& line, const NameChange& changePlayed, const NameChange& change) {
  TFileInfo info = DecodeTrack(line);
  info.FileName = changePlayed(info.FileName);
  if (!info.ListName.isEmpty()) info.ListName = change(info.ListName);
  return EncodeTrack(info);
}

// The played text made relative as one path, as the stored format has it
// and reads it: only the unquoted file name at its start changes, so a line
// stays readable there.
QString RelativePlayed(const QString& played, const QString& folder) {
  if (!HasTrackOptions(played)) return RelativeName(played, folder);
  const QString file = DecodeTrack(played).FileName;
  if (file.isEmpty() || !played.startsWith(file)) return played;
  // Quoted where the bare name would not read back: a leading quote, or a
  // name too short for the options that follow.
  const QString name = RelativeName(file, folder);
  return (name.startsWith(u'"') || name.size() < 2 ? QuoteItem(name) : name) + played.mid(file.size());
}

// A favorite named "-" beside the file must not read back as a separator.
QString WrittenFavorite(const QString& relativeLine) {
  return relativeLine == kFavoriteSeparator ? QStringLiteral("./-") : relativeLine;
}

}  // namespace

StoredListRead StoredListFile::Read(StoredList kind, const QString& path, const PlayListFile* importer) {
  const QFileInfo info(path);
  if (!info.exists()) return {StoredListRead::Status::Missing, {}};
  if (PlayListFile::FormatOf(path)) {
    const auto entries = importer ? importer->ReadPlayListFile(path) : std::nullopt;
    if (!entries) return {StoredListRead::Status::Failed, {}};
    QStringList lines;
    for (const TrackEntry& entry : *entries) lines << entry.Text;
    return {StoredListRead::Status::Read, lines};
  }
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return {StoredListRead::Status::Failed, {}};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {StoredListRead::Status::Failed, {}};
  return {StoredListRead::Status::Read, Parse(kind, path, bytes)};
}

QStringList StoredListFile::Parse(StoredList kind, const QString& path, const QByteArray& bytes) {
  const QString folder = FolderOf(path);
  const NameChange absolute = [&folder](const QString& name) { return AbsoluteName(FromStoredName(name), folder); };
  const NameChange absolutePlayed = [&absolute](const QString& played) { return ChangeTrackNames(played, absolute); };
  const QString text = DecodeStoredText(bytes);
  QStringList lines;
  for (const QStringView view : StoredLines(text)) {
    if (view.isEmpty()) continue;
    const QString line = view.toString();
    QString entry;
    switch (kind) {
      case StoredList::History:
        entry = ChangeHistoryLine(line, absolutePlayed, absolute);
        break;
      case StoredList::Favorites:
        entry = line == kFavoriteSeparator ? line : ChangeTrackNames(line, absolute);
        break;
      case StoredList::Search:
        entry = line;
        break;
    }
    // A line that names nothing (an empty quoted name with options) is no entry.
    if (!entry.isEmpty()) lines << entry;
  }
  return lines;
}

QByteArray StoredListFile::Bytes(StoredList kind, const QString& path, const QStringList& lines, bool relativePath) {
  const QString folder = FolderOf(path);
  const NameChange relative = [&folder](const QString& name) { return RelativeName(name, folder); };
  const NameChange relativePlayed = [&folder](const QString& played) { return RelativePlayed(played, folder); };
  QString text;
  for (const QString& line : lines) {
    if (!relativePath || kind == StoredList::Search || line == kFavoriteSeparator)
      text += line;
    else if (kind == StoredList::History)
      text += ChangeHistoryLine(line, relativePlayed, relative);
    else
      text += WrittenFavorite(ChangeTrackNames(line, relative));
    text += QStringLiteral("\r\n");
  }
  return EncodeStoredText(text);
}

bool StoredListFile::Write(StoredList kind, const QString& path, const QStringList& lines, bool relativePath) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(Bytes(kind, path, lines, relativePath));
  return file.commit();
}

}  // namespace lorvo
