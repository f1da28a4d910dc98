// The captured frame's way out: capture with its fallbacks, then the file,
// the clipboard or the printer, over the real player on the scripted engine.
#include "images/image_actions.h"

#include <QDir>
#include <QImageReader>

#include "core/message_table.h"
#include "engine/fake_display.h"
#include "engine/sample_grabber.h"
#include "playback/frame_capture.h"
#include "playback/skips_fixture.h"
#include "settings/general_settings.h"
#include "support/qt_printers.h"

namespace lorvo {
namespace {

using test::SkipsFixture;

// An address whose path climbs out with .. segments. It checks that a caption made from it stays a
// plain file name.
const QString kAddress = QStringLiteral("http://example.com/../../outside/x.avi");

class ImageActionsTest : public SkipsFixture {
 protected:
  // The file path and the address both play the same ten-second red 320×240 media. With the
  // grabber tied to the graph, capture can take the frame the capture filter keeps.
  ImageActionsTest() {
    FakeMedia red{10 * test::kSecond, 0.04, QSize(320, 240)};
    red.picture = Qt::red;
    backend.AddMedia(video, red);
    backend.AddMedia(kAddress, red);
    graph.SetDisplayControl(&display);
    grabber.SetFilterGraph(&graph);
    settings.SaveImagePath = images;
    // Each history record is noted with a "suspended" prefix when recording was suspended at that
    // moment, so tests can see records made during a rebuild.
    history.onRecord = [this](const TFileInfo& record) {
      recorded << (listHistory.RecordingSuspended() ? QStringLiteral("suspended ") : QString()) + record.FileName;
    };
  }
  // Detaches the fixture's display from the graph before the display is destroyed.
  ~ImageActionsTest() override { graph.SetDisplayControl(nullptr); }

  QStringList SavedFiles() const { return QDir(images).entryList(QDir::Files); }
  // Reads a saved file from the image folder and can report the format found in its content,
  // whatever its name says.
  QImage Saved(const QString& name, QByteArray* format = nullptr) const {
    QImageReader reader(images + name);
    if (format) *format = reader.format();
    return reader.read();
  }

  test::FakeDisplay display{false};
  TSampleGrabber grabber;
  GeneralSettings settings;
  // Ends in a slash so that file names can be appended directly.
  QString images = QDir::cleanPath(folder.MakeFolder(QStringLiteral("images"))) + QLatin1Char('/');
  QStringList asked, errors, shown, recorded;
  bool answer = true;
  QStringList chosenFolders;  // answers of the folder browser, in turn
  std::optional<ImageOutputs::SaveChoice> saveChoice;
  QStringList saveDialog;  // proposed name, filters and selection, as the dialog was shown
  QList<QImage> copied;
  QStringList printed;
  // The player state seen while the save or print dialog is open. It starts as idle.
  uint8_t stateInDialog = psIdle;
  // capture and actions are declared after every member their callbacks use, so those members
  // exist when they are built. The question callbacks of both share asked and answer.
  FrameCapture capture{graph, grabber, player, listHistory,
                       CapturePorts{[this](const QString& text) { errors << text; },
                                    [this](const QString& question) {
                                      asked << question;
                                      return answer;
                                    }}};
  ImageActions actions{
      catalogue, player, list, seek, capture, settings, folder.Path(),
      ImageOutputs{
          [this](const QString& question) {
            asked << question;
            return answer;
          },
          [this](const QString&) { return chosenFolders.isEmpty() ? QString() : chosenFolders.takeFirst(); },
          [this](const QString& proposed, const QStringList& filters, int selected) {
            saveDialog = QStringList{proposed} + filters + QStringList{QString::number(selected)};
            stateInDialog = player.State();
            return saveChoice;
          },
          [this](const Message& message) { shown << message.Status; },
          [this](const QString& text) { errors << text; },
          [this](const QImage& image) { copied << image; },
          [this](const QImage& image, const QString& title, const std::function<QString()>& pdfFile) {
            printed << QStringLiteral("%1 %2x%3 %4").arg(title).arg(image.width()).arg(image.height()).arg(pdfFile());
            return true;
          },
          [this](const QImage& image, const QString& title, const std::function<QString()>&) {
            stateInDialog = player.State();
            printed << QStringLiteral("dialog %1 %2x%3").arg(title).arg(image.width()).arg(image.height());
            return true;
          }}};
};

TEST_F(ImageActionsTest, TheFrameIsSavedInTheImageFolderUnderItsAutomaticName) {
  Open(video);
  // A pause at 5120 ms gives the automatic name "clip (05s120ms)". The extension is written as
  // configured, upper case included, and the format follows it.
  PausedAt(5120);
  const struct {
    const char* extension;
    const char* file;
    const char* format;
  } cases[] = {
      {".jpg", "clip (05s120ms).jpg", "jpeg"},
      {".jpeg", "clip (05s120ms).jpeg", "jpeg"},
      {".png", "clip (05s120ms).png", "png"},
      {".BMP", "clip (05s120ms).BMP", "bmp"},
  };
  for (const auto& c : cases) {
    settings.SaveImageExt = QLatin1String(c.extension);
    shown.clear();
    ASSERT_TRUE(Run("SaveImageAction"));
    QByteArray format;
    const QImage image = Saved(QLatin1String(c.file), &format);
    EXPECT_EQ(format, c.format) << c.extension;
    ASSERT_EQ(image.size(), QSize(320, 240)) << c.extension;
    const QColor pixel = image.pixelColor(160, 120);
    EXPECT_TRUE(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16) << c.extension;
    EXPECT_EQ(shown, QStringList{QStringLiteral("保存しました")});
  }
  // The same position twice is the same file; an unknown format writes none.
  ASSERT_TRUE(Run("SaveImageAction"));
  // Saving again at the same position rewrites the same name, and .gif writes nothing and reports
  // nothing. That leaves four files: .jpg, .jpeg, .png and .BMP.
  settings.SaveImageExt = QStringLiteral(".gif");
  shown.clear();
  ASSERT_TRUE(Run("SaveImageAction"));
  EXPECT_EQ(SavedFiles().size(), 4);
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ImageActionsTest, AnAddressCaptionNeverLeavesTheImageFolder) {
  list.ClearList();
  list.AddTracks({kAddress});
  ASSERT_TRUE(list.PlayTrack(0));
  ASSERT_TRUE(player.Pause());
  ASSERT_TRUE(Run("SaveImageAction"));
  const QStringList files = SavedFiles();
  ASSERT_EQ(files.size(), 1);
  // Colons and slashes in the caption become underscores, so the name stays inside the image
  // folder and no outside folder is created.
  EXPECT_FALSE(files[0].contains(QLatin1Char('/')));
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("http___example.com_.._.._outside_x"))) << files[0].toStdString();
  EXPECT_FALSE(QDir(folder.Path() + QStringLiteral("outside")).exists());
}

TEST_F(ImageActionsTest, AMissingFolderIsAskedForUntilChosenOrDeclined) {
  Open(video);
  const QString question = WordingText(Wording::ImageFolderMissingQuestion);
  settings.SaveImagePath = folder.Path() + QStringLiteral("gone");
  // Declining the question saves nothing and shows nothing.
  answer = false;
  ASSERT_TRUE(Run("SaveImageAction"));
  EXPECT_EQ(asked, QStringList{question});
  EXPECT_TRUE(shown.isEmpty());
  // Cancelling the browser asks again; a chosen folder is kept and used.
  asked.clear();
  answer = true;
  // The first browser answer is a cancel, which brings the question back. The second is the images
  // folder, which is stored in the settings. The frame is taken at position zero.
  chosenFolders = {QString(), images};
  ASSERT_TRUE(Run("SaveImageAction"));
  EXPECT_EQ(asked, (QStringList{question, question}));
  EXPECT_EQ(settings.SaveImagePath, images);
  EXPECT_EQ(SavedFiles(), QStringList{QStringLiteral("clip (00s000ms).jpg")});
  // A relative folder lies in the program folder; none at all is asked for.
  settings.SaveImagePath = QStringLiteral("images");
  // The relative name "images" resolves against the program folder given to the actions, where
  // that folder exists, so no question is asked. An empty setting is treated as missing.
  asked.clear();
  ASSERT_TRUE(Run("SaveImageAction"));
  EXPECT_TRUE(asked.isEmpty());
  settings.SaveImagePath.clear();
  answer = false;
  ASSERT_TRUE(Run("SaveImageAction"));
  EXPECT_EQ(asked, QStringList{question});
}

TEST_F(ImageActionsTest, SaveAsHoldsThePlayingTrackAndGivesTheNameTheChosenFormat) {
  Open(video, false);
  saveChoice = ImageOutputs::SaveChoice{folder.File(QStringLiteral("mine.jpg")), 2};
  settings.SaveImageExt = QStringLiteral(".png");
  ASSERT_TRUE(Run("SaveImageAsAction"));
  // The dialog gets the name without extension, the three filters, and the index of the filter
  // matching SaveImageExt: .png selects index 2. The player was paused while the dialog was open
  // and plays again afterwards.
  ASSERT_EQ(saveDialog.size(), 5);
  EXPECT_TRUE(saveDialog[0].startsWith(QStringLiteral("clip (")));
  EXPECT_FALSE(saveDialog[0].contains(QLatin1Char('.')));
  EXPECT_EQ(saveDialog.mid(1), (QStringList{"BMP ファイル (*.bmp)", "JPEG ファイル (*.jpg)", "PNG ファイル (*.png)", "2"}));
  EXPECT_EQ(stateInDialog, psPaused);
  EXPECT_EQ(player.State(), psPlaying);
  QByteArray format;
  // The chosen filter decides the format: mine.jpg chosen with filter 2 is written as mine.png,
  // and no mine.jpg appears.
  EXPECT_FALSE(QImageReader(folder.File(QStringLiteral("mine.png"))).read().isNull());
  EXPECT_EQ(QImageReader(folder.File(QStringLiteral("mine.png"))).format(), "png");
  EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("mine.jpg"))));
  // Dots inside a name are not an extension; .jpeg preselects JPEG.
  settings.SaveImageExt = QStringLiteral(".jpeg");
  // Filter 0 is BMP, so .bmp is appended to the whole name.
  saveChoice = ImageOutputs::SaveChoice{folder.File(QStringLiteral("example.com (05s)")), 0};
  ASSERT_TRUE(Run("SaveImageAsAction"));
  EXPECT_EQ(saveDialog.last(), QStringLiteral("1"));
  EXPECT_EQ(QImageReader(folder.File(QStringLiteral("example.com (05s).bmp"))).format(), "bmp");
  // Cancelled: nothing written, the track plays on.
  saveChoice.reset();
  // A cancelled dialog shows no message.
  shown.clear();
  ASSERT_TRUE(Run("SaveImageAsAction"));
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(player.State(), psPlaying);
}

TEST_F(ImageActionsTest, CopyingAndPrintingTakeTheCapturedFrame) {
  Open(video, false);
  // Copying hands one 320×240 image to the clipboard port. Both print paths take the same frame,
  // and direct printing proposes a PDF named like a saved frame in the image folder.
  PausedAt(5120);
  ASSERT_TRUE(Run("ClipImageAction"));
  ASSERT_EQ(copied.size(), 1);
  EXPECT_EQ(copied[0].size(), QSize(320, 240));
  EXPECT_EQ(shown, QStringList{QStringLiteral("コピーしました")});
  shown.clear();
  ASSERT_TRUE(Run("PrintImageAction"));
  ASSERT_TRUE(Run("PrintImageAsAction"));
  // The job is titled as the window is, the file named as a saved frame.
  EXPECT_EQ(printed, (QStringList{"clip.avi [0:05] 320x240 " + images + "clip (05s120ms).pdf",
                                  QStringLiteral("dialog clip.avi [0:05] 320x240")}));
  EXPECT_EQ(shown, (QStringList{"印刷を行います", "印刷を行います"}));
}

TEST_F(ImageActionsTest, TheActionsNeedAnOpenTrackWithAPicture) {
  // With nothing open, every image action is disabled. An audio track has no picture to copy, and
  // a video track has one.
  for (const char* name :
       {"SaveImageAction", "SaveImageAsAction", "ClipImageAction", "PrintImageAction", "PrintImageAsAction"})
    EXPECT_FALSE(Action(name)->isEnabled()) << name;
  Open(song);
  EXPECT_FALSE(Action("ClipImageAction")->isEnabled());
  Open(video);
  EXPECT_TRUE(Action("ClipImageAction")->isEnabled());
}

// The capture filter first, the renderer next, and last, if the user agrees,
// the track built again with the filter for one frame.
TEST_F(ImageActionsTest, CaptureFallsBackFromTheFilterToTheRendererToARebuild) {
  Open(video);
  backend.ClearCalls();
  EXPECT_EQ(capture.CaptureFrame(false).size(), QSize(320, 240));
  // The grabber path answers first: only KeptFrame is called, not the renderer's CurrentImage.
  EXPECT_EQ(Calls("(KeptFrame|CurrentImage)"), QStringList{"KeptFrame"});
  // At the size shown when asked.
  graph.SetDestination(QRect(0, 0, 640, 480));
  // When asked for the shown size, the capture is scaled to the 640×480 destination.
  EXPECT_EQ(capture.CaptureFrame(true).size(), QSize(640, 480));

  // Without the grabber, after a reload, the renderer's current image is used and no question is
  // needed.
  grabber.SetFilterGraph(nullptr);
  ASSERT_TRUE(player.ReloadCurrent());
  backend.ClearCalls();
  EXPECT_EQ(capture.CaptureFrame(false).size(), QSize(320, 240));
  EXPECT_EQ(Calls("(KeptFrame|CurrentImage)"), QStringList{"CurrentImage"});
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ImageActionsTest, TheOverlayRendererGoesStraightToTheQuestion) {
  // With no grabber and the overlay renderer, the CurrentImage fallback is skipped, so the rebuild
  // question comes first. Declined, capture returns a null image and neither renders nor reads an
  // image.
  grabber.SetFilterGraph(nullptr);
  graph.SetVideoRenderer(vrOverlayMixer);
  Open(video);
  PausedAt(4000);
  const QString question = WordingText(Wording::CaptureWithFilterQuestion);
  answer = false;
  backend.ClearCalls();
  recorded.clear();
  EXPECT_TRUE(capture.CaptureFrame(false).isNull());
  EXPECT_EQ(asked, QStringList{question});
  EXPECT_TRUE(Calls("(Render|CurrentImage|KeptFrame)").isEmpty());
  // Yes: built again with the filter and once more without, back where it
  // was, and the history records neither.
  answer = true;
  // The rebuild renders twice, once with the capture filter and once without, and leaves no common
  // filter and no grabber graph behind. The pause at 4000 comes back. Both history records are
  // made while recording is suspended, and the suspension is lifted afterwards.
  const QImage image = capture.CaptureFrame(false);
  EXPECT_EQ(image.size(), QSize(320, 240));
  EXPECT_EQ(Calls("Render").size(), 2);
  EXPECT_FALSE(Calls("CurrentImage").size());
  EXPECT_TRUE(graph.CommonFilterNames().isEmpty());
  EXPECT_EQ(grabber.FilterGraph(), nullptr);
  EXPECT_EQ(player.State(), psPaused);
  EXPECT_EQ(player.Position(), 4000);
  EXPECT_EQ(recorded, (QStringList{"suspended " + video, "suspended " + video}));
  EXPECT_FALSE(listHistory.RecordingSuspended());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ImageActionsTest, NoPictureIsToldWithoutAQuestion) {
  grabber.SetFilterGraph(nullptr);
  // An audio track with no grabber reports that there is no video and asks nothing.
  Open(song);
  EXPECT_TRUE(capture.CaptureFrame(false).isNull());
  EXPECT_EQ(errors, QStringList{WordingText(Wording::NoVideoToCapture)});
  EXPECT_TRUE(asked.isEmpty());
}

}  // namespace
}  // namespace lorvo
