/*
 * Maps play list files to and from entry lists. The extension picks the M3U, PLS or ASX reader or
 * writer; a file under any other extension is first sniffed by its first line and then tried with
 * each reader in turn. Reading decodes the bytes, parses them, makes every track name absolute
 * against the file's folder and drops entries left empty. Writing goes the other way, optionally
 * making names relative, and for PLS first reads the existing file so that its other sections
 * survive. The FileTypes reference held from construction decides which items the ASX reader
 * accepts.
 */
#include "playlist/formats/play_list_file.h"

#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QSaveFile>

#include "core/path_rules.h"
#include "core/text_codec.h"
#include "playlist/formats/asx_format.h"
#include "playlist/file_types.h"
#include "playlist/formats/m3u_format.h"
#include "playlist/formats/pls_format.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// Extensions are written in the form ExtensionKey returns, because FormatOf compares them with its
// result directly.
struct FormatExtension {
  const char16_t* extension;
  PlayListFile::Format format;
};
// "m3u8" uses the same reader and writer as "m3u"; only the text encoding differs, through
// IsUtf8List.
constexpr FormatExtension kFormats[] = {{u"m3u", PlayListFile::Format::M3u},
                                        {u"m3u8", PlayListFile::Format::M3u},
                                        {u"pls", PlayListFile::Format::Pls},
                                        {u"asx", PlayListFile::Format::Asx}};

bool IsUtf8List(const QString& path) { return ExtensionKey(FileExtension(path)) == u"m3u8"; }

// Other programs here write lists in UTF-8 without a mark; a list that is
// valid UTF-8 reads as such, anything else as code page 932.
QString DecodeList(const QString& path, const QByteArray& bytes) {
  // Every extension other than ".m3u8" goes through the stored-text decoding.
  if (!IsUtf8List(path)) return DecodeStoredText(bytes);
  // The three bytes of a UTF-8 byte-order mark are cut before decoding, so that they do not end up
  // in the first line.
  return QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
}

std::optional<TFileList> ReadPls(const QString& path, QStringView text) {
  auto read = PlsFormat::Read(text);
  if (!read) return std::nullopt;
  // A capped read still returns the entries it read; the cap only adds a warning.
  if (read->capped)
    qWarning().noquote() << "Play list" << path << "counts more than" << PlsFormat::kMaxEntries
                         << "entries; only the first ones were read.";
  return std::move(read->entries);
}

QByteArray EncodeList(const QString& path, const QString& text) {
  // The mirror of DecodeList: ".m3u8" becomes UTF-8 without a mark, and every other list goes
  // through EncodeStoredText.
  return IsUtf8List(path) ? text.toUtf8() : EncodeStoredText(text);
}

// The first line that is not blank, trimmed.
QStringView FirstLine(QStringView text) {
  for (QStringView line : StoredLines(text))
    if (!line.trimmed().isEmpty()) return line.trimmed();
  return {};
}

}  // namespace

// Nothing for an extension outside kFormats, which makes PlayListBytes refuse to write.
std::optional<PlayListFile::Format> PlayListFile::FormatOf(const QString& path) {
  const QString extension = ExtensionKey(FileExtension(path));
  for (const FormatExtension& f : kFormats)
    if (extension == QStringView(f.extension)) return f.format;
  return std::nullopt;
}

// M3U and PLS return directly; only ASX falls through to build its playable test.
std::optional<TFileList> PlayListFile::Parse(Format format, const QString& path, QStringView text) const {
  switch (format) {
    case Format::M3u: return M3uFormat::Read(text);
    case Format::Pls: return ReadPls(path, text);
    case Format::Asx: break;
  }
  const auto playable = [this](const QString& item) {
    // Another play list file is never accepted as an ASX entry, even when it is a media name or an
    // address.
    return (IsInternetAddress(item) || types_.IsMediaFile(item)) && !types_.IsPlayListFile(item);
  };
  return AsxFormat::Read(text, playable);
}

std::optional<TFileList> PlayListFile::ParseUnknown(const QString& path, QStringView text) const {
  // A file that announces its format is read by that reader, before the ASX
  // reader guesses at names in it.
  const QStringView first = FirstLine(text);
  if (first.startsWith(u"#EXTM3U", Qt::CaseInsensitive)) return Parse(Format::M3u, path, text);
  // "[playlist]" must be the whole first line (case ignored), while "#EXTM3U" need only begin it.
  if (first.compare(u"[playlist]", Qt::CaseInsensitive) == 0) return Parse(Format::Pls, path, text);
  // The first reader that yields entries wins. M3U comes last because it takes any line that is
  // neither empty nor a comment as an entry.
  for (Format format : {Format::Asx, Format::Pls, Format::M3u})
    if (auto entries = Parse(format, path, text)) return entries;
  return std::nullopt;
}

std::optional<TFileList> PlayListFile::ReadPlayListFile(const QString& path) const {
  // Only regular files: reading a pipe or a device could wait forever.
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  // A file that cannot be opened reads as nothing, the same as a missing one.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ReadPlayListBytes(path, file.readAll());
}

std::optional<TFileList> PlayListFile::ReadPlayListBytes(const QString& path, const QByteArray& bytes) const {
  const QString text = DecodeList(path, bytes);
  const auto format = FormatOf(path);
  std::optional<TFileList> entries = format ? Parse(*format, path, text) : ParseUnknown(path, text);
  if (!entries) return std::nullopt;
  const QString folder = FolderOf(path);
  // Each name in a track text goes through FromStoredName and is then made absolute against the
  // list's own folder.
  const auto absolute = [&folder](const QString& name) { return AbsoluteName(FromStoredName(name), folder); };
  for (TrackEntry& entry : *entries) entry.Text = ChangeTrackNames(entry.Text, absolute);
  // An entry that names nothing (an empty key, an empty quoted name) is no entry.
  entries->removeIf([](const TrackEntry& entry) { return entry.Text.isEmpty(); });
  return entries;
}

std::optional<QByteArray> PlayListFile::PlayListBytes(const QString& path, const TFileList& entries,
                                                      bool relativePath, const QByteArray& existing) const {
  const auto format = FormatOf(path);
  if (!format) return std::nullopt;
  // Works on a copy, so rewriting names as relative leaves the caller's entries untouched.
  TFileList list = entries;
  if (relativePath) {
    const QString folder = FolderOf(path);
    const auto relative = [&folder](const QString& name) { return RelativeName(name, folder); };
    for (TrackEntry& entry : list) entry.Text = ChangeTrackNames(entry.Text, relative);
  }
  QString text;
  switch (*format) {
    case Format::M3u: text = M3uFormat::Write(list); break;
    // The old PLS text is decoded the same way as on reading; an empty `existing` adds no other
    // sections.
    case Format::Pls: text = PlsFormat::Write(DecodeList(path, existing), list); break;
    case Format::Asx: text = AsxFormat::Write(list); break;
  }
  return EncodeList(path, text);
}

bool PlayListFile::WritePlayListFile(const QString& path, const TFileList& entries, bool relativePath) const {
  QByteArray existing;
  // Only PLS needs the old bytes; M3U and ASX are written from the entries alone.
  if (FormatOf(path) == Format::Pls && QFile::exists(path)) {
    // A PLS file keeps its other sections; one that cannot be read is not replaced.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    existing = file.readAll();
  }
  const auto bytes = PlayListBytes(path, entries, relativePath, existing);
  if (!bytes) return false;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old list in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(*bytes);
  return file.commit();
}

}  // namespace lorvo
