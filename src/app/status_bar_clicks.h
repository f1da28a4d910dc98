#pragma once
// What the mouse does on the status bar: the pop-up track list from the
// caption panel, the play-mode icon, each panel's menu and middle click, and
// the wheel over each panel.
#include <QString>

namespace lorvo {

// The features a click on the status bar reaches.
class StatusBarTarget {
 public:
  virtual ~StatusBarTarget() = default;
  virtual bool ListEmpty() const = 0;
  virtual bool PopupListShown() const = 0;
  // Opens the pop-up list of tracks at the panel.
  virtual void ShowPopupList(int panel) = 0;
  virtual void ClosePopupListAndPlayNext() = 0;
  // A double click on an empty bar of the window.
  virtual void EmptyBarDoubleClick() = 0;
  virtual void Execute(const QString& actionName) = 0;
  virtual bool CompletionModeSet() const = 0;
  virtual void ResetCompletionMode() = 0;
  virtual int PlayMode() const = 0;
  virtual void SetPlayMode(int mode) = 0;
  virtual void SetRate(double rate) = 0;
  virtual void PlayRandomTrack() = 0;
  // The next or previous track that plays, of the next ten.
  virtual void StepTrack(bool forward) = 0;
};

enum class StatusBarButton { LeftDown, LeftDoubleClick, LeftUp, RightUp, MiddleUp };

// Where on the bar: the panel 0 … 3 (-1 beside them), whether on panel 0's
// icon, and the pointer's x against the bar's width.
struct StatusBarPoint {
  int Panel = -1;
  bool OnIcon = false;
  int X = 0;
  int BarWidth = 0;
};

class StatusBarClicks {
 public:
  static constexpr int kPopupEdge = 28;  // pixels at the bar's right end that open the pop-up list

  explicit StatusBarClicks(StatusBarTarget& target) : target_(target) {}

  void Click(StatusBarButton button, const StatusBarPoint& point);
  // One notch of the wheel over the bar; forward is away from the user.
  void Wheel(bool forward, const StatusBarPoint& point);

 private:
  void LeftDown(const StatusBarPoint& point);
  void LeftDoubleClick(const StatusBarPoint& point);
  void LeftUp(const StatusBarPoint& point);
  void RightUp(const StatusBarPoint& point);
  void MiddleUp(const StatusBarPoint& point);

  StatusBarTarget& target_;
};

}  // namespace lorvo
