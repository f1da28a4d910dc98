/*
 * Wires the image actions to the window. A FrameCapture over the session's graph, grabber, player
 * and history shows errors in a message box and asks its questions through the ports. An
 * ImageActions object, a child of this one, gets the outputs for questions, the folder and save
 * dialogs, messages, the clipboard and printing. The printer is made at the first print and kept.
 */
#include "app/ui/image_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/messages.h"
#include "app/session.h"
#include "app/ui/window_ports.h"
#include "core/message_table.h"
#include "images/image_actions.h"
#include "images/ui/image_printer.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/frame_capture.h"
#include "playlist/history/play_history.h"

namespace lorvo {

ImageWindow::ImageWindow(QWidget& form, Session& session, WindowPorts& ports, Messages& messages, QObject* parent)
    : QObject(parent),
      form_(form),
      capture_(std::make_unique<FrameCapture>(
          session.Graph(), session.Grabber(), session.Player(), session.History(),
          CapturePorts{[&ports](const QString& text) { ports.ShowMessageBox(text, MessageBoxKind::Error); },
                       [&ports](const QString& question) { return ports.Confirm(question); }})) {
  ActionCatalogue& actions = session.Actions();
  ImageOutputs outputs{
      [&ports](const QString& question) { return ports.Confirm(question); },
      [&ports](const QString& start) {
        // The folder dialog opens at `start`, with the folder title and the image folder text.
        return ports.ChooseFolder(
            {WordingText(Wording::FolderTitle), WordingText(Wording::ImageFolderText), start, false});
      },
      [&ports](const QString& proposed, const QStringList& filters,
               int selected) -> std::optional<ImageOutputs::SaveChoice> {
        const auto choice = ports.AskSaveName(proposed, filters, selected);
        // A cancelled dialog gives no choice.
        if (!choice) return std::nullopt;
        return ImageOutputs::SaveChoice{choice->fileName, choice->filterIndex};
      },
      [&messages](const Message& message) { messages.Show(message); },
      [&ports](const QString& text) { ports.ShowMessageBox(text, MessageBoxKind::Error); },
      [](const QImage& image) { QGuiApplication::clipboard()->setImage(image); },
      // The PDF file is asked for only when the page goes into one.
      [this](const QImage& image, const QString& title, const std::function<QString()>& pdfFile) {
        ImagePrinter& printer = Printer();
        // An empty printer name in the settings means the page goes to a PDF, so only then is
        // pdfFile called; otherwise an empty path goes to Print.
        return printer.Print(image, title, printer.Settings().printer.isEmpty() ? pdfFile() : QString());
      },
      [this, &actions](const QImage& image, const QString& title, const std::function<QString()>& pdfFile) {
        // The catalogue's modal depth is raised for as long as the print dialog is open.
        const ModalScope modal(actions.Modal());
        return Printer().PrintWithDialog(image, title, pdfFile);
      },
  };
  // Made as a child of this window object, which is all that holds it; the outputs are moved into
  // it.
  new ImageActions(actions, session.Player(), session.List(), session.Seek(), *capture_, session.General(),
                   session.Startup().ProgramFolder, std::move(outputs), this);
}

ImageWindow::~ImageWindow() = default;

ImagePrinter& ImageWindow::Printer() {
  // Made at the first call only, with the form as its widget.
  if (!printer_) printer_ = std::make_unique<ImagePrinter>(&form_);
  return *printer_;
}

}  // namespace lorvo
