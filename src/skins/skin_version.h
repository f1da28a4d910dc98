#pragma once
// The version check of a skin whose action pictures were loaded: its
// "Skin.ini" names the program version it was made for.
#include <QString>

namespace lorvo {

// The oldest version whose skins this program reads.
inline constexpr char kOldestSkinVersion[] = "2.9.0.157";

// `System`/`Version` of the file, or `currentVersion` when the file or the
// key is missing (or the file cannot be read); accepted when it equals
// `currentVersion` or is not older than kOldestSkinVersion.
bool SkinVersionAccepted(const QString& skinIniFile, const QString& currentVersion);

}  // namespace lorvo
