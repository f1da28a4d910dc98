/*
 * Reads and writes the window state and full-screen flag of the Window section.
 */
#include "settings/window_section.h"

namespace lorvo {
namespace {
const QString kWindowState = QStringLiteral("WindowState");
const QString kFullScreen = QStringLiteral("FullScreen");
}  // namespace

void WindowSection::ReadValues(const IniFile& ini) {
  // Current values serve as defaults, so a missing key leaves the setting as it was.
  values_.WindowState = ini.ReadInteger(Name(), kWindowState, values_.WindowState);
  values_.FullScreen = ini.ReadBool(Name(), kFullScreen, values_.FullScreen);
}

void WindowSection::WriteValues(IniFile& ini) const {
  ini.WriteInteger(Name(), kWindowState, values_.WindowState);
  ini.WriteBool(Name(), kFullScreen, values_.FullScreen);
}

}  // namespace lorvo
