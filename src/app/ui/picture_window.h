#pragma once
// The main window's side of the picture: the display panel's size reaches
// the geometry, the window is sized to the picture when asked
// (ResizeFormAction, the window following the picture), and full screen
// hides the controls and fits the picture as "FullScreenOption" says.
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>

#include "playback/picture_controls.h"

class QDialog;
class QMainWindow;
class QWidget;

namespace lorvo {

class ActionCatalogue;
class Player;
class VideoGeometry;
struct Message;

class PictureWindowSide : public QObject, public PictureWindow {
  Q_OBJECT

 public:
  struct Parts {
    QMainWindow& Form;
    QWidget& Panel;  // the display panel
    ActionCatalogue& Actions;
    lorvo::Player& Player;
    VideoGeometry& Geometry;
    std::function<bool()> ResizeCenter;
    std::function<bool()> PopupListShown;
    std::function<void()> LeaveFullScreen;
    std::function<uint8_t()> FullScreenOption;
    // The window's controls (bars, list panel) hidden or shown again.
    std::function<bool()> ControlsHidden;
    std::function<void(bool hidden)> HideControls;
    std::function<void(const Message&)> ShowMessage;
    // The next placement of the window is the program's own: no snapping.
    std::function<void()> SuspendSnapping;
  };
  explicit PictureWindowSide(Parts parts);

  PictureControls& Controls() { return controls_; }
  // Switches the window with `switchWindow`, applying the options on the way
  // in and undoing them on the way out; the picture is laid out once.
  void SwitchFullScreen(bool on, const std::function<void()>& switchWindow);

  bool MayFollowPicture() const override;
  void FitWindowToPicture(bool trackStart) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitOnce(bool trackStart);
  void AskZoom();
  void AskAspect();
  bool RunDialog(QDialog* dialog);
  void HoldZoom(const QSize& panel);
  void ReleaseZoom();

  Parts parts_;
  PictureControls controls_;
  uint8_t fullScreenOptions_ = 0;  // those the window entered full screen with
  bool controlsWereHidden_ = false;
  bool dialogOpen_ = false;
  QSize fittedPanel_;  // the panel's size the window is being fitted to
  bool zoomHeld_ = false;
  QTimer holdTimer_;
};

}  // namespace lorvo
