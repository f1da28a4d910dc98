#pragma once
// Whether the screen saver and monitor power-down are held off: while the
// engine plays and DisableSaver or DisablePower is on. The main program
// forwards setting and play-state changes; this asks the inhibitor once per
// change of the outcome.
#include <QString>

namespace lorvo {

// Holds the desktop's idle actions off; both calls are idempotent.
class IdleInhibitor {
 public:
  virtual ~IdleInhibitor() = default;
  virtual void Inhibit(const QString& reason) = 0;
  virtual void Release() = 0;
};

class SaverSuppression {
 public:
  // The reason shown by desktops that list who holds the screen saver off.
  static const QString kReason;

  explicit SaverSuppression(IdleInhibitor& inhibitor);

  void SetFlags(bool disableSaver, bool disablePower);
  // Playing: the engine runs; paused, stopped and closed are all false.
  void SetPlaying(bool playing);
  bool Inhibited() const { return inhibited_; }

 private:
  void Apply();

  IdleInhibitor& inhibitor_;
  bool disableSaver_ = false;
  bool disablePower_ = false;
  bool playing_ = false;
  bool inhibited_ = false;
};

}  // namespace lorvo
