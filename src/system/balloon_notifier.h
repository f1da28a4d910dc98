#pragma once
// The tray's balloons as desktop notifications (org.freedesktop.Notifications):
// each one replaces the one before, shows for ten seconds with the
// information icon, and a quiet one asks the desktop for no sound.
#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace lorvo {

class BalloonNotifier : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimeoutMs = 10000;

  BalloonNotifier(QDBusConnection bus, QObject* parent = nullptr);

  // Nothing happens where no notification daemon runs.
  void Show(const QString& title, const QString& text, bool sound);

 private:
  QDBusConnection bus_;
  uint lastId_ = 0;  // the balloon shown last, replaced by the next
};

}  // namespace lorvo
