/*
 * Wires the catalogue's zoom, aspect, start-mode and position actions to changes of the video
 * geometry, and keeps the actions' checked and enabled states in step with it. Each change made
 * for the user runs inside a LayoutFreeze scope, and the window is fitted only after that scope
 * closes. Refreshes come from the geometry's Changed and LaidOut signals and from the player's
 * family enable signal. Entering full screen stores the earlier values in fullScreen_, and leaving
 * puts them back.
 */
#include "playback/picture_controls.h"

#include <QAction>
#include <QPoint>
#include <algorithm>
#include <cmath>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "input/startup_rule.h"
#include "playback/player.h"

namespace lorvo {
namespace {

// A zoom step lands on a multiple of 0.1; a step smaller than that takes 0.1.
constexpr double kZoomStep = 0.1;
// Values rounded to tenths differ from exact tenths by tiny amounts, so a step of one tenth can
// compare just below 0.1; the tolerance keeps such a step accepted.
constexpr double kStepTolerance = 1e-9;

// Rounds to the nearest tenth: 1.23 gives 12.3, rounded to 12, so 1.2.
double TenthsOf(double zoom) { return std::nearbyint(zoom * 10) / 10; }

struct AspectRow {
  int Member;  // its value in the aspect family
  int X, Y;
};
// The preset ratios by family member; a member with no row here keeps the custom ratio in
// ChooseAspect.
constexpr AspectRow kAspects[] = {{0, 5, 4}, {1, 4, 3}, {2, 8, 5}, {3, 16, 9}};

// The six actions that move the picture inside the panel.
constexpr const char* kPositionActions[] = {"VideoUpAction",    "VideoDownAction",   "VideoLeftAction",
                                            "VideoRightAction", "VideoCenterAction", "VideoDragAction"};

// One twentieth of the range of positions per step.
constexpr double kPositionStep = 0.05;

}  // namespace

// Handlers are registered before the signals are connected, and both refreshes run once at the end
// so the actions show the geometry as it stands. The position actions start disabled until the
// player enables the VideoPosition family.
PictureControls::PictureControls(ActionCatalogue& actions, Player& player, VideoGeometry& geometry,
                                 PictureWindow& window, std::function<void(const Message&)> showMessage,
                                 QObject* parent)
    : QObject(parent),
      actions_(actions),
      player_(player),
      geometry_(geometry),
      window_(window),
      showMessage_(std::move(showMessage)) {
  WireActions();
  connect(&geometry_, &VideoGeometry::Changed, this, &PictureControls::RefreshActions);
  connect(&player_, &Player::VideoLayoutRequested, this, &PictureControls::LayOutNewTrack);
  connect(&geometry_, &VideoGeometry::LaidOut, this, &PictureControls::RefreshPositionActions);
  connect(&player_, &Player::ActionsEnabled, this, [this](PlayerActions family, bool enabled) {
    if (family != PlayerActions::VideoPosition) return;
    positionAllowed_ = enabled;
    RefreshPositionActions();
  });
  RefreshPositionActions();
  RefreshActions();
}

// Tries a 10% step rounded to tenths and, if that moves less than 0.1, takes a plain 0.1 step
// instead. From 3.0, 3.3 is kept; from 0.3, 0.33 rounds back to 0.3, a step of 0, so 0.4 is taken.
// The result never exceeds kMaxZoom.
double PictureControls::ZoomedIn(double zoom) {
  double next = TenthsOf(zoom * 1.1);
  if (next - zoom < kZoomStep - kStepTolerance) next = TenthsOf(zoom + kZoomStep);
  return std::min(next, VideoGeometry::kMaxZoom);
}

// Mirrors ZoomedIn. From 3.0, 3.0/1.1 ≈ 2.727 rounds to 2.7; from 0.4, 0.364 rounds back to 0.4,
// so 0.3 is taken. The result never goes below kMinZoom.
double PictureControls::ZoomedOut(double zoom) {
  double next = TenthsOf(zoom / 1.1);
  if (zoom - next < kZoomStep - kStepTolerance) next = TenthsOf(zoom - kZoomStep);
  return std::max(next, VideoGeometry::kMinZoom);
}

// Each pixel multiplies the zoom by 1.005 upward or by 0.995 downward, with one step added, so a
// rise of 0 gives startZoom × 1.005 and a rise of -1 gives startZoom × 0.995². Only kMinZoom is
// applied here.
double PictureControls::DragZoom(double startZoom, int rise) {
  const double zoom = rise >= 0 ? startZoom * std::pow(1.005, rise + 1) : startZoom * std::pow(0.995, -rise + 1);
  return std::max(zoom, VideoGeometry::kMinZoom);
}

void PictureControls::WireActions() {
  // Radio families pass the chosen member as an optional value; a trigger without one does
  // nothing.
  actions_.SetHandler(ActionFamily::Zoom, [this](QAction* sender, std::optional<int> percent) {
    if (percent) ChooseZoom(sender, *percent);
  });
  actions_.SetHandler(ActionFamily::Aspect, [this](QAction* sender, std::optional<int> member) {
    if (member) ChooseAspect(sender, *member);
  });
  actions_.SetHandler(ActionFamily::VideoStartMode, [this](QAction* sender, std::optional<int> mode) {
    if (!mode) return;
    // The mode applied comes from RadioSelection, given the sender and the current mode, not from
    // the value passed in.
    SetVideoMode(uint8_t(actions_.RadioSelection(ActionFamily::VideoStartMode, sender, player_.Settings().VideoMode).Value));
  });
  // Plain actions by name; each toggle takes its new checked state from ToggleState, given the
  // sender and the current value.
  const ActionCatalogue::HandlerRow rows[] = {
      {"ZoomUpAction", [this](QAction*) { ZoomTo(ZoomedIn(geometry_.Values().Zoom)); }},
      {"ZoomDownAction", [this](QAction*) { ZoomTo(ZoomedOut(geometry_.Values().Zoom)); }},
      {"ZoomStretchAction",
       [this](QAction* sender) {
         geometry_.SetZoomStretch(actions_.ToggleState(sender, geometry_.Values().ZoomStretch), true);
       }},
      {"AspectVideoAction",
       [this](QAction* sender) { ToggleAspectVideo(actions_.ToggleState(sender, geometry_.Values().AspectVideo)); }},
      {"VideoUpAction", [this](QAction*) { MoveVideo(0, -1); }},
      {"VideoDownAction", [this](QAction*) { MoveVideo(0, 1); }},
      {"VideoLeftAction", [this](QAction*) { MoveVideo(-1, 0); }},
      {"VideoRightAction", [this](QAction*) { MoveVideo(1, 0); }},
      {"VideoCenterAction", [this](QAction*) { CentreVideo(); }},
      {"AutoSizeFormAction",
       [this](QAction* sender) { SetAutoSizeForm(actions_.ToggleState(sender, player_.Settings().AutoSizeForm)); }},
  };
  actions_.SetHandlers(rows);
}

void PictureControls::ChooseZoom(QAction* sender, int percent) {
  const double zoom = geometry_.Values().Zoom;
  // The zoom matches a preset only at a whole percent: 1.5 gives 150, while a dragged 1.5075 gives
  // -1, so no preset counts as in use.
  const int current = zoom * 100 == std::round(zoom * 100) ? int(std::round(zoom * 100)) : -1;
  const RadioChoice choice = actions_.RadioSelection(ActionFamily::Zoom, sender, current);
  // RadioSelection may name another action to run instead; the chosen zoom is then not applied.
  if (choice.ExecuteInstead) {
    actions_.Execute(QLatin1String(choice.ExecuteInstead));
    return;
  }
  ZoomTo(percent / 100.0);
}

void PictureControls::ChooseAspect(QAction* sender, int member) {
  const GeometryValues& values = geometry_.Values();
  // Starts from the custom ratio, which a preset member's row overrides.
  QSize ratio(values.CustomAspectX, values.CustomAspectY);
  for (const AspectRow& row : kAspects)
    if (row.Member == member) ratio = QSize(row.X, row.Y);
  // In use only when the pair matches exactly: 16:9 and 32:18 count as different.
  const bool inUse = ratio == QSize(values.AspectX, values.AspectY);
  const RadioChoice choice = actions_.RadioSelection(ActionFamily::Aspect, sender, inUse ? member : -1);
  if (choice.ExecuteInstead) {
    actions_.Execute(QLatin1String(choice.ExecuteInstead));
    return;
  }
  ApplyAspect(ratio.width(), ratio.height());
}

bool PictureControls::Governs() const { return player_.Settings().AutoSizeForm && window_.MayFollowPicture(); }

// Checks only the setting, not MayFollowPicture as Governs does.
void PictureControls::FitWindowAfter() {
  if (player_.Settings().AutoSizeForm) window_.FitWindowToPicture(false);
}

void PictureControls::ZoomTo(double zoom) {
  {
    LayoutFreeze freeze(geometry_);
    // When the window does not follow the picture, stretch is switched off before the zoom is set;
    // when it does follow, stretch is left as it is.
    if (!Governs()) geometry_.SetZoomStretch(false, false);
    geometry_.SetZoom(zoom);
  }
  FitWindowAfter();
}

void PictureControls::RefitZoomUnlessFollowing() {
  // With stretch on and the window not following, the zoom is set to 0 again after the aspect
  // change; otherwise the zoom is left alone.
  if (geometry_.Values().ZoomStretch && !Governs()) geometry_.SetZoom(0);
}

void PictureControls::ToggleAspectVideo(bool on) {
  {
    LayoutFreeze freeze(geometry_);
    geometry_.SetAspectVideo(on, true);
    RefitZoomUnlessFollowing();
  }
  FitWindowAfter();
}

void PictureControls::ApplyAspect(int x, int y) {
  {
    LayoutFreeze freeze(geometry_);
    geometry_.SetAspect(x, y);
    // A fixed ratio replaces the video's own aspect, so aspect-video is turned off along with it.
    geometry_.SetAspectVideo(false, false);
    RefitZoomUnlessFollowing();
  }
  FitWindowAfter();
}

void PictureControls::MoveVideo(int dx, int dy) {
  const VideoGeometry::Limits limits = geometry_.PositionLimits();
  const GeometryValues& values = geometry_.Values();
  // Only along a direction in which the picture is larger than the panel.
  if ((dx != 0 && !geometry_.WiderThanPanel()) || (dy != 0 && !geometry_.TallerThanPanel())) return;
  // Each step is one twentieth of the span between the limits: with MinX 0 and MaxX 1, one right
  // step adds 0.05 to VideoPosX.
  geometry_.SetVideoPos(values.VideoPosX + dx * (limits.MaxX - limits.MinX) * kPositionStep,
                        values.VideoPosY + dy * (limits.MaxY - limits.MinY) * kPositionStep);
}

void PictureControls::CentreVideo() {
  // Sets both positions to 0.5, and only when the picture is larger than the panel.
  if (geometry_.LargerThanPanel()) geometry_.SetVideoPos(0.5, 0.5);
}

void PictureControls::SetAutoSizeForm(bool on) {
  PlayerSettings& settings = player_.Settings();
  // Returns early when nothing changes, so a repeated setting shows no message.
  if (settings.AutoSizeForm == on) return;
  settings.AutoSizeForm = on;
  // Turning it off depends on the start mode: mode 0 switches stretch off, mode 1 also sets the
  // zoom to 1.0 inside a freeze, and any other mode leaves the geometry as it is.
  if (on) {
    geometry_.SetZoomStretch(true, true);
  } else if (settings.VideoMode == 0) {
    geometry_.SetZoomStretch(false, true);
  } else if (settings.VideoMode == 1) {
    LayoutFreeze freeze(geometry_);
    geometry_.SetZoomStretch(false, false);
    geometry_.SetZoom(1.0);
  }
  RefreshActions();
  if (showMessage_) showMessage_(ToggleMessage(Toggle::AutoSizeForm, on));
}

void PictureControls::SetVideoMode(uint8_t mode) {
  player_.Settings().VideoMode = mode;
  RefreshActions();
  // A mode with no message shows nothing.
  if (showMessage_)
    if (const auto message = ChoiceMessage(Choice::VideoMode, mode)) showMessage_(*message);
}

void PictureControls::LayOutNewTrack(uint8_t videoMode, bool autoSizeForm) {
  // Uses the setting passed in rather than the stored one, because a track brought back opens with
  // AutoSizeForm forced off by the player's opening settings.
  const bool governs = autoSizeForm && window_.MayFollowPicture();
  {
    // A new track's layout is no change of the user's: it shows no message.
    VideoGeometry::Quiet quiet(geometry_);
    // The freeze is destroyed before the quiet scope, so leaving the freeze still happens under
    // quiet.
    LayoutFreeze freeze(geometry_);
    const GeometryValues& values = geometry_.Values();
    // Mode 1 uses the video's own aspect at zoom 1.0 with the position reset; when aspect-video is
    // already on, SetAspectRatio(-1) is called instead of setting it again.
    if (videoMode == 1) {
      if (values.AspectVideo)
        geometry_.SetAspectRatio(-1);
      else
        geometry_.SetAspectVideo(true, false);
      if (!governs) geometry_.SetZoomStretch(false, false);
      geometry_.SetZoom(1.0);
      geometry_.ResetVideoPos();
    } else {
      if (values.AspectVideo) geometry_.SetAspectRatio(-1);
      // Mode 2 stretches, with zoom -1 when the window follows and 0 when it does not; any other
      // mode keeps the zoom and only sets 0 again under stretch when the window does not follow.
      if (videoMode == 2) {
        geometry_.SetZoomStretch(true, false);
        geometry_.SetZoom(governs ? -1 : 0);
        geometry_.ResetVideoPos();
      } else if (values.ZoomStretch && !governs) {
        geometry_.SetZoom(0);
      }
    }
  }
  // Uses the raw setting, like FitWindowAfter, and passes true so the track's start keeps the
  // picture's shape.
  if (autoSizeForm) window_.FitWindowToPicture(true);
}

void PictureControls::EnterFullScreen(uint8_t options, const QSize& panel) {
  PlayerSettings& settings = player_.Settings();
  const GeometryValues& values = geometry_.Values();
  // The values are saved even without fsFitPicture, but then nothing else changes, and
  // LeaveFullScreen restores only when fsFitPicture is set.
  fullScreen_ = {settings.VideoMode, values.ZoomStretch, values.AspectVideo, values.AspectX, values.AspectY};
  if (!(options & fsFitPicture)) return;
  if (options & fsScreenAspect) {
    geometry_.SetAspect(panel.width(), panel.height());
    geometry_.SetAspectVideo(false, false);
    if (values.ZoomStretch) geometry_.SetZoom(0);
  }
  // Mode 1 becomes 0 while in full screen; the saved mode is put back on leaving.
  if (settings.VideoMode == 1) settings.VideoMode = 0;
  geometry_.SetZoomStretch(true, true);
  RefreshActions();
}

void PictureControls::LeaveFullScreen(uint8_t options) {
  if (!(options & fsFitPicture)) return;
  if (options & fsScreenAspect) {
    geometry_.SetAspect(fullScreen_.AspectX, fullScreen_.AspectY);
    geometry_.SetAspectVideo(fullScreen_.AspectVideo, false);
    // Tests the stretch still in effect after the aspect is put back; the stretch itself is
    // restored just after.
    if (geometry_.Values().ZoomStretch) geometry_.SetZoom(0);
  }
  player_.Settings().VideoMode = fullScreen_.VideoMode;
  geometry_.SetZoomStretch(fullScreen_.ZoomStretch, true);
  RefreshActions();
}

void PictureControls::BeginZoomDrag(int pointerY) {
  // Only the y coordinate counts for a zoom drag.
  drag_.Start = QPoint(0, pointerY);
  drag_.Zoom = geometry_.Values().Zoom;
  if (showMessage_) showMessage_(ZoomMessage(drag_.Zoom));
}

void PictureControls::ZoomDragTo(int pointerY) { ZoomTo(DragZoom(drag_.Zoom, drag_.Start.y() - pointerY)); }

bool PictureControls::BeginVideoDrag(QPoint pointer) {
  // False means no drag started and drag_ is left untouched.
  if (!geometry_.LargerThanPanel()) return false;
  drag_.Start = pointer;
  drag_.X = geometry_.Values().VideoPosX;
  drag_.Y = geometry_.Values().VideoPosY;
  return true;
}

void PictureControls::VideoDragTo(QPoint pointer) {
  const QSize picture = geometry_.DisplaySize();
  const GeometryValues& values = geometry_.Values();
  // The offset is divided by the displayed picture's size: dragging 64 pixels left across a
  // 640-pixel-wide picture adds 0.1 to the starting position. An axis on which the picture fits
  // keeps its current value.
  const double x = geometry_.WiderThanPanel() ? drag_.X + double(drag_.Start.x() - pointer.x()) / picture.width()
                                              : values.VideoPosX;
  const double y = geometry_.TallerThanPanel() ? drag_.Y + double(drag_.Start.y() - pointer.y()) / picture.height()
                                               : values.VideoPosY;
  geometry_.SetVideoPos(x, y);
}

// Enabled while a track is open whose picture is larger than the panel.
void PictureControls::RefreshPositionActions() {
  // Both the player's permission and the size test must hold.
  const bool enabled = positionAllowed_ && geometry_.LargerThanPanel();
  for (const char* name : kPositionActions) actions_.SetEnabled(actions_.Find(QLatin1String(name)), enabled);
}

void PictureControls::RefreshActions() {
  const GeometryValues& values = geometry_.Values();
  const double percent = values.Zoom * 100;
  // Only a whole percent selects a zoom member; otherwise -1 is passed.
  actions_.CheckFamily(ActionFamily::Zoom, percent == std::round(percent) ? int(std::round(percent)) : -1);
  int aspect = -1;
  if (!values.AspectVideo) {
    // With aspect-video on, -1 is passed. Custom is tested first, so a custom ratio equal to a
    // preset shows as custom, and the aspect < 0 test keeps the first match.
    if (QSize(values.AspectX, values.AspectY) == QSize(values.CustomAspectX, values.CustomAspectY))
      aspect = kAspectCustom;
    for (const AspectRow& row : kAspects)
      if (aspect < 0 && QSize(values.AspectX, values.AspectY) == QSize(row.X, row.Y)) aspect = row.Member;
  }
  actions_.CheckFamily(ActionFamily::Aspect, aspect);
  actions_.CheckFamily(ActionFamily::VideoStartMode, player_.Settings().VideoMode);
  const struct {
    const char* Name;
    bool Checked;
  } checks[] = {
      {"ZoomStretchAction", values.ZoomStretch},
      {"AspectVideoAction", values.AspectVideo},
      {"AutoSizeFormAction", player_.Settings().AutoSizeForm},
  };
  for (const auto& check : checks) actions_.SetChecked(actions_.Find(QLatin1String(check.Name)), check.Checked);
  actions_.SetEnabled(actions_.Find(QStringLiteral("ZoomUpAction")), values.Zoom < VideoGeometry::kMaxZoom);
  actions_.SetEnabled(actions_.Find(QStringLiteral("ZoomDownAction")), values.Zoom > VideoGeometry::kMinZoom);
  // The custom action's text carries the current custom ratio, so 21:9 gives "21:9(&U)"; the text
  // is set only when it differs.
  const QString custom = QStringLiteral("%1:%2(&U)").arg(values.CustomAspectX).arg(values.CustomAspectY);
  if (QAction* action = actions_.Find(QStringLiteral("AspectCustomAction")); action && action->text() != custom)
    action->setText(custom);
}

}  // namespace lorvo
