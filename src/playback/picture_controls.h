#pragma once
// The zoom, aspect and picture-position actions, the window that follows
// the picture, the layout at a track's start and the picture's side of full
// screen. Each user action changes the geometry inside one layout freeze, so
// the picture is laid out once.
#include <QObject>
#include <QSize>
#include <functional>

#include "playback/video_geometry.h"

class QAction;

namespace lorvo {

class ActionCatalogue;
class Player;
struct Message;
enum class PlayerActions;

// What the picture's actions ask of the main window.
class PictureWindow {
 public:
  virtual ~PictureWindow() = default;
  // Not full screen, not maximised, and no pop-up list shown.
  virtual bool MayFollowPicture() const = 0;
  // Sizes the window so the display panel holds the picture; at a track's
  // start the picture's shape is kept while the size is limited.
  virtual void FitWindowToPicture(bool trackStart) = 0;
};

// "FullScreenOption" bits.
enum FullScreenOptions : uint8_t {
  fsHideControls = 1,
  fsFitPicture = 2,
  fsScreenAspect = 4,  // only together with fsFitPicture
};

class PictureControls : public QObject {
  Q_OBJECT

 public:
  PictureControls(ActionCatalogue& actions, Player& player, VideoGeometry& geometry, PictureWindow& window,
                  std::function<void(const Message&)> showMessage, QObject* parent = nullptr);

  VideoGeometry& Geometry() { return geometry_; }

  void ZoomTo(double zoom);
  void ApplyAspect(int x, int y);
  void ToggleAspectVideo(bool on);
  void SetAutoSizeForm(bool on);
  void SetVideoMode(uint8_t mode);

  // The layout of a track becoming ready.
  void LayOutNewTrack(uint8_t videoMode, bool autoSizeForm);
  // The picture's side of entering and leaving full screen with these
  // options; leaving restores what entering changed.
  // `panel` is the display panel's size in full screen, whose shape the
  // picture takes with fsScreenAspect.
  void EnterFullScreen(uint8_t options, const QSize& panel);
  void LeaveFullScreen(uint8_t options);

  // The zoom steps of the zoom in and zoom out actions.
  static double ZoomedIn(double zoom);
  static double ZoomedOut(double zoom);
  // The zoom of a zoom drag `rise` pixels above (negative: below) its start.
  static double DragZoom(double startZoom, int rise);

  // Drags over the display: the zoom follows the pointer up and down; the
  // picture follows the pointer where it is larger than the panel.
  void BeginZoomDrag(int pointerY);
  void ZoomDragTo(int pointerY);
  bool BeginVideoDrag(QPoint pointer);
  void VideoDragTo(QPoint pointer);

 private:
  void WireActions();
  void ChooseZoom(QAction* sender, int percent);
  void ChooseAspect(QAction* sender, int member);
  void MoveVideo(int dx, int dy);
  void CentreVideo();
  void RefitZoomUnlessFollowing();
  bool Governs() const;  // the window follows the picture now
  void FitWindowAfter();
  void RefreshActions();
  void RefreshPositionActions();

  ActionCatalogue& actions_;
  Player& player_;
  VideoGeometry& geometry_;
  PictureWindow& window_;
  std::function<void(const Message&)> showMessage_;
  bool positionAllowed_ = false;  // a track is open

  struct FullScreenSaved {
    uint8_t VideoMode = 0;
    bool ZoomStretch = false;
    bool AspectVideo = false;
    int AspectX = -1, AspectY = -1;
  } fullScreen_;

  struct Drag {
    QPoint Start;
    double Zoom = 0;
    double X = 0, Y = 0;
  } drag_;
};

}  // namespace lorvo
