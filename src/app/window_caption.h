#pragma once
// The window's caption: the track's title, " - " and the program's name, or
// the name alone.
#include <QString>

namespace lorvo {

inline QString BaseTitle() { return QStringLiteral("Lorvo Player"); }

inline QString WindowCaption(const QString& title) {
  return title.isEmpty() ? BaseTitle() : title + QStringLiteral(" - ") + BaseTitle();
}

}  // namespace lorvo
