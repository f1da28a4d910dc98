#pragma once
// Every rule about file names lives here; nothing else splits or joins paths.
// Names written on Windows (drive letters, UNC shares) are kept exactly as
// written: they fail to open like missing files and survive a round trip.
#include <QString>
#include <QStringList>

namespace lorvo {

// "://" after the first character: an Internet address, never a path.
bool IsInternetAddress(QStringView text);
// "C:\...", "C:/...", "C:" or "\\server\share...": a Windows name that no
// Linux path resolves. "a:b.mp4" is a Linux name.
bool HasDrive(QStringView name);
// Names read from list files: "\" becomes "/" in relative names (written on
// Windows); drive names, addresses and absolute Linux names stay as written.
QString FromStoredName(const QString& name);
// Resolves a name against an explicit base folder; addresses and drive names
// stay unchanged. The program never changes its current folder.
QString AbsoluteName(const QString& name, const QString& baseFolder);
// A name relative to baseFolder with "/" separators, when it lies below it
// or beside it; unchanged otherwise (addresses, drive names, other roots, and
// names holding "\", which would read back as "/"). A relative name that
// would read back as something else starts with "./".
QString RelativeName(const QString& path, const QString& baseFolder);
// "As file names": cleaned paths compared exactly (Linux names keep case).
bool SameFileName(const QString& a, const QString& b);

// Path pieces. Windows names also split at "\".
QString FileNamePart(QStringView path);       // last component
QString FileExtension(QStringView path);      // ".ext" of the last component, or empty
QString FolderOf(QStringView path);           // up to and with the last delimiter
QString WithTrailingDelimiter(const QString& folder);
QString WithoutTrailingDelimiter(const QString& path);

// Returns an existing path unchanged; otherwise matches each component ignoring
// case (rescuing names written on Windows), and expands a wildcard component to
// its first match only when the literal name does not exist. A path that
// cannot be matched is returned unchanged. Relative names resolve against base.
QString ActualPathCase(const QString& path, const QString& baseFolder);

// File masks with "*", "?" and bracketed sets ("[a-c]", "[!x]"), matched
// without backtracking blow-up.
bool MatchesMask(QStringView name, QStringView mask, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
bool HasWildcard(QStringView text);

}  // namespace lorvo
