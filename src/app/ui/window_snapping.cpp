/*
 * Snaps the main window after the user moves or resizes it, on the xcb platform only. Each move or
 * resize restarts a single-shot timer. Once the window has been quiet for kSettleMs, Settle
 * compares its placement with the last settled one and asks SnapWindow for a rectangle against the
 * other players' windows and the work area. When that rectangle differs, it places the frame
 * there. SuspendUntilSettled makes the next settle skip snapping.
 */
#include "app/ui/window_snapping.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QScreen>

#include "app/form_settings.h"
#include "app/ui/form_instance_window.h"
#include "system/window_snap.h"

Q_LOGGING_CATEGORY(lcSnap, "lorvo.snap", QtWarningMsg)

namespace lorvo {

WindowSnapping::WindowSnapping(QMainWindow& form, const FormSettings& settings, std::function<InstanceList()> peers)
    : form_(form), settings_(settings), peers_(std::move(peers)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &WindowSnapping::Settle);
  // The filter is installed on xcb only; on other platforms the timer never starts.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) form_.installEventFilter(this);
}

bool WindowSnapping::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_) return QObject::eventFilter(watched, event);
  // Every event restarts the timer, so only the last of a burst counts.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) settle_.start();
  // Where it was shown is where its first move starts from.
  if (event->type() == QEvent::Show && settled_.Frame.isNull()) settled_ = Now();
  return QObject::eventFilter(watched, event);
}

WindowSnapping::Placement WindowSnapping::Now() const { return {form_.frameGeometry(), form_.size()}; }

void WindowSnapping::Settle() {
  const bool normal = form_.isVisible() && form_.windowState() == Qt::WindowNoState;
  const Placement now = Now();
  // Leaving the normal state stores a null placement, so the first settle after it cannot snap.
  const Placement was = std::exchange(settled_, normal ? now : Placement());
  if (std::exchange(suspended_, false) || !normal || was.Frame.isNull() || !settings_.Snap.Value() ||
      !form_.screen())
    return;

  std::vector<SnapTarget> others;
  for (const auto& peer : peers_()) {
    const InstanceWindowState state = peer->State();
    // A minimised window is not on the screen.
    others.push_back({state.Geometry, state.Visible && !state.Minimized, state.Enabled});
  }
  const QRect proposed = now.Frame;
  const QRect client = form_.geometry();
  SnapSituation situation;
  situation.Current = was.Frame;
  // The window manager may frame the window after it was shown: an
  // unchanged client area tells a move.
  if (was.Client == now.Client) situation.Current.setSize(proposed.size());
  situation.Others = others;
  // The frame's widths come from frame and client: a frame left of 100 with a client left of 105
  // gives a left border of 5.
  situation.Frame = {client.left() - proposed.left(), proposed.right() - client.right(),
                     proposed.bottom() - client.bottom()};
  situation.WorkArea = form_.screen()->availableGeometry();
  situation.SnapInner = settings_.SafeInner.Value();
  const QRect snapped = SnapWindow(proposed, situation);
  qCDebug(lcSnap) << "settled:" << proposed << "from" << was.Frame << "others:" << others.size()
                  << "snapped:" << snapped;
  if (snapped == proposed) return;
  // The client size is shifted by the same delta as the frame, so the placement recorded is the
  // one PlaceFrame will produce.
  settled_ = {snapped, now.Client + (snapped.size() - proposed.size())};
  PlaceFrame(form_, snapped);
}

}  // namespace lorvo
