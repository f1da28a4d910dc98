// The properties dialog on the offscreen platform: its pages and rows, "-"
// in place of missing values, gray filters without pages, the "詳細" button
// on each page, and the page it remembers.
#include "app/ui/property_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace lorvo {
namespace {

// Each page gets one "-" row, and the filters carry a flag that the tests read as "has pages": the
// second filter is flagged false, so it is the one drawn gray and the one without a detail.
PropertySheet Sheet(bool isFile) {
  PropertySheet sheet;
  sheet.fileName = QStringLiteral("/media/clip.mp4");
  sheet.isFile = isFile;
  sheet.caption = QStringLiteral("clip.mp4");
  sheet.fileRows = {{"場所:", "/media"}, {"ビデオコーデック:", "H.264"}, {"ビットレート:", "-"}};
  sheet.contentRows = {{"タイトル:", "夜明け"}, {"アーティスト:", "-"}};
  sheet.filters = {{"/media/clip.mp4", true}, {"SampleGrabber", false}, {"Video Renderer", true}};
  return sheet;
}

class PropertyFormTest : public ::testing::Test {
 protected:
  // The form reads storedPage to pick its opening page and writes the page it closes on back into
  // it, as the later tests check. The callback records each file the detail button hands out. If
  // no button carries the detail text, detail stays as it was.
  std::unique_ptr<TPropertyForm> Make(bool isFile, std::optional<PropertyPage> page = {}) {
    auto form = std::make_unique<TPropertyForm>(Sheet(isFile), page, storedPage,
                                                [this](const QString& file) { fileShown << file; });
    // findChild returns the first match, so these lookups rely on the dialog having a single tab
    // widget and a single list.
    tabs = form->findChild<QTabWidget*>();
    filters = form->findChild<QListWidget*>();
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("詳細(&P)")) detail = button;
    return form;
  }
  // The label and value texts of a page, in order.
  QStringList Texts(int page) const {
    QStringList texts;
    // Each page is read as a form layout, row by row with the label before the field, so the texts
    // alternate label and value.
    auto* layout = qobject_cast<QFormLayout*>(tabs->widget(page)->layout());
    for (int row = 0; row < layout->rowCount(); ++row)
      for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole})
        if (QLayoutItem* item = layout->itemAt(row, role))
          if (auto* label = qobject_cast<QLabel*>(item->widget()); label && label->pixmap().isNull())
            texts << label->text();
    return texts;
  }

  // This is the page the form remembers between openings, owned by the fixture so that it outlives
  // each form.
  int storedPage = 0;
  QStringList fileShown;
  QTabWidget* tabs = nullptr;
  QListWidget* filters = nullptr;
  QPushButton* detail = nullptr;
};

TEST_F(PropertyFormTest, PagesShowTheRowsWithTheIconAndGrayFiltersWithoutPages) {
  const auto form = Make(true);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("プロパティ"));
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
            (QStringList{"ファイル", "コンテンツ", "フィルタ"}));
  // The icon is skipped, so page 0 starts with the caption and then label/value pairs. The "-"
  // rows come through as given.
  EXPECT_EQ(Texts(0), (QStringList{"clip.mp4", "場所:", "/media", "ビデオコーデック:", "H.264", "ビットレート:", "-"}));
  EXPECT_EQ(Texts(1), (QStringList{"タイトル:", "夜明け", "アーティスト:", "-"}));
  // The file's icon stands before its caption.
  auto* icon = qobject_cast<QLabel*>(
      qobject_cast<QFormLayout*>(tabs->widget(0)->layout())->itemAt(0, QFormLayout::LabelRole)->widget());
  ASSERT_NE(icon, nullptr);
  // deviceIndependentSize keeps the 32x32 check true whatever the screen's device pixel ratio.
  EXPECT_EQ(icon->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));

  ASSERT_EQ(filters->count(), 3);
  // "Gray" here means the dialog palette's disabled text colour, not a fixed colour.
  const QColor gray = form->palette().color(QPalette::Disabled, QPalette::Text);
  EXPECT_EQ(filters->item(1)->foreground().color(), gray);
  EXPECT_NE(filters->item(2)->foreground().color(), gray);
  // A default QBrush has NoBrush style, so a style other than SolidPattern shows that the first
  // filter's foreground was never set at all.
  EXPECT_NE(filters->item(0)->foreground().style(), Qt::SolidPattern) << "the default text colour";
}

TEST_F(PropertyFormTest, DetailShowsTheFilesPropertiesOrClosesForAFiltersPages) {
  const auto form = Make(true);
  form->show();
  ASSERT_EQ(tabs->currentIndex(), 0);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->isEnabled());
  // On the file page the detail button passes the sheet's fileName, not its caption, to the
  // callback.
  detail->click();
  EXPECT_EQ(fileShown, QStringList{"/media/clip.mp4"});
  EXPECT_TRUE(form->isVisible()) << "the file's properties leave the dialog open";

  tabs->setCurrentIndex(1);
  EXPECT_FALSE(detail->isEnabled());
  tabs->setCurrentIndex(2);
  EXPECT_FALSE(detail->isEnabled()) << "nothing selected";
  // Selecting the filter flagged false keeps detail disabled even though a row is now current.
  filters->setCurrentRow(1);
  EXPECT_FALSE(detail->isEnabled()) << "a filter without pages";
  // A double click on it does nothing either.
  emit filters->itemDoubleClicked(filters->item(1));
  EXPECT_TRUE(form->isVisible());
  filters->setCurrentRow(2);
  ASSERT_TRUE(detail->isEnabled());
  // For a filter with pages, detail accepts the dialog, and the filter name and the closing page 2
  // become readable.
  detail->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->ChosenFilter(), std::optional<QString>("Video Renderer"));
  EXPECT_EQ(storedPage, 2);
}

TEST_F(PropertyFormTest, DoubleClickOnAFilterWithPagesChoosesIt) {
  // A given page overrides the stored 0, so the dialog opens on the filter page where row 0 is
  // flagged true.
  const auto form = Make(true, PropertyPage::Filters);
  form->show();
  filters->setCurrentRow(0);
  emit filters->itemDoubleClicked(filters->item(0));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->ChosenFilter(), std::optional<QString>("/media/clip.mp4"));
}

TEST_F(PropertyFormTest, WithoutAFileTheFilePageHasNoDetail) {
  const auto form = Make(false);
  // With isFile false the detail button is disabled even on the file page.
  EXPECT_FALSE(detail->isEnabled());
}

TEST_F(PropertyFormTest, OpensOnTheGivenOrTheStoredPageAndStoresThePageItClosesOn) {
  // The cases show the stored page clamped into the three pages: 7 opens the last page (2), -3
  // opens the first (0), and a given page wins over the stored 1.
  const struct {
    int stored;
    std::optional<PropertyPage> given;
    int opened;
  } cases[] = {{1, std::nullopt, 1}, {2, std::nullopt, 2}, {1, PropertyPage::Filters, 2},
               {7, std::nullopt, 2}, {-3, std::nullopt, 0}};
  for (const auto& c : cases) {
    storedPage = c.stored;
    // Each form is destroyed at the end of its iteration, before the next Make resets tabs,
    // filters and detail.
    const auto form = Make(true, c.given);
    EXPECT_EQ(tabs->currentIndex(), c.opened) << c.stored;
  }
  storedPage = 2;
  const auto form = Make(true);
  form->show();
  tabs->setCurrentIndex(1);
  // Rejecting still stores the page the dialog was on (1) but chooses no filter.
  form->reject();
  EXPECT_EQ(storedPage, 1);
  EXPECT_FALSE(form->ChosenFilter());
}

}  // namespace
}  // namespace lorvo
