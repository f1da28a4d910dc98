#pragma once
// The window's side of the display's picture and text lines: the view over
// the display panel, its fonts and stretching, and covers dropped on it.
#include <QObject>

class QWidget;

namespace lorvo {

class DisplayPictureView;
class Session;
class WindowDrop;
class WindowPorts;
struct DisplayTextStyle;

class DisplayWindow : public QObject {
  Q_OBJECT

 public:
  DisplayWindow(QWidget& display, Session& session, WindowPorts& ports, QObject* parent);

  // Covers dropped on the picture or the lines of an audio track.
  void WireDrop(WindowDrop& drop);
  void SetTextStyle(const DisplayTextStyle& style);
  void SetDisplayColor(const QColor& color);
  DisplayPictureView& View() const { return *view_; }

 private:
  void OfferAlbumArt(const QString& fileName);

  Session& session_;
  WindowPorts& ports_;
  QWidget& display_;
  DisplayPictureView* view_ = nullptr;
};

}  // namespace lorvo
