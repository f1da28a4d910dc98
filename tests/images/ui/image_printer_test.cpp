/*
 * Tests ImagePrinter on a machine with no printers, where printing writes PDF files. Output is
 * checked with poppler's pdfinfo (title, page count) and pdftoppm (a 20-dpi rendering whose red
 * pixels are measured). WhenShown drives the modal TPrintForm and QPageSetupDialog by polling from
 * a timer, so it must be armed before the blocking call that opens them. Settings persist on the
 * printer object: direct Print uses what was last set or accepted in the dialog, and a cancelled
 * dialog leaves them untouched.
 */
#include "images/ui/image_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "images/ui/print_form.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Runs `act` on the modal dialog of type T as soon as it is shown; a dialog
// that never comes is a failure, and whatever is modal then is closed.
template <typename T>
void WhenShown(std::function<void(T&)> act) {
  // The timers live on the heap because the slot runs later, inside the modal loop of the call
  // under test, after this function has returned.
  auto* timer = new QTimer;
  auto* waited = new QElapsedTimer;
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    QWidget* modal = QApplication::activeModalWidget();
    T* dialog = qobject_cast<T*>(modal);
    // The slot keeps polling every 5 ms until the dialog appears or 10000 ms have passed.
    if (!dialog && waited->elapsed() < 10000) return;
    timer->stop();
    // The timer is inside its own timeout slot, so deleteLater is used instead of delete.
    timer->deleteLater();
    delete waited;
    if (dialog) {
      act(*dialog);
    } else {
      ADD_FAILURE() << "the dialog was not shown";
      // Rejecting whatever other dialog is modal lets the blocked call return instead of hanging
      // the test.
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
    }
  });
  timer->start(5);
}

template <typename T>
T& Child(QWidget& form, const char* name) {
  // A missing widget throws with its object name, so callers can use the returned reference
  // directly.
  T* child = form.findChild<T*>(QString::fromLatin1(name));
  if (!child) throw std::runtime_error(name);
  return *child;
}

// A 320x240 (4:3) all-red frame, which makes its printed area easy to measure.
QImage Red() {
  QImage image(320, 240, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

// The first page of a PDF as poppler draws it at 20 dots per inch.
QImage Rendered(const QString& pdf) {
  const QString base = pdf + QStringLiteral(".page");
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-singlefile"),
                  pdf, base});
  // A timeout or a non-zero exit gives a null image, which callers check with isNull. Because
  // -singlefile writes only one page, the output is exactly base + ".png".
  if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0) return {};
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A field of what pdfinfo tells about the file ("Title", "Pages").
QString PdfField(const QString& pdf, const QString& field) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
  pdfinfo.waitForFinished(30000);
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
    // pdfinfo prints lines of the form "Field: value". The value is the trimmed text after the
    // colon, and the result is empty if the field is missing or the tool printed nothing.
    if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
  }
  return {};
}

// The thresholds leave room for rendered colours that are near, but not exactly, pure red or
// white.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool IsWhite(QRgb pixel) { return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240; }

// The columns of the middle row that are red: first and past-the-last.
std::pair<int, int> RedColumns(const QImage& page) {
  // Only the middle row is scanned. With no red pixel, first and last stay -1, so the result is
  // {-1, 0}.
  const int y = page.height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < page.width(); ++x) {
    if (!IsRed(page.pixel(x, y))) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last + 1};
}

double RedShare(const QImage& page) {
  qint64 red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) red += IsRed(page.pixel(x, y));
  // The pixel count is taken in 64 bits before dividing by the page area.
  return double(red) / (qint64(page.width()) * page.height());
}

class ImagePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // What these tests print goes into PDF files: the entry a machine without
    // a printer starts on.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
  }

  test::TempFolder folder_;
  // A printer with no parent widget, as used for every test.
  ImagePrinter printer_{nullptr};
};

// By default the printer is empty (the PDF entry), with 1 copy, landscape, not centred and
// stretched. The caption becomes the PDF title, and the frame must reach from before 10 % to past
// 90 % of the width.
TEST_F(ImagePrinterTest, BeforeTheDialogOneLandscapeCopyStretchedOverThePage) {
  PrintSettings expected;
  expected.printer = QString();
  expected.copies = 1;
  expected.orientation = QPageLayout::Landscape;
  expected.centre = false;
  expected.stretch = true;
  EXPECT_EQ(printer_.Settings(), expected);

  const QString pdf = folder_.File(QStringLiteral("direct.pdf"));
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip [0:01]"), pdf));
  EXPECT_EQ(PdfField(pdf, QStringLiteral("Title")), QStringLiteral("clip [0:01]"));
  EXPECT_EQ(PdfField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  const QImage page = Rendered(pdf);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height()) << "landscape";
  EXPECT_GT(RedShare(page), 0.85) << "the frame covers the page inside its margins";
  EXPECT_TRUE(IsRed(page.pixel(page.width() / 2, page.height() / 2)));
  const auto [first, end] = RedColumns(page);
  EXPECT_LT(first, page.width() / 10);
  EXPECT_GT(end, page.width() * 9 / 10);
}

// With centre set and stretch cleared, a 4:3 frame on a wider landscape page is height-limited, so
// its width divided by the page height must come out near 4/3.
TEST_F(ImagePrinterTest, CentredInItsProportionsLeavesWhiteMarginsEachSide) {
  PrintSettings settings = printer_.Settings();
  settings.centre = true;
  settings.stretch = false;
  printer_.SetSettings(settings);
  const QString pdf = folder_.File(QStringLiteral("centred.pdf"));
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip"), pdf));
  const QImage page = Rendered(pdf);
  ASSERT_FALSE(page.isNull());
  // A 4:3 frame on a landscape page wider than 4:3 fills the height only.
  const auto [first, end] = RedColumns(page);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(IsWhite(page.pixel(first / 2, page.height() / 2)));
  EXPECT_TRUE(IsWhite(page.pixel((end + page.width()) / 2, page.height() / 2)));
  EXPECT_NEAR(first, page.width() - end, 2) << "as much white on the left as on the right";
  EXPECT_NEAR(double(end - first) / page.height(), 4.0 / 3, 0.15);

  settings.centre = false;
  printer_.SetSettings(settings);
  // The same PDF is overwritten, and `page` still holds the centred rendering for comparison.
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip"), pdf));
  const QImage left = Rendered(pdf);
  const auto [leftFirst, leftEnd] = RedColumns(left);
  // At the top left the white moves to the right; only the page's own
  // margin stays on the left.
  EXPECT_LT(leftFirst, first - 4);
  EXPECT_GT(left.width() - leftEnd, page.width() - end + 4);
  EXPECT_NEAR(leftEnd - leftFirst, end - first, 1);
}

// Two copies produce a two-page PDF, and the portrait setting makes the rendered page taller than
// wide.
TEST_F(ImagePrinterTest, EachCopyIsAPageOfThePdf) {
  PrintSettings settings = printer_.Settings();
  settings.copies = 2;
  settings.orientation = QPageLayout::Portrait;
  printer_.SetSettings(settings);
  const QString pdf = folder_.File(QStringLiteral("copies.pdf"));
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip"), pdf));
  EXPECT_EQ(PdfField(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
  const QImage page = Rendered(pdf);
  EXPECT_LT(page.width(), page.height()) << "portrait";
}

// An existing kept.pdf holding "old" shows that a failed print does not overwrite its target. A
// path in a folder that does not exist fails and creates nothing there.
TEST_F(ImagePrinterTest, NothingToPrintOrNowhereToWriteIsNoPrint) {
  const QString pdf = folder_.File(QStringLiteral("kept.pdf"));
  folder_.Write(QStringLiteral("kept.pdf"), "old");
  EXPECT_FALSE(printer_.Print(QImage(), QStringLiteral("clip"), pdf)) << "no captured frame";
  EXPECT_FALSE(printer_.Print(Red(), QStringLiteral("clip"), QString())) << "no PDF file";
  EXPECT_FALSE(printer_.Print(Red(), QStringLiteral("clip"), folder_.File(QStringLiteral("missing/a.pdf"))));
  EXPECT_FALSE(QFile::exists(folder_.File(QStringLiteral("missing/a.pdf"))));
  EXPECT_EQ(folder_.Read(QStringLiteral("kept.pdf")), QByteArray("old"));

  // A printer chosen earlier that has gone away prints nowhere else instead.
  PrintSettings gone = printer_.Settings();
  gone.printer = QStringLiteral("Unplugged");
  printer_.SetSettings(gone);
  EXPECT_FALSE(printer_.Print(Red(), QStringLiteral("clip"), pdf));
  EXPECT_EQ(folder_.Read(QStringLiteral("kept.pdf")), QByteArray("old"));
}

// WhenShown is armed before PrintWithDialog because that call blocks in the dialog. `asked` counts
// requests for a PDF path: a cancel must never ask for one.
TEST_F(ImagePrinterTest, CancelKeepsEverySettingAndPrintsNothing) {
  const PrintSettings before = printer_.Settings();
  int asked = 0;
  PrintSettings shown;
  WhenShown<TPrintForm>([&](TPrintForm& form) {
    shown = form.Settings();
    Child<QSpinBox>(form, "copies").setValue(4);
    Child<QRadioButton>(form, "portrait").click();
    Child<QCheckBox>(form, "centre").click();
    Child<QCheckBox>(form, "stretch").click();
    form.reject();
  });
  EXPECT_FALSE(printer_.PrintWithDialog(Red(), QStringLiteral("clip"), [&] {
    ++asked;
    return folder_.File(QStringLiteral("never.pdf"));
  }));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(printer_.Settings(), before);
  // The dialog first offers the frame centred in its proportions.
  PrintSettings offered = before;
  offered.centre = true;
  offered.stretch = false;
  EXPECT_EQ(shown, offered);

  // Cancelled again after an OK: back to what that OK chose.
  WhenShown<TPrintForm>([&](TPrintForm& form) {
    Child<QSpinBox>(form, "copies").setValue(2);
    Child<QCheckBox>(form, "stretch").click();
    form.accept();
  });
  EXPECT_TRUE(printer_.PrintWithDialog(Red(), QStringLiteral("clip"), [&] {
    ++asked;
    return folder_.File(QStringLiteral("ok.pdf"));
  }));
  // Clicking stretch turns it on from the offered `false`, and the copies count of 2 is kept.
  // Accepting therefore stores the offered settings with those two changes.
  PrintSettings chosen = offered;
  chosen.copies = 2;
  chosen.stretch = true;
  EXPECT_EQ(printer_.Settings(), chosen);
  WhenShown<TPrintForm>([&](TPrintForm& form) {
    shown = form.Settings();
    Child<QSpinBox>(form, "copies").setValue(9);
    Child<QRadioButton>(form, "portrait").click();
    Child<QCheckBox>(form, "centre").click();
    Child<QCheckBox>(form, "stretch").click();
    form.reject();
  });
  // The path callback returns nothing, but the form is rejected before any path would be asked
  // for.
  EXPECT_FALSE(printer_.PrintWithDialog(Red(), QStringLiteral("clip"), [] { return QString(); }));
  EXPECT_EQ(shown, chosen) << "the dialog opens on the settings of the run";
  EXPECT_EQ(printer_.Settings(), chosen);
}

// Accepting the offered settings asks for the PDF path exactly once and prints the frame centred,
// with equal white on either side.
TEST_F(ImagePrinterTest, OkAsksForThePdfFileAndPrintsTheFrameOnThePage) {
  int asked = 0;
  const QString pdf = folder_.File(QStringLiteral("dialog.pdf"));
  WhenShown<TPrintForm>([](TPrintForm& form) { form.accept(); });
  ASSERT_TRUE(printer_.PrintWithDialog(Red(), QStringLiteral("clip [1:02]"), [&] {
    ++asked;
    return pdf;
  }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(PdfField(pdf, QStringLiteral("Title")), QStringLiteral("clip [1:02]"));
  // Accepted as offered: centred in its proportions, white either side.
  const QImage page = Rendered(pdf);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(IsRed(page.pixel(page.width() / 2, page.height() / 2)));
  const auto [first, end] = RedColumns(page);
  EXPECT_NEAR(first, page.width() - end, 2);
  EXPECT_TRUE(IsWhite(page.pixel(first / 2, page.height() / 2)));

  // Direct printing follows what the dialog chose.
  const QString direct = folder_.File(QStringLiteral("after.pdf"));
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip"), direct));
  // Direct printing after the dialog must place red in exactly the same columns as the dialog's
  // print.
  EXPECT_EQ(RedColumns(Rendered(direct)), RedColumns(page));

  // No file chosen: the dialog's choice stays, nothing is written.
  WhenShown<TPrintForm>([](TPrintForm& form) { form.accept(); });
  EXPECT_FALSE(printer_.PrintWithDialog(Red(), QStringLiteral("clip"), [] { return QString(); }));
}

TEST_F(ImagePrinterTest, ThePropertiesButtonOpensThePageSetupOfTheChosenPrinter) {
  PrintSettings shown;
  WhenShown<TPrintForm>([&](TPrintForm& form) {
    // The inner WhenShown must be armed before the click, because the click opens QPageSetupDialog
    // modally and blocks until it closes.
    WhenShown<QPageSetupDialog>([](QPageSetupDialog& setup) {
      Child<QRadioButton>(setup, "portrait").click();
      setup.accept();
    });
    Child<QPushButton>(form, "properties").click();
    shown = form.Settings();
    form.reject();
  });
  EXPECT_FALSE(printer_.PrintWithDialog(Red(), QStringLiteral("clip"), [] { return QString(); }));
  // The page dialog's portrait choice reaches the form while the copy count stays 1. Since the
  // form is then rejected, the stored orientation and the next print stay landscape.
  EXPECT_EQ(shown.orientation, QPageLayout::Portrait);
  EXPECT_EQ(shown.copies, 1);
  EXPECT_EQ(printer_.Settings().orientation, QPageLayout::Landscape) << "cancelled: the page stays landscape";
  const QString pdf = folder_.File(QStringLiteral("landscape.pdf"));
  ASSERT_TRUE(printer_.Print(Red(), QStringLiteral("clip"), pdf));
  const QImage page = Rendered(pdf);
  EXPECT_GT(page.width(), page.height());
}

}  // namespace
}  // namespace lorvo
