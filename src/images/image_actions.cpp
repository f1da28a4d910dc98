/*
 * Binds the catalogue's five image actions to methods that capture the current frame and send it
 * to a file, the clipboard or a printer through the ImageOutputs callbacks. The actions start
 * disabled and then follow the player's Image family signal. Automatic saves go to the image
 * folder from the settings, asking for one while it is missing, under a name made from the list's
 * caption and the player's position. Printing and the two "as" actions stop any repeating action
 * first, and the "as" actions also pause a playing track around their dialog.
 */
#include "images/image_actions.h"

#include <QAction>
#include <QFileInfo>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "core/time_text.h"
#include "engine/seek_control.h"
#include "images/image_file.h"
#include "images/image_name.h"
#include "input/action_catalogue.h"
#include "input/action_repeater.h"
#include "playback/frame_capture.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "playlist/play_list.h"
#include "playlist/track_caption.h"
#include "settings/general_settings.h"

namespace lorvo {

namespace {

// The save dialog's filters, each with the extension a chosen name gets.
struct SaveFilter {
  const char16_t* filter;
  const char* extension;
};
// The position in this table is the filter index the dialog reports and PreselectedFilter returns.
constexpr SaveFilter kSaveFilters[] = {
    {u"BMP ファイル (*.bmp)", ".bmp"},
    {u"JPEG ファイル (*.jpg)", ".jpg"},
    {u"PNG ファイル (*.png)", ".png"},
};

int PreselectedFilter(const QString& extension) {
  const QByteArray format = ImageFormatOf(extension);
  // BMP is preselected for any extension that is neither JPEG nor PNG, an unknown one included.
  return format == "jpeg" ? 1 : format == "png" ? 2 : 0;
}

// A chosen name ends in the extension of the chosen format. Only an image or
// PDF extension is replaced: the dots of "example.com (05s120ms)" are part
// of the name.
QString WithExtension(const QString& name, const QString& extension) {
  const QString current = FileExtension(name);
  const bool replaced = !ImageFormatOf(current).isEmpty() || current.compare(u".pdf", Qt::CaseInsensitive) == 0;
  // Exactly the current extension's length is removed, so "a.PNG" with ".jpg" becomes "a.jpg".
  return (replaced ? name.left(name.size() - current.size()) : name) + extension;
}

}  // namespace

ImageActions::ImageActions(ActionCatalogue& actions, Player& player, PlayList& list, TSeekControl& seek,
                           FrameCapture& capture, GeneralSettings& settings, QString programFolder,
                           ImageOutputs outputs, QObject* parent)
    : QObject(parent),
      actions_(actions),
      player_(player),
      list_(list),
      seek_(seek),
      capture_(capture),
      settings_(settings),
      programFolder_(std::move(programFolder)),
      outputs_(std::move(outputs)) {
  static constexpr ActionCatalogue::MethodRow<ImageActions> kRows[] = {
      {"SaveImageAction", &ImageActions::SaveImage},   {"SaveImageAsAction", &ImageActions::SaveImageAs},
      {"ClipImageAction", &ImageActions::ClipImage},   {"PrintImageAction", &ImageActions::PrintImage},
      {"PrintImageAsAction", &ImageActions::PrintImageAs},
  };
  // Handlers are bound by action name, and the same names then find the QAction objects to
  // disable.
  actions.SetHandlers(*this, kRows);
  QList<QAction*> own;
  for (const auto& row : kRows) own.append(actions.Find(QLatin1String(row.Name)));
  for (QAction* action : own) actions.SetEnabled(action, false);
  // A track with a picture, once it is open.
  connect(&player, &Player::ActionsEnabled, this, [&actions, own](PlayerActions family, bool enabled) {
    if (family != PlayerActions::Image) return;
    for (QAction* action : own) actions.SetEnabled(action, enabled);
  });
}

QImage ImageActions::Capture() { return capture_.CaptureFrame(settings_.ResizeImage); }

QString ImageActions::ImageFolder() {
  // Loops until the stored folder exists or the user declines; a cancelled folder choice leaves
  // the setting as it was and asks the question again.
  for (;;) {
    const QString& stored = settings_.SaveImagePath;
    // A relative stored path is resolved against the program folder.
    const QString folder = stored.isEmpty() ? QString() : AbsoluteName(stored, programFolder_);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    if (!outputs_.ask(WordingText(Wording::ImageFolderMissingQuestion))) return {};
    const QString chosen = outputs_.chooseFolder(folder.isEmpty() ? programFolder_ : folder);
    if (!chosen.isEmpty()) settings_.SaveImagePath = chosen;
  }
}

QString ImageActions::FileName(const QString& extension) const {
  // Named after the caption without the file's extension, whatever the list shows.
  const QString caption = MakeTrackCaption(list_.PlayText(), false, ExtensionMode::AlwaysDrop);
  // The length chooses the position's pattern, so frames of the same track share one naming
  // scheme.
  return ImageFileName(caption, player_.Position(), player_.PlayLength(), extension);
}

QString ImageActions::JobTitle() const {
  return list_.PlayCaption() + QStringLiteral(" [") + TimeText(player_.Position(), false, true) + QLatin1Char(']');
}

void ImageActions::Write(const QImage& image, const QString& path, const QByteArray& format) {
  if (image.isNull()) return;
  if (!WriteImageFile(image, path, format)) {
    outputs_.showError(WordingText(Wording::CannotCreateFile).arg(path));
    return;
  }
  if (QFileInfo::exists(path)) outputs_.showMessage(NoticeMessage(Notice::Saved));
}

void ImageActions::SaveImage() {
  const QString extension = settings_.SaveImageExt;
  const QByteArray format = ImageFormatOf(extension);
  const QString folder = ImageFolder();
  if (folder.isEmpty()) return;
  // The frame of the moment: the video keeps playing.
  const QString path = ImagePathInside(folder, FileName(extension));
  // Any other extension names no format, so no file.
  if (path.isEmpty() || format.isEmpty()) return;
  Write(Capture(), path, format);
}

void ImageActions::WithTrackHeld(const std::function<void()>& work) {
  // Any repeating action is stopped before the dialog opens.
  actions_.Repeater().SetRepeatingAction(nullptr);
  const bool playing = player_.State() == psPlaying;
  // Only a playing track is paused, and it resumes only if it is still paused after the work; one
  // stopped or changed meanwhile stays as it is.
  if (playing) player_.Pause();
  // The picture is the one at the position shown.
  seek_.ApplyTarget();
  work();
  if (playing && player_.State() == psPaused) player_.RunPlayback();
}

void ImageActions::SaveImageAs() {
  WithTrackHeld([this] {
    QStringList filters;
    for (const SaveFilter& row : kSaveFilters) filters.append(QString::fromUtf16(row.filter));
    const auto choice = outputs_.askSaveName(FileName(QString()), filters, PreselectedFilter(settings_.SaveImageExt));
    // A cancelled dialog, or a filter index outside the table, saves nothing.
    if (!choice || choice->filterIndex < 0 || choice->filterIndex >= int(std::size(kSaveFilters))) return;
    const QString extension = QLatin1String(kSaveFilters[choice->filterIndex].extension);
    // The format comes from the chosen filter, not from what the user typed as an extension.
    Write(Capture(), WithExtension(choice->fileName, extension), ImageFormatOf(extension));
  });
}

void ImageActions::ClipImage() {
  const QImage image = Capture();
  if (image.isNull()) return;
  // Unlike the other actions, copying neither pauses the track nor stops a repeating action.
  outputs_.copy(image);
  outputs_.showMessage(NoticeMessage(Notice::Copied));
}

void ImageActions::PrintImage() {
  actions_.Repeater().SetRepeatingAction(nullptr);
  const QImage image = Capture();
  if (image.isNull()) return;
  // The folder and name are worked out only when the printer asks for a PDF file, so the
  // missing-folder question comes up only then.
  const auto pdfFile = [this] {
    const QString folder = ImageFolder();
    return folder.isEmpty() ? QString() : ImagePathInside(folder, FileName(QStringLiteral(".pdf")));
  };
  // The Printing notice appears only when the callback reports a printed page.
  if (outputs_.print(image, JobTitle(), pdfFile)) outputs_.showMessage(NoticeMessage(Notice::Printing));
}

void ImageActions::PrintImageAs() {
  WithTrackHeld([this] {
    const QImage image = Capture();
    if (image.isNull()) return;
    const auto pdfFile = [this]() -> QString {
      // The save dialog offers PDF alone, and the chosen name is given ".pdf" whatever it ended
      // in.
      const auto choice = outputs_.askSaveName(FileName(QString()), {QStringLiteral("PDF (*.pdf)")}, 0);
      return choice ? WithExtension(choice->fileName, QStringLiteral(".pdf")) : QString();
    };
    if (outputs_.printWithDialog(image, JobTitle(), pdfFile)) outputs_.showMessage(NoticeMessage(Notice::Printing));
  });
}

}  // namespace lorvo
