#pragma once
// The tray icon's tooltip: one line or several, by player state.
#include <QString>
#include <functional>

namespace lorvo {

struct TrayTrack {
  int State = 0;
  QString Title;
  QString Subtitle;
  QString Position;  // what status panel 1 shows
};

// shorten fits one text into the tooltip's width (300 pixels of the menu font).
QString TrayTooltipText(bool multiLine, const TrayTrack& track, const std::function<QString(const QString&)>& shorten);

}  // namespace lorvo
