/*
 * Ties a track bar to the sound controls' volume in both directions and shows the volume as a
 * percentage hint. Scrolling the bar calls ChangeVolume, and a VolumeShown signal moves the bar
 * with its signals blocked. The event filter on the bar draws the hint. dragging_ and hintShown_,
 * set by the scroll handler and ShowHint, decide whether the hint shows the value under the
 * pointer or the bar's own value.
 */
#include "app/ui/volume_bar.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>

#include "controls/track_bar_ex.h"
#include "playback/sound_controls.h"

namespace lorvo {

namespace {

// Its wheel raises the volume by 100 a notch.
constexpr TrackBarProfile kVolumeBarProfile{0, 10000, 10000, -100, 0, 2500, tmCursor, true};

}  // namespace

QString VolumeHint(int value) {
  // Example: 2500 gives 0.25 × 100 = 25, shown as 25%; 3333 gives 33.33, rounded to 33.
  return QStringLiteral("音量: ") + QString::number(std::nearbyint(value / 10000.0 * 100)) + QLatin1Char('%');
}

VolumeBar::VolumeBar(TTrackBarEx& bar, SoundControls& sound, QObject* parent) : QObject(parent), bar_(bar) {
  bar.SetProfile(kVolumeBarProfile);
  bar.setObjectName(QStringLiteral("VolumeBar"));
  bar.setValue(sound.Volume());
  bar.installEventFilter(this);
  connect(&sound, &SoundControls::VolumeShown, &bar, [&bar](int volume) {
    // Blocking stops the bar's own signals, so following the volume does not call ChangeVolume
    // again.
    const QSignalBlocker quiet(bar);
    bar.setValue(volume);
  });
  connect(&bar, &TTrackBarEx::OnScroll, this, [this, &sound](TTrackScrollCode code, int position) {
    // Drag begin and end only set dragging_; they never change the volume.
    if (code == tsDragBegin || code == tsDragEnd) dragging_ = code == tsDragBegin;
    if (code == tsDragBegin || code == tsDragEnd) return;
    sound.ChangeVolume(position);
    if (dragging_ || hintShown_) ShowHint(bar_.value());
  });
}

bool VolumeBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &bar_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: {
      const QPoint at = static_cast<QHelpEvent*>(event)->pos();
      const bool overChannel = bar_.Layout().IsOnBar(at);
      ShowHint(overChannel && !dragging_ ? bar_.ValueAtPoint(at.x()) : bar_.value());
      return true;
    }
    case QEvent::MouseMove:
      if (hintShown_ && !dragging_) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        ShowHint(bar_.Layout().IsOnBar(at) ? bar_.ValueAtPoint(at.x()) : bar_.value());
      }
      break;
    case QEvent::Leave:
      hintShown_ = false;
      QToolTip::hideText();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void VolumeBar::ShowHint(int value) {
  hintShown_ = true;
  QToolTip::showText(QCursor::pos(), VolumeHint(value), &bar_);
}

}  // namespace lorvo
