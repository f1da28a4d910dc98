#pragma once
// The volume bar: a track bar over 0 … 10000 that sets the volume where it is
// clicked or dragged, follows every volume change, and tells the volume under
// the pointer in its hint.
#include <QObject>

namespace lorvo {

class SoundControls;
class TTrackBarEx;

class VolumeBar : public QObject {
  Q_OBJECT

 public:
  VolumeBar(TTrackBarEx& bar, SoundControls& sound, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowHint(int value);

  TTrackBarEx& bar_;
  bool dragging_ = false;
  bool hintShown_ = false;
};

// "音量: " and the value in whole percent.
QString VolumeHint(int value);

}  // namespace lorvo
