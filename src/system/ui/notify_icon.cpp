/*
 * Shows the tray icon through a StatusNotifierItem first. Where that fails but a system tray
 * exists, it uses a QSystemTrayIcon built on first need, and keeps the icon and tip so that either
 * one can take them. Both routes turn what the desktop reports into Event signals. Activations are
 * paired into clicks or double clicks by their timing, other buttons come as plain clicks, and
 * vertical scrolls become wheel notches.
 */
#include "system/ui/notify_icon.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <cstdlib>

#include "system/status_notifier_item.h"

namespace lorvo {

TNotifyIcon::TNotifyIcon(QDBusConnection bus, QObject* parent)
    : QObject(parent), item_(new StatusNotifierItem(std::move(bus), this)) {
  // Started once, so activation times are milliseconds since construction.
  clock_.start();
  item_->SetTitle(QApplication::applicationDisplayName());
  connect(item_, &StatusNotifierItem::Activated, this, &TNotifyIcon::Activate);
  connect(item_, &StatusNotifierItem::SecondaryActivated, this, [this] { Click(TrayButton::Middle); });
  connect(item_, &StatusNotifierItem::ContextMenuRequested, this, [this] { Click(TrayButton::Right); });
  connect(item_, &StatusNotifierItem::Scrolled, this, &TNotifyIcon::Scroll);
  connect(item_, &StatusNotifierItem::Lost, this, [this] {
    // Marked hidden so the next Show tries the item again.
    visible_ = false;
    emit Lost();
  });
}

TNotifyIcon::~TNotifyIcon() = default;

void TNotifyIcon::SetIcon(const QIcon& icon) {
  icon_ = icon;
  item_->SetIcon(icon);
  if (fallback_) fallback_->setIcon(icon);
}

void TNotifyIcon::SetTip(const QString& text) {
  tip_ = text;
  item_->SetToolTip(text);
  if (fallback_) fallback_->setToolTip(text);
}

bool TNotifyIcon::Show() {
  if (visible_) return true;
  visible_ = item_->Show();
  // When the item showed, or no tray exists for the fallback, the item's answer is the result.
  if (visible_ || !QSystemTrayIcon::isSystemTrayAvailable()) return visible_;
  if (!fallback_) {
    // The system tray reports only these; the X buttons, the other double
    // clicks and the wheel never reach it.
    fallback_ = new QSystemTrayIcon(icon_, this);
    connect(fallback_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      switch (reason) {
        case QSystemTrayIcon::Trigger: Click(TrayButton::Left); break;
        case QSystemTrayIcon::Context: Click(TrayButton::Right); break;
        case QSystemTrayIcon::MiddleClick: Click(TrayButton::Middle); break;
        case QSystemTrayIcon::DoubleClick: emit Event({TrayEvent::Kind::DoubleClick, TrayButton::Left}); break;
        default: break;
      }
    });
  }
  fallback_->setToolTip(tip_);
  fallback_->show();
  visible_ = true;
  return true;
}

void TNotifyIcon::Hide() {
  visible_ = false;
  item_->Hide();
  if (fallback_) fallback_->hide();
}

void TNotifyIcon::Click(TrayButton button) {
  // Any other click breaks a pending pair, so the next activation counts as a click again.
  pairing_.Reset();
  emit Event({TrayEvent::Kind::Click, button});
}

void TNotifyIcon::Activate() {
  // The panel reports each click of a double click as an activation.
  emit Event(pairing_.Activate(clock_.elapsed(), QApplication::doubleClickInterval()));
}

void TNotifyIcon::Scroll(int delta, Qt::Orientation orientation) {
  // Horizontal scrolls are dropped. wheel_.Add gives a signed notch count, and each notch emits
  // one event, upward when the count is positive; a count of zero emits nothing.
  if (orientation != Qt::Vertical) return;
  const int notches = wheel_.Add(delta);
  const TrayEvent::Kind kind = notches > 0 ? TrayEvent::Kind::WheelUp : TrayEvent::Kind::WheelDown;
  for (int i = 0; i < std::abs(notches); ++i) emit Event({kind, TrayButton::Left});
}

}  // namespace lorvo
