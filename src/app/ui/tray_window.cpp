/*
 * Ties the main window to the tray icon. The constructor sends icon events to the
 * TraySlotDispatcher, which finds each slot's action in the NotifyIcon bindings, and refreshes the
 * tip whenever the player or the display texts change. An event filter on the window follows icon
 * changes and window-state changes. Minimising with MinToTray set schedules MinimiseToTray, which
 * hides the window only after the icon has actually been shown; returning to normal size hides the
 * icon again. Tips and balloons are skipped while the icon is hidden.
 */
#include "app/ui/tray_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "app/session.h"
#include "app/tray_tooltip.h"
#include "images/display_information.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "settings/general_settings.h"
#include "settings/notify_icon_section.h"

Q_DECLARE_LOGGING_CATEGORY(lcWindow)

namespace lorvo {
namespace {

// Each tip line is shortened to this width.
constexpr int kTipWidth = 300;  // pixels of the menu font

bool Minimised(Qt::WindowStates states) { return states.testFlag(Qt::WindowMinimized); }
// Normal here means neither minimised nor maximised.
bool NormalSized(Qt::WindowStates states) {
  return !states.testFlag(Qt::WindowMinimized) && !states.testFlag(Qt::WindowMaximized);
}

}  // namespace

TrayWindow::TrayWindow(Session& session, QMainWindow& form, std::function<QString()> positionText)
    : QObject(&form),
      session_(session),
      form_(form),
      positionText_(std::move(positionText)),
      icon_(QDBusConnection::sessionBus(), this),
      traySlots_(session.Actions(),
                 [&session](int slot) {
                   // A slot without a binding gives an empty string.
                   const auto& items = session.NotifyIconBindings().Items;
                   return slot >= 0 && size_t(slot) < items.size() ? items[size_t(slot)] : QString();
                 }),
      tip_([this](const QString& text) { icon_.SetTip(text); }, this),
      balloons_(QDBusConnection::sessionBus(), this) {
  // A dialog closed while the window hides in the tray is not the end of the
  // program: only closing the window is.
  QApplication::setQuitOnLastWindowClosed(false);
  ShowWindowIcon();
  connect(&icon_, &TNotifyIcon::Event, this, [this](const TrayEvent& event) { traySlots_.Dispatch(event); });
  // Without a tray the hidden window would be out of reach: it comes back
  // as a minimised window.
  connect(&icon_, &TNotifyIcon::Lost, this, [this] {
    // Only a window that is hidden comes back; a visible one is left alone.
    if (!form_.isVisible()) form_.showMinimized();
  });
  Player& player = session_.Player();
  connect(&player, &Player::StateChanged, this, [this](uint8_t state, uint8_t previous) {
    RefreshTip();
    // The balloon appears only when the player enters the playing state from another state.
    if (state == psPlaying && previous != psPlaying) ShowPlayingBalloon();
  });
  connect(&player, &Player::TitleChanged, this, &TrayWindow::RefreshTip);
  connect(&player, &Player::PositionChanged, this, &TrayWindow::RefreshTip);
  connect(&session_.Display(), &DisplayInformation::TextsChanged, this, &TrayWindow::RefreshTip);
  form_.installEventFilter(this);
}

// The icon is the window's, which shows the player's state.
void TrayWindow::ShowWindowIcon() {
  const QIcon windowIcon = form_.windowIcon();
  // When the window has no icon, the standard play picture is used instead.
  icon_.SetIcon(windowIcon.isNull() ? form_.style()->standardIcon(QStyle::SP_MediaPlay) : windowIcon);
}

bool TrayWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::WindowIconChange) ShowWindowIcon();
  if (watched == &form_ && event->type() == QEvent::WindowStateChange) {
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = form_.windowState();
    // Acts only on the change into the minimised state, with MinToTray on and the icon not yet
    // shown; the hiding is put off to the next turn of the event loop.
    if (Minimised(now) && !Minimised(before) && session_.General().MinToTray && !icon_.Visible())
      // Hidden once the window system has finished minimising it.
      QTimer::singleShot(0, this, &TrayWindow::MinimiseToTray);
    else if (NormalSized(now) && !NormalSized(before))
      icon_.Hide();
  }
  return QObject::eventFilter(watched, event);
}

void TrayWindow::MinimiseToTray() {
  // Checked again because the window may have been restored, or the icon shown, before the timer
  // fired.
  if (!form_.isMinimized() || icon_.Visible()) return;
  // Where no tray shows the icon the window stays minimised as usual.
  if (!icon_.Show()) {
    qCDebug(lcWindow) << "tray: none to minimise to";
    return;
  }
  qCDebug(lcWindow) << "tray: icon shown";
  // The tip is set before hiding the window, since RefreshTip did nothing while the icon was
  // hidden.
  RefreshTip();
  form_.hide();
}

bool TrayWindow::TrackLoaded() const {
  return session_.List().PlayIndex() >= 0 && IsMediaOpen(session_.Player().State());
}

void TrayWindow::RefreshTip() {
  // Nobody sees the tip of a hidden icon; showing it sets the tip afresh.
  if (!icon_.Visible()) return;
  const Player& player = session_.Player();
  const DisplayTexts& lines = session_.Display().Texts();
  TrayTrack track;
  track.State = player.State();
  // When the display has no title, the list caption is used.
  track.Title = lines.Title.isEmpty() ? session_.List().PlayCaption() : lines.Title;
  track.Subtitle = lines.SubTitle;
  track.Position = positionText_();
  const QFontMetrics metrics(QApplication::font("QMenu"));
  // Every line is shortened with an ellipsis to kTipWidth pixels of the menu font.
  tip_.SetTip(TrayTooltipText(session_.General().MultiLineHint, track, [&metrics](const QString& text) {
    return metrics.elidedText(text, Qt::ElideRight, kTipWidth);
  }));
}

void TrayWindow::Notify(const QString& text, const QString& balloonTitle) {
  // Announcements are skipped without a visible icon or a loaded track.
  if (!icon_.Visible() || !TrackLoaded()) return;
  // The announcement replaces the tip for TrayTip::kAnnouncementMs.
  tip_.SetTip(text, TrayTip::kAnnouncementMs);
  if (session_.General().BalloonHint) balloons_.Show(balloonTitle, text, true);
}

void TrayWindow::ShowPlayingBalloon() {
  if (!icon_.Visible() || !session_.General().BalloonHint) return;
  const DisplayTexts& lines = session_.Display().Texts();
  // Title and subtitle on two lines, the title alone when there is no subtitle, otherwise the
  // playing file's name.
  const QString text = !lines.Title.isEmpty() && !lines.SubTitle.isEmpty() ? lines.Title + u'\n' + lines.SubTitle
                       : !lines.Title.isEmpty()                            ? lines.Title
                                                                           : session_.List().PlayFileName();
  balloons_.Show(QStringLiteral("再生中"), text, false);
}

}  // namespace lorvo
