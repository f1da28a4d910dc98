#pragma once
#include <QString>

namespace lorvo {

// The program's file version. It is above every threshold of the settings
// upgrade, so a file this program stamped is never upgraded again.
inline constexpr char kProgramVersion[] = "3.0.0.0";
// The program's internal name, sent to the update page with the version.
inline constexpr char kProgramInternalName[] = "LorvoPlayer";
// The address of the update page; this build names none.
inline constexpr char kProgramComments[] = "";

// The update page for a version: the comments text when it is an address,
// then "?", the internal name, "=" and the version; empty when the comments
// text is no address, and there is no page to open.
inline QString UpdatePageAddress(const QString& comments, const QString& internalName, const QString& version) {
  if (!comments.startsWith(QLatin1String("http"))) return {};
  return comments + QLatin1Char('?') + internalName + QLatin1Char('=') + version;
}

}  // namespace lorvo
