#pragma once
// The tray icon's tip: the player's state text, or for a moment an
// announcement. While an announcement shows, state texts wait; when its time
// is up the latest state text comes back.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace lorvo {

class TrayTip : public QObject {
  Q_OBJECT
 public:
  static constexpr int kAnnouncementMs = 1000;

  // `push` hands a text to the icon.
  explicit TrayTip(std::function<void(const QString&)> push, QObject* parent = nullptr);

  // With a duration the text overrides for that long; without one it is the
  // state text, shown unless an override runs.
  void SetTip(const QString& text, int durationMs = 0);
  const QTimer& NotifyIconTimer() const { return notifyIconTimer_; }
  // The timer's handler, public so the time-out can be driven directly.
  void NotifyIconTimerTimer();

 private:
  std::function<void(const QString&)> push_;
  QString stateText_;
  QTimer notifyIconTimer_;
};

}  // namespace lorvo
