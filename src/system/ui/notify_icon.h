#pragma once
// The tray icon: our own StatusNotifierItem where the panel has a watcher,
// else Qt's system tray icon where the desktop has a tray, else nothing. What
// the desktop reports over the icon becomes the tray's slot events.
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QString>

#include "core/wheel_notches.h"
#include "system/tray_slots.h"

class QSystemTrayIcon;

namespace lorvo {

class StatusNotifierItem;

class TNotifyIcon : public QObject {
  Q_OBJECT
 public:
  TNotifyIcon(QDBusConnection bus, QObject* parent = nullptr);
  ~TNotifyIcon() override;

  void SetIcon(const QIcon& icon);
  void SetTip(const QString& text);
  // False where no tray exists: the icon is then not shown.
  bool Show();
  void Hide();
  bool Visible() const { return visible_; }

 signals:
  void Event(const lorvo::TrayEvent& event);
  // The tray went away under the shown icon.
  void Lost();

 private:
  void Click(TrayButton button);
  void Activate();
  void Scroll(int delta, Qt::Orientation orientation);

  StatusNotifierItem* item_;
  QSystemTrayIcon* fallback_ = nullptr;
  QIcon icon_;
  QString tip_;
  bool visible_ = false;
  ActivationPairing pairing_;
  QElapsedTimer clock_;
  WheelAccumulator wheel_;
};

}  // namespace lorvo
