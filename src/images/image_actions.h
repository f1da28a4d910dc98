#pragma once
// What becomes of the captured picture: a file in the image folder under its
// automatic name, a file under a chosen name, the clipboard, or a printed
// page.
#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace lorvo {

class ActionCatalogue;
class FrameCapture;
class PlayList;
class Player;
class TSeekControl;
struct GeneralSettings;
struct Message;

// The dialogs, messages and printer the actions use.
struct ImageOutputs {
  struct SaveChoice {
    QString fileName;
    int filterIndex = 0;
  };
  std::function<bool(const QString& question)> ask;  // yes/no
  // The folder browser starting at `start`; empty when cancelled.
  std::function<QString(const QString& start)> chooseFolder;
  std::function<std::optional<SaveChoice>(const QString& proposedName, const QStringList& filters, int selected)>
      askSaveName;
  std::function<void(const Message&)> showMessage;
  std::function<void(const QString&)> showError;
  std::function<void(const QImage&)> copy;
  // Print with the current settings, or through the print dialog; `pdfFile`
  // names the file when the printer is a PDF file (empty: cancelled). True
  // when a page was printed.
  std::function<bool(const QImage&, const QString& jobTitle, const std::function<QString()>& pdfFile)> print;
  std::function<bool(const QImage&, const QString& jobTitle, const std::function<QString()>& pdfFile)>
      printWithDialog;
};

class ImageActions : public QObject {
  Q_OBJECT

 public:
  // `programFolder` is where a relative image folder lies.
  ImageActions(ActionCatalogue& actions, Player& player, PlayList& list, TSeekControl& seek, FrameCapture& capture,
               GeneralSettings& settings, QString programFolder, ImageOutputs outputs, QObject* parent = nullptr);

  void SaveImage();
  void SaveImageAs();
  void ClipImage();
  void PrintImage();
  void PrintImageAs();

 private:
  // The image folder, asked for while it does not exist; empty when the
  // user gave up.
  QString ImageFolder();
  QString FileName(const QString& extension) const;
  QString JobTitle() const;
  QImage Capture();
  // Writes the picture, and says so when the file is there afterwards.
  void Write(const QImage& image, const QString& path, const QByteArray& format);
  // Pauses a playing track for what the user does with the picture shown,
  // and plays it again afterwards.
  void WithTrackHeld(const std::function<void()>& work);

  ActionCatalogue& actions_;
  Player& player_;
  PlayList& list_;
  TSeekControl& seek_;
  FrameCapture& capture_;
  GeneralSettings& settings_;
  QString programFolder_;
  ImageOutputs outputs_;
};

}  // namespace lorvo
