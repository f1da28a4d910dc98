#pragma once
#include <QString>

namespace lorvo {

// Turns an Internet shortcut (".url", an INI file) into the path or address it
// points to. Symbolic links need nothing: the system follows them. ".lnk"
// files are Windows shell links; they are taken as plain files.
// A relative name is looked up against baseFolder.
QString ResolveShortcut(const QString& name, const QString& baseFolder);

// "file://" addresses to paths: percent escapes decoded ("+" stays a plus);
// a "%" without two hexadecimal digits leaves the whole address undecoded.
QString FileAddressToPath(const QString& address);

}  // namespace lorvo
