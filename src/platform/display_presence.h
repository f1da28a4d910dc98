#pragma once
// Whether the GUI can start at all. Qt's default platform aborts the process
// when it finds no display, so a start without one (a script, ssh, a system
// service) must know before it creates the GUI application.
#include <QProcessEnvironment>
#include <QStringList>

namespace lorvo {

// A platform named in the environment or on the command line is left to Qt;
// otherwise an X or Wayland display must be named.
bool DisplayAvailable(const QProcessEnvironment& environment, const QStringList& arguments);

}  // namespace lorvo
