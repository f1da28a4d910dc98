/*
 * Pushes tip texts to the icon: a timed text holds until the single-shot timer fires and restores
 * the stored state text.
 */
#include "system/tray_tip.h"

namespace lorvo {

TrayTip::TrayTip(std::function<void(const QString&)> push, QObject* parent) : QObject(parent), push_(std::move(push)) {
  notifyIconTimer_.setSingleShot(true);
  connect(&notifyIconTimer_, &QTimer::timeout, this, &TrayTip::NotifyIconTimerTimer);
}

void TrayTip::SetTip(const QString& text, int durationMs) {
  if (durationMs > 0) {
    notifyIconTimer_.start(durationMs);
    push_(text);
    return;
  }
  stateText_ = text;
  // A state text that arrives during an override is only stored; the timer's handler pushes it
  // later.
  if (!notifyIconTimer_.isActive()) push_(text);
}

void TrayTip::NotifyIconTimerTimer() {
  notifyIconTimer_.stop();
  push_(stateText_);
}

}  // namespace lorvo
