/*
 * Builds the picture view over the display panel from the session's display information and keeps
 * its zoom stretch in step with the video geometry, while changes to the display's texts and
 * picture are only logged. Drops reach the window through WireDrop, which answers whether a point
 * lies on an audio track's picture and hands a dropped file to the album-art registration, whose
 * questions and warnings go through the window's ports. A registered cover is shown at once if an
 * audio track is still on the display.
 */
#include "app/ui/display_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QWidget>

#include "app/session.h"
#include "app/ui/window_drop.h"
#include "app/ui/window_ports.h"
#include "images/album_art.h"
#include "images/display_information.h"
#include "images/ui/display_picture_view.h"
#include "playback/video_geometry.h"
#include "playlist/history/history_menus.h"
#include "playlist/play_list.h"

namespace lorvo {

namespace {

// Warnings and above are on by default, so the debug lines below appear only when this category is
// enabled.
Q_LOGGING_CATEGORY(lcDisplay, "lorvo.display", QtWarningMsg)

constexpr int kQuestionPathWidth = 500;

}  // namespace

DisplayWindow::DisplayWindow(QWidget& display, Session& session, WindowPorts& ports, QObject* parent)
    : QObject(parent), session_(session), ports_(ports), display_(display) {
  DisplayInformation& information = session.Display();
  view_ = new DisplayPictureView(display, information);
  VideoGeometry& geometry = session.Geometry();
  // Set once now: the connection below fires only on later changes.
  view_->SetZoomStretch(geometry.Values().ZoomStretch);
  // With the view as the connection's context, Qt drops the connection when the view goes.
  connect(&geometry, &VideoGeometry::Changed, view_,
          [this, &geometry] { view_->SetZoomStretch(geometry.Values().ZoomStretch); });
  connect(&information, &DisplayInformation::TextsChanged, this, [&information] {
    const DisplayTexts& texts = information.Texts();
    // Title, subtitle and info are joined with " | ", and line breaks become " / " so each log
    // entry stays on one line; a title "A", a subtitle "B\nC" and an empty info give "A | B / C |
    // ".
    const QString lines = QStringList{texts.Title, texts.SubTitle, texts.Info}.join(QLatin1String(" | "));
    qCDebug(lcDisplay).noquote() << "texts:" << QString(lines).replace(QLatin1Char('\n'), QLatin1String(" / "));
  });
  connect(&information, &DisplayInformation::PictureChanged, this,
          [&information] { qCDebug(lcDisplay).noquote() << "picture:" << information.PictureFile(); });
  // Nothing is open yet.
  information.ShowIdleDisplay(true);
}

void DisplayWindow::WireDrop(WindowDrop& drop) {
  DisplayInformation& information = session_.Display();
  drop.SetAlbumArtTarget(
      [this, &information](const QPoint& globalPosition) {
        // A cover is taken only while an audio track is on the display and only where the view
        // covers the drop's global position.
        return information.Kind() == DisplayPictureKind::Audio && view_->Covers(globalPosition);
      },
      [this](const QString& fileName) { OfferAlbumArt(fileName); });
}

void DisplayWindow::SetTextStyle(const DisplayTextStyle& style) { view_->SetTextStyle(style); }

void DisplayWindow::SetDisplayColor(const QColor& color) { session_.Display().SetDisplayColor(color.rgb()); }

void DisplayWindow::OfferAlbumArt(const QString& fileName) {
  const QString playFileName = session_.List().PlayFileName();
  // The path in the question is shortened to kQuestionPathWidth, measured by the message box
  // font's advances.
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  const AlbumArtPorts albumPorts{
      [this](const QString& question) { return ports_.Confirm(question); },
      [this](const QString& warning) { ports_.ShowWarning(warning); },
      [metrics](const QString& path) {
        return ShortenPath(path, kQuestionPathWidth, [&metrics](const QString& text) {
          return metrics.horizontalAdvance(text);
        });
      }};
  // The picture is redrawn only for a registered cover, and only while the display still shows an
  // audio track.
  const bool registered = RegisterAlbumArt(fileName, playFileName, albumPorts) == AlbumArtResult::Registered;
  if (registered && session_.Display().Kind() == DisplayPictureKind::Audio)
    session_.Display().ShowAudioDisplay(playFileName);
}

}  // namespace lorvo
