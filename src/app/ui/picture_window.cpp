/*
 * Links the main window to the picture geometry. The event filter passes each panel resize to the
 * geometry. FitWindowToPicture asks FitWindow for a frame, resizes the window to it, and holds the
 * zoom until the panel reaches the fitted size or the one-second timer runs out. The zoom and
 * aspect dialogs apply each change at once through the picture controls and put the old values
 * back when cancelled. SwitchFullScreen works out the panel size the screen will give before
 * switching, and dialogOpen_ keeps a second dialog from opening over the first.
 */
#include "app/ui/picture_window.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "app/ui/number_forms.h"
#include "app/window_fit.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/player.h"
#include "playback/video_geometry.h"

namespace lorvo {
namespace {

// The smallest window the window managers here allow, about a caption's
// buttons wide.
constexpr QSize kMinimumFrame(120, 40);

}  // namespace

PictureWindowSide::PictureWindowSide(Parts parts)
    : QObject(&parts.Form),
      parts_(std::move(parts)),
      controls_(parts_.Actions, parts_.Player, parts_.Geometry, *this, parts_.ShowMessage) {
  // A window manager that never gives the size asked for lets the zoom go.
  holdTimer_.setSingleShot(true);
  // One second after the last HoldZoom, ReleaseZoom runs even if the panel never reached its
  // fitted size.
  holdTimer_.setInterval(1000);
  connect(&holdTimer_, &QTimer::timeout, this, &PictureWindowSide::ReleaseZoom);
  parts_.Panel.installEventFilter(this);
  // The geometry gets the panel's size now, before any resize event has arrived.
  parts_.Geometry.SetPanelSize(parts_.Panel.size());
  const ActionCatalogue::HandlerRow rows[] = {
      {"ResizeFormAction",
       [this](QAction*) {
         // Fitting needs a normal window, so full screen is left first and a minimized or
         // maximized window is restored.
         parts_.LeaveFullScreen();
         if (parts_.Form.isMinimized() || parts_.Form.isMaximized()) parts_.Form.showNormal();
         FitWindowToPicture(false);
       }},
      {"ZoomInputAction", [this](QAction*) { AskZoom(); }},
      {"AspectInputAction", [this](QAction*) { AskAspect(); }},
  };
  parts_.Actions.SetHandlers(rows);
}

void PictureWindowSide::AskZoom() {
  if (dialogOpen_) return;
  VideoGeometry& geometry = parts_.Geometry;
  const double oldZoom = geometry.Values().Zoom;
  const bool oldStretch = geometry.Values().ZoomStretch;
  // The zoom factor as a rounded percent: 1.234 gives 123.
  const auto percent = [&geometry] { return int(std::nearbyint(geometry.Values().Zoom * 100)); };
  TNumberForm::Setup setup;
  setup.Caption = QStringLiteral("ズーム");
  setup.Min = 1;
  setup.Max = 9940;
  setup.BarMin = 1;
  setup.BarMax = 400;
  setup.BarTick = 100;
  setup.Value = percent();
  setup.ResetValue = 100;
  // The dialog is given the zoom that took effect after ZoomTo, so it shows that value rather than
  // the typed one.
  setup.Apply = [this, percent](int value) {
    controls_.ZoomTo(value / 100.0);
    return percent();
  };
  // An accepted dialog, or a cancelled one that changed nothing, ends here; a cancel after changes
  // restores the old zoom below.
  if (RunDialog(new TNumberForm(setup, &parts_.Form)) ||
      (geometry.Values().Zoom == oldZoom && geometry.Values().ZoomStretch == oldStretch))
    return;
  const bool autoSize = parts_.Player.Settings().AutoSizeForm;
  // When the window follows the picture, the old zoom is set back and the window refitted to it
  // before the old stretch flag returns.
  if (autoSize && MayFollowPicture()) {
    geometry.SetZoom(oldZoom);
    FitWindowToPicture(false);
    geometry.SetZoomStretch(oldStretch, false);
    return;
  }
  // If stretch was on before, stretching is switched back on instead of setting the old factor.
  if (oldStretch)
    geometry.SetZoomStretch(true, false);
  else
    geometry.SetZoom(oldZoom);
  if (autoSize) FitWindowToPicture(false);
}

void PictureWindowSide::AskAspect() {
  if (dialogOpen_) return;
  VideoGeometry& geometry = parts_.Geometry;
  const GeometryValues before = geometry.Values();
  TRatioForm::Setup setup;
  setup.Caption = QStringLiteral("アスペクト比");
  const QSize inUse = geometry.AspectInUse();
  // When no aspect is in use, the custom ratio from the values is shown.
  setup.Value = inUse.isEmpty() ? QSize(before.CustomAspectX, before.CustomAspectY) : inUse;
  // Reset goes to the video's own aspect, or to the starting value when the video gives none.
  setup.ResetValue = geometry.VideoAspect().isEmpty() ? setup.Value : geometry.VideoAspect();
  setup.Apply = [this](int x, int y) { controls_.ApplyAspect(x, y); };
  if (RunDialog(new TRatioForm(setup, &parts_.Form))) return;
  const GeometryValues& now = geometry.Values();
  // Cancel with the ratio unchanged does nothing. Otherwise the video aspect mode is switched back
  // on, or the old ratio is applied again.
  if (now.AspectX == before.AspectX && now.AspectY == before.AspectY) return;
  if (before.AspectVideo)
    controls_.ToggleAspectVideo(true);
  else
    controls_.ApplyAspect(before.AspectX, before.AspectY);
}

// True when the dialog was accepted. Global hot keys rest while it is open.
bool PictureWindowSide::RunDialog(QDialog* dialog) {
  // dialogOpen_ stays set while exec runs, so AskZoom and AskAspect return at once if they are
  // reached again from inside the dialog's event loop.
  dialogOpen_ = true;
  ModalScope modal(parts_.Actions.Modal());
  const bool accepted = dialog->exec() == QDialog::Accepted;
  // The dialog is deleted only after exec returns, so its Apply functions cannot run after this
  // point.
  delete dialog;
  dialogOpen_ = false;
  return accepted;
}

// While the window takes the size fitted to the picture, the panel passes
// through sizes of the layout on its way: the zoom stays as it was chosen
// until the panel has its fitted size (or the window manager gave another).
bool PictureWindowSide::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &parts_.Panel || event->type() != QEvent::Resize) return QObject::eventFilter(watched, event);
  const QSize size = parts_.Panel.size();
  parts_.Geometry.SetPanelSize(size);
  // fittedPanel_ is an invalid size when no fit runs, so an ordinary resize never matches it. A
  // match with a real fitted size ends the hold.
  if (size == fittedPanel_) ReleaseZoom();
  return QObject::eventFilter(watched, event);
}

void PictureWindowSide::HoldZoom(const QSize& panel) {
  fittedPanel_ = panel;
  // The geometry is told only on the first HoldZoom. Later calls move the target size and restart
  // the timer.
  if (!zoomHeld_) parts_.Geometry.HoldZoom(true);
  zoomHeld_ = true;
  holdTimer_.start();
}

void PictureWindowSide::ReleaseZoom() {
  fittedPanel_ = QSize();
  holdTimer_.stop();
  if (zoomHeld_) parts_.Geometry.HoldZoom(false);
  zoomHeld_ = false;
}

void PictureWindowSide::SwitchFullScreen(bool on, const std::function<void()>& switchWindow) {
  // Quiet and LayoutFreeze last until the function returns, covering the window switch and the
  // controls' full-screen step.
  VideoGeometry::Quiet quiet(parts_.Geometry);
  LayoutFreeze freeze(parts_.Geometry);
  QSize panel;
  if (on) {
    fullScreenOptions_ = parts_.FullScreenOption();
    controlsWereHidden_ = parts_.ControlsHidden();
    // The panel covers the screen, less the controls that stay.
    const QScreen* screen = parts_.Form.screen() ? parts_.Form.screen() : QGuiApplication::primaryScreen();
    panel = screen ? screen->geometry().size() : parts_.Panel.size();
    // When the controls stay, the panel is the screen less the window's space around the panel. A
    // 1920×1080 screen with an 800×600 window and an 800×480 panel gives 1920×960.
    if (!(fullScreenOptions_ & fsHideControls) && !controlsWereHidden_)
      panel -= parts_.Form.size() - parts_.Panel.size();
  }
  parts_.SuspendSnapping();
  switchWindow();
  // On entering, the controls are hidden. On leaving, they stay hidden only if they were hidden
  // before entering, using the options kept from entering.
  if (fullScreenOptions_ & fsHideControls) parts_.HideControls(on || controlsWereHidden_);
  if (on)
    controls_.EnterFullScreen(fullScreenOptions_, panel);
  else
    controls_.LeaveFullScreen(fullScreenOptions_);
}

bool PictureWindowSide::MayFollowPicture() const {
  const QMainWindow& form = parts_.Form;
  // With no PopupListShown function, only full screen and maximized stop the window following the
  // picture.
  return !form.isFullScreen() && !form.isMaximized() && !(parts_.PopupListShown && parts_.PopupListShown());
}

// Twice: the second pass takes in what the first changed around the panel
// (bars wrapping at the new width), once the window has its new size.
void PictureWindowSide::FitWindowToPicture(bool trackStart) {
  if (!parts_.Player.IsMediaLoaded()) return;
  FitOnce(trackStart);
  // The zero-delay timer runs the second pass from the event loop, after the first resize has been
  // handled.
  QTimer::singleShot(0, this, [this, trackStart] { FitOnce(trackStart); });
}

void PictureWindowSide::FitOnce(bool trackStart) {
  VideoGeometry& geometry = parts_.Geometry;
  const QSize picture = geometry.DisplaySize();
  // A picture with no area leaves nothing to fit.
  if (picture.width() <= 0 || picture.height() <= 0) return;
  QMainWindow& form = parts_.Form;
  const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  WindowFitInput input;
  input.Picture = picture;
  input.Frame = form.frameGeometry();
  input.Panel = QRect(parts_.Panel.mapToGlobal(QPoint()), parts_.Panel.size());
  input.WorkArea = screen ? screen->availableGeometry() : input.Frame;
  // Each side is the larger of kMinimumFrame and the window's size hint plus its border. A hint of
  // 300×200 with a 10×30 border gives 310×230.
  input.MinimumFrame = kMinimumFrame.expandedTo(form.minimumSizeHint() + (input.Frame.size() - form.size()));
  input.ResizeCenter = parts_.ResizeCenter();
  input.KeepShape = trackStart;
  const WindowFitResult fit = FitWindow(input);
  // A fit that changes the panel holds the zoom until the panel gets there.
  if (fit.Panel != parts_.Panel.size()) HoldZoom(fit.Panel);
  if (fit.Frame != input.Frame) {
    parts_.SuspendSnapping();
    // Where the window system places windows itself (Wayland), only the size changes.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) form.move(fit.Frame.topLeft());
    // resize takes the size without the frame, so the frame's border is taken off the fitted
    // frame.
    form.resize(fit.Frame.size() - (input.Frame.size() - form.size()));
  }
  // At a track start, when the screen limited the fit, the zoom is set to fill the fitted panel.
  if (trackStart && fit.Limited) geometry.SetZoom(geometry.FitZoom(fit.Panel.width(), fit.Panel.height()));
  if (parts_.Player.Settings().AutoSizeForm) {
    VideoGeometry::Quiet quiet(geometry);
    // Stretch is on when the fitted panel is at least as large as the picture both ways. An
    // 800×600 panel for a 640×480 picture turns it on.
    geometry.SetZoomStretch(fit.Panel.width() >= picture.width() && fit.Panel.height() >= picture.height(), false);
  }
}

}  // namespace lorvo
