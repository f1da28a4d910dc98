#pragma once
// Where the picture sits in the display panel. The program alone scales the
// video: from its natural size (the native width at the aspect in use), a
// zoom and a position it computes the picture's rectangle in the panel and
// hands it to the engine. Every change lays the picture out once; inside a
// freeze, the last release does.
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

namespace lorvo {

class TFilterGraph;
struct Message;

// The stored values of the geometry ("General" keys).
struct GeometryValues {
  double Zoom = 1.0;
  bool ZoomStretch = true;
  int AspectX = -1;  // -1 or 0 in either: the video's own shape
  int AspectY = -1;
  bool AspectVideo = true;
  int CustomAspectX = 1;
  int CustomAspectY = 1;
  double VideoPosX = 0.5;  // the point of the picture at the panel's centre
  double VideoPosY = 0.5;
};

class VideoGeometry : public QObject {
  Q_OBJECT

 public:
  static constexpr double kMinZoom = 0.01;
  static constexpr double kMaxZoom = 99.4;
  // A box side that never limits a fit.
  static constexpr int kUnlimited = 2147483647;

  VideoGeometry(TFilterGraph& engine, std::function<void(const Message&)> showMessage, QObject* parent = nullptr);

  const GeometryValues& Values() const { return values_; }
  // Takes stored values as they are (clamped), without messages.
  void Restore(const GeometryValues& values);

  // The display panel's size; with the zoom following the panel, it is
  // fitted again.
  void SetPanelSize(const QSize& size);
  QSize PanelSize() const { return panel_; }

  bool HasVideo() const;
  QSize NaturalSize() const;
  QSize ZoomedSize(double zoom) const;
  double FitZoom(int boxWidth, int boxHeight) const;
  // The picture's last computed size, and its rectangle in the panel.
  QSize DisplaySize() const { return displaySize_; }
  QRect Destination() const { return destination_; }
  // The picture is larger than the panel across or down.
  bool WiderThanPanel() const;
  bool TallerThanPanel() const;
  bool LargerThanPanel() const { return WiderThanPanel() || TallerThanPanel(); }

  // Changes inside a quiet scope show no message.
  class Quiet {
   public:
    explicit Quiet(VideoGeometry& geometry) : geometry_(geometry) { ++geometry_.quiet_; }
    ~Quiet() { --geometry_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    VideoGeometry& geometry_;
  };

  void FreezeLayout() { ++freeze_; }
  void ReleaseLayout();
  void Layout();

  struct Limits {
    double MinX, MaxX, MinY, MaxY;
  };
  Limits PositionLimits() const;
  void SetVideoPos(double x, double y);
  // Centres the picture without a word, for a new track.
  void ResetVideoPos();

  // 0 fits the panel, -1 its width, -2 its height.
  void SetZoom(double zoom);
  void SetZoomStretch(bool on, bool remember);
  void SetAspect(int x, int y);
  // r > 0 a shape; -1 the video's own, 0 the panel's.
  void SetAspectRatio(double ratio);
  void SetAspectVideo(bool on, bool remember);
  void SetCustomAspect(int x, int y);
  // The ratio in use, or the video's own while none is set.
  QSize AspectInUse() const;
  // The video's own shape, reduced; empty without video.
  QSize VideoAspect() const;

 signals:
  // A stored value changed: check marks and enabling follow.
  void Changed();
  // The picture was laid out anew.
  void LaidOut(const QRect& destination);

 private:
  void Show(const Message& message);
  void VideoSizeChanged();

  TFilterGraph& engine_;
  std::function<void(const Message&)> showMessage_;
  GeometryValues values_;
  double savedZoom_ = 1.0;
  int savedAspectX_ = 0;
  int savedAspectY_ = 0;
  int freeze_ = 0;
  int quiet_ = 0;
  QSize panel_;
  QSize displaySize_;
  QRect destination_;
};

// Holds the layout frozen for a scope: one layout at its end.
class LayoutFreeze {
 public:
  explicit LayoutFreeze(VideoGeometry& geometry) : geometry_(geometry) { geometry_.FreezeLayout(); }
  ~LayoutFreeze() { geometry_.ReleaseLayout(); }
  LayoutFreeze(const LayoutFreeze&) = delete;
  LayoutFreeze& operator=(const LayoutFreeze&) = delete;

 private:
  VideoGeometry& geometry_;
};

}  // namespace lorvo
