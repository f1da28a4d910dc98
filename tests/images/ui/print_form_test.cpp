/*
 * Tests TPrintForm, the print dialog. Make builds it over the printers "Office" and "Lab" with a
 * red 320x240 frame and two callbacks. The page callback records each request in pages_ and
 * returns 1000x1414 for portrait or 1414x1000 for landscape. The properties callback records the
 * parent widget, sets portrait and five copies, and returns propertiesAccepted_. The tests check
 * the captions and starting state, that each change lands in Settings() and requests a new page
 * size, and that the preview draws the frame where PreviewRect and PreviewImageRect place it.
 */
#include "images/ui/print_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <vector>

#include "images/page_rect.h"
#include "support/qt_printers.h"

namespace lorvo {
namespace {

// The form over two system printers, with the pages it asked for recorded
// and a page dialog that turns the page upright and asks for five copies.
class PrintFormTest : public ::testing::Test {
 protected:
  // Every field differs from the defaults, so each one shows whether the form takes up the
  // settings it is given.
  PrintSettings Start() const {
    PrintSettings settings;
    settings.printer = QStringLiteral("Lab");
    settings.copies = 3;
    settings.orientation = QPageLayout::Portrait;
    settings.centre = true;
    settings.stretch = false;
    return settings;
  }

  std::unique_ptr<TPrintForm> Make(const PrintSettings& settings) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::red);
    return std::make_unique<TPrintForm>(
        QStringList{QStringLiteral("Office"), QStringLiteral("Lab")}, settings, image,
        [this](const PrintSettings& asked) {
          pages_.push_back(asked);
          return asked.orientation == QPageLayout::Portrait ? QSize(1000, 1414) : QSize(1414, 1000);
        },
        [this](PrintSettings& shown, QWidget* over) {
          propertiesOver_ = over;
          shown.orientation = QPageLayout::Portrait;
          shown.copies = 5;
          return propertiesAccepted_;
        });
  }

  template <typename T>
  static T* Child(TPrintForm& form, const char* name) {
    // A missing widget records a failure naming it, rather than throwing.
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  std::vector<PrintSettings> pages_;
  QWidget* propertiesOver_ = nullptr;
  bool propertiesAccepted_ = true;
};

// The printer combo lists the two printers and then the PDF entry at index 2. The current entry
// follows the `printer` field of the settings.
TEST_F(PrintFormTest, ShowsTheControlsWithTheirCaptionsAndTheSettings) {
  const auto form = Make(Start());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("印刷"));
  auto* printer = Child<QComboBox>(*form, "printer");
  ASSERT_EQ(printer->count(), 3);
  EXPECT_EQ(printer->itemText(2), QStringLiteral("PDF ファイル"));
  EXPECT_EQ(printer->currentText(), QStringLiteral("Lab"));
  EXPECT_EQ(Child<QSpinBox>(*form, "copies")->value(), 3);
  EXPECT_TRUE(Child<QRadioButton>(*form, "portrait")->isChecked());
  EXPECT_EQ(Child<QRadioButton>(*form, "portrait")->text(), QStringLiteral("縦(&O)"));
  EXPECT_EQ(Child<QRadioButton>(*form, "landscape")->text(), QStringLiteral("横(&A)"));
  EXPECT_EQ(Child<QCheckBox>(*form, "centre")->text(), QStringLiteral("用紙中央に印刷(&E)"));
  EXPECT_EQ(Child<QCheckBox>(*form, "stretch")->text(), QStringLiteral("用紙全体に引き伸ばして印刷(&S)"));
  EXPECT_EQ(Child<QPushButton>(*form, "properties")->text(), QStringLiteral("プロパティ(&P)..."));
  QStringList labels;
  for (const QLabel* label : form->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("プリンタ名(&N):"))) << labels.join(u' ').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("印刷部数(&C):"))) << labels.join(u' ').toStdString();
  EXPECT_EQ(form->Settings(), Start());
}

// A printer that is not in the list falls back to the PDF entry, which Settings() reports as an
// empty printer name.
TEST_F(PrintFormTest, AnUnknownPrinterShowsThePdfEntry) {
  PrintSettings gone = Start();
  gone.printer = QStringLiteral("Unplugged");
  const auto form = Make(gone);
  EXPECT_EQ(Child<QComboBox>(*form, "printer")->currentText(), TPrintForm::PdfEntry());
  EXPECT_TRUE(form->Settings().printer.isEmpty());
}

// Each checkbox click requests exactly one new page size. Clicking centre turns it off from
// Start(), and clicking stretch turns it on.
TEST_F(PrintFormTest, EveryChangeIsInTheSettingsAndRedrawsThePreview) {
  const auto form = Make(Start());
  pages_.clear();
  Child<QComboBox>(*form, "printer")->setCurrentIndex(2);
  ASSERT_FALSE(pages_.empty());
  EXPECT_TRUE(pages_.back().printer.isEmpty()) << "the preview asks for the new printer's page";
  Child<QRadioButton>(*form, "landscape")->click();
  EXPECT_EQ(pages_.back().orientation, QPageLayout::Landscape);
  const size_t before = pages_.size();
  Child<QCheckBox>(*form, "centre")->click();
  Child<QCheckBox>(*form, "stretch")->click();
  EXPECT_EQ(pages_.size(), before + 2);
  Child<QSpinBox>(*form, "copies")->setValue(7);

  PrintSettings changed;
  changed.printer = QString();
  changed.copies = 7;
  changed.orientation = QPageLayout::Landscape;
  changed.centre = false;
  changed.stretch = true;
  EXPECT_EQ(form->Settings(), changed);
}

// The test starts landscape so that the portrait value set by the properties callback is visible.
// With the callback returning false, neither copies nor orientation may change.
TEST_F(PrintFormTest, ThePrintersPageDialogGivesBackCopiesAndOrientation) {
  PrintSettings start = Start();
  start.orientation = QPageLayout::Landscape;
  const auto form = Make(start);
  propertiesAccepted_ = false;
  Child<QPushButton>(*form, "properties")->click();
  EXPECT_EQ(form->Settings(), start) << "a cancelled page dialog changes nothing";

  propertiesAccepted_ = true;
  pages_.clear();
  Child<QPushButton>(*form, "properties")->click();
  // The page dialog is opened over the form itself, and accepting it updates the controls and
  // requests the page again in portrait.
  EXPECT_EQ(propertiesOver_, form.get());
  EXPECT_TRUE(Child<QRadioButton>(*form, "portrait")->isChecked());
  EXPECT_EQ(Child<QSpinBox>(*form, "copies")->value(), 5);
  ASSERT_FALSE(pages_.empty());
  EXPECT_EQ(pages_.back().orientation, QPageLayout::Portrait);
}

TEST_F(PrintFormTest, ThePreviewShowsTheFrameWhereThePageWouldHaveIt) {
  PrintSettings start = Start();  // portrait, centred in its proportions
  const auto form = Make(start);
  auto* preview = form->findChild<QWidget*>(QStringLiteral("preview"));
  ASSERT_NE(preview, nullptr);
  form->resize(700, 400);
  form->show();
  // The expected areas come from the same geometry helpers, using the portrait 1000x1414 page that
  // the callback returns.
  const QRect page = PreviewRect(preview->size(), {1000, 1414});
  const QRect frame = PreviewImageRect(page, {320, 240}, true, false);
  // A centred 4:3 frame on a portrait page leaves white above it. The 8-pixel margin makes sure
  // the sample at page.top()+4 lies in that white.
  ASSERT_GT(frame.top(), page.top() + 8);

  QImage shown = preview->grab().toImage();
  EXPECT_EQ(shown.pixel(frame.center()), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(page.center().x(), page.top() + 4), qRgb(255, 255, 255)) << "white above the frame";
  EXPECT_NE(shown.pixel(page.left() - 5, page.center().y()), qRgb(255, 255, 255)) << "no page beside it";

  Child<QCheckBox>(*form, "stretch")->click();
  shown = preview->grab().toImage();
  // Once stretched, the frame covers the whole page, so the same sample point turns red.
  EXPECT_EQ(shown.pixel(page.center().x(), page.top() + 4), qRgb(255, 0, 0)) << "stretched over the page";
}

}  // namespace
}  // namespace lorvo
