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
  if (QGuiApplication::platformName() == QLatin1String("xcb")) form_.installEventFilter(this);
}

bool WindowSnapping::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) settle_.start();
  // Where it was shown is where its first move starts from.
  if (event->type() == QEvent::Show && settled_.isNull()) settled_ = form_.frameGeometry();
  return QObject::eventFilter(watched, event);
}

void WindowSnapping::Settle() {
  const bool normal = form_.isVisible() && form_.windowState() == Qt::WindowNoState;
  const QRect proposed = form_.frameGeometry();
  const QRect current = std::exchange(settled_, normal ? proposed : QRect());
  if (!normal || current.isNull() || !settings_.Snap.Value() || !form_.screen()) return;

  std::vector<SnapTarget> others;
  for (const auto& peer : peers_()) {
    const InstanceWindowState state = peer->State();
    // A minimised window is not on the screen.
    others.push_back({state.Geometry, state.Visible && !state.Minimized, state.Enabled});
  }
  const QRect client = form_.geometry();
  SnapSituation situation;
  situation.Current = current;
  situation.Others = others;
  situation.Frame = {client.left() - proposed.left(), proposed.right() - client.right(),
                     proposed.bottom() - client.bottom()};
  situation.WorkArea = form_.screen()->availableGeometry();
  situation.SnapInner = settings_.SafeInner.Value();
  const QRect snapped = SnapWindow(proposed, situation);
  qCDebug(lcSnap) << "settled:" << proposed << "from" << current << "others:" << others.size() << "snapped:" << snapped;
  if (snapped == proposed) return;
  settled_ = snapped;
  PlaceFrame(form_, snapped);
}

}  // namespace lorvo
