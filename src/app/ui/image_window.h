#pragma once
// The window's side of the image actions: capture through the engine, the
// questions, dialogs and messages through the window's ports, the clipboard,
// and the printer kept for the run (made at its first use: asking the system
// for its printers loads the print service at every start otherwise).
#include <QObject>
#include <memory>

class QWidget;

namespace lorvo {

class FrameCapture;
class ImagePrinter;
class Messages;
class Session;
class WindowPorts;

class ImageWindow : public QObject {
  Q_OBJECT

 public:
  ImageWindow(QWidget& form, Session& session, WindowPorts& ports, Messages& messages, QObject* parent);
  ~ImageWindow() override;

 private:
  ImagePrinter& Printer();

  QWidget& form_;
  std::unique_ptr<FrameCapture> capture_;
  std::unique_ptr<ImagePrinter> printer_;
};

}  // namespace lorvo
