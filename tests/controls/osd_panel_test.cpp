/*
 * Checks where the on-screen panel goes and how it reacts to text and clicks. OsdPanelRect puts
 * the panel 10 pixels in from the display's top-left corner, 10 pixels wider and taller than its
 * label, and no wider than the display less both margins. The panel widget shows for non-empty
 * text and hides for empty text, follows its display's resizes, and reports a click on its label
 * through Clicked.
 */
#include "controls/osd_panel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "controls/osd_layout.h"

namespace lorvo {
namespace {

TEST(OsdLayoutTest, ThePanelHugsItsLabelWithinTheDisplay) {
  EXPECT_EQ(OsdPanelRect(QSize(80, 16), 640), QRect(10, 10, 90, 26));
  EXPECT_EQ(OsdPanelRect(QSize(700, 16), 640), QRect(10, 10, 620, 26));
  // A display narrower than both margins gives zero width, not a negative one: 15 - 20 = -5
  // becomes 0.
  EXPECT_EQ(OsdPanelRect(QSize(80, 16), 15), QRect(10, 10, 0, 26));
}

class OsdPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    display_.resize(400, 300);
    display_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display_));
  }
  int LabelWidth() const { return panel_->findChild<QLabel*>()->sizeHint().width(); }

  QWidget display_;
  // Constructed after display_, which is declared first, so display_ already exists as its parent
  // and deletes it as a child.
  OsdPanel* panel_ = new OsdPanel(&display_);
};

TEST_F(OsdPanelTest, TextShowsThePanelAndEmptyTextHidesIt) {
  EXPECT_FALSE(panel_->isVisible());
  panel_->SetText(QStringLiteral("音量: 70%"));
  EXPECT_TRUE(panel_->isVisible());
  EXPECT_EQ(panel_->geometry().topLeft(), QPoint(10, 10));
  EXPECT_EQ(panel_->width(), LabelWidth() + 10);
  panel_->SetText(QString());
  EXPECT_FALSE(panel_->isVisible());
}

TEST_F(OsdPanelTest, ALongTextIsCutAtTheDisplaysWidthAndFollowsItsResize) {
  panel_->SetText(QString(200, QLatin1Char('x')));
  // The width is the display's width less a 10-pixel margin on each side: 400 - 20 = 380, then 200
  // - 20 = 180 after the resize.
  EXPECT_EQ(panel_->width(), 380);
  display_.resize(200, 300);
  EXPECT_EQ(panel_->width(), 180);
}

TEST_F(OsdPanelTest, AClickOnTheTextAsksToHide) {
  QSignalSpy clicked(panel_, &OsdPanel::Clicked);
  panel_->SetText(QStringLiteral("再生中"));
  // Where the label lies: the click belongs to the panel.
  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace lorvo
