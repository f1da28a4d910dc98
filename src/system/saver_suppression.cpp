#include "system/saver_suppression.h"

namespace lorvo {

const QString SaverSuppression::kReason = QStringLiteral("再生中");

SaverSuppression::SaverSuppression(IdleInhibitor& inhibitor) : inhibitor_(inhibitor) {}

void SaverSuppression::SetFlags(bool disableSaver, bool disablePower) {
  disableSaver_ = disableSaver;
  disablePower_ = disablePower;
  Apply();
}

void SaverSuppression::SetPlaying(bool playing) {
  playing_ = playing;
  Apply();
}

void SaverSuppression::Apply() {
  // The desktop's one inhibition covers the screen saver and monitor power
  // alike, so either setting asks for it.
  const bool wanted = playing_ && (disableSaver_ || disablePower_);
  if (wanted == inhibited_) return;
  inhibited_ = wanted;
  if (wanted)
    inhibitor_.Inhibit(kReason);
  else
    inhibitor_.Release();
}

}  // namespace lorvo
