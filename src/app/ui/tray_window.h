#pragma once
// The window's side of the tray icon: minimising with MinToTray hides the
// window behind the icon (only where a tray exists to show it), the icon's
// events run the tray slots, its tip follows the player, and announcements
// show on the tip for a moment and as balloons.
#include <QObject>
#include <QString>
#include <functional>

#include "system/balloon_notifier.h"
#include "system/tray_slots.h"
#include "system/tray_tip.h"
#include "system/ui/notify_icon.h"

class QMainWindow;

namespace lorvo {

class Session;

class TrayWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; `positionText` is what status panel 1 shows.
  TrayWindow(Session& session, QMainWindow& form, std::function<QString()> positionText);

  // A state change the tray tells about (the message table's tray rows).
  void Notify(const QString& text, const QString& balloonTitle);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MinimiseToTray();
  void RefreshTip();
  void ShowWindowIcon();
  // Entering the playing state shows the track as a quiet balloon.
  void ShowPlayingBalloon();
  bool TrackLoaded() const;

  Session& session_;
  QMainWindow& form_;
  std::function<QString()> positionText_;
  TNotifyIcon icon_;
  TraySlotDispatcher traySlots_;
  TrayTip tip_;
  BalloonNotifier balloons_;
};

}  // namespace lorvo
