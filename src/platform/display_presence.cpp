/*
 * Counts a display as present when QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is non-empty, or
 * -platform or --platform is a whole argument.
 */
#include "platform/display_presence.h"

namespace lorvo {

bool DisplayAvailable(const QProcessEnvironment& environment, const QStringList& arguments) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!environment.value(QLatin1String(name)).isEmpty()) return true;
  return arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform"));
}

}  // namespace lorvo
