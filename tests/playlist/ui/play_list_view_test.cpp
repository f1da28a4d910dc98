// The play list's view on the offscreen platform over a real play list: rows
// follow the list, items are drawn with the colours and columns the width
// allows, the mouse rules, and an address dropped in.
#include "playlist/ui/play_list_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "playlist/play_list_fixture.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_delegate.h"

namespace lorvo {
namespace {

const QColor kDisable(255, 0, 0);
const QColor kSub(0, 160, 0);
const QColor kHot(0, 0, 255);

class PlayListViewTest : public test::PlayListTest {
 protected:
  void SetUp() override {
    Fill({F("a.avi"), F("b.avi"), F("sub/e.avi")});
    view.Delegate().SetStyle({true, kHot, kDisable, kSub});
    view.resize(400, 200);
    view.show();
  }
  QImage Render(int width) {
    view.resize(width, 200);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view.viewport()->render(&image);
    return image;
  }
  // Whether a colour appears within a row's rectangle, from x on.
  bool RowHas(const QImage& image, int row, const QColor& color, int fromX = 0) {
    const QRect rect = view.visualRect(view.Model().index(row)).intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = std::max(fromX, rect.left()); x <= rect.right(); ++x)
        if (image.pixelColor(x, y) == color) return true;
    return false;
  }
  // Whether anything but the background is drawn in a row from x on.
  bool RowInked(const QImage& image, int row, int fromX) {
    const QColor base = view.palette().color(QPalette::Base);
    const QRect rect = view.visualRect(view.Model().index(row)).intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = fromX; x <= rect.right(); ++x)
        if (image.pixelColor(x, y) != base) return true;
    return false;
  }

  PlayListView view{list};
};

TEST_F(PlayListViewTest, RowsAreTheEntriesWithCaptionsFoldersAndLengths) {
  const PlayListModel& model = view.Model();
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("a.avi"));
  EXPECT_EQ(model.index(2).data(PlayListModel::FolderCaptionRole).toString(), QStringLiteral("sub"));
  EXPECT_EQ(model.index(2).data(PlayListModel::TrackTextRole).toString(), F("sub/e.avi"));
  list.AddTracks({QStringLiteral("http://example.com/radio")});
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.index(3).data(PlayListModel::FolderCaptionRole).toString(), QString()) << "an address has none";
  // The entries dragged out: their track texts, one per line.
  const std::unique_ptr<QMimeData> data(model.mimeData({model.index(2), model.index(0)}));
  EXPECT_EQ(QString::fromUtf8(data->data(PlayListModel::EntriesMimeType())), F("a.avi") + "\n" + F("sub/e.avi"));
  EXPECT_EQ(data->text(), F("a.avi") + "\n" + F("sub/e.avi"));
}

TEST_F(PlayListViewTest, AFailedEntryIsDrawnInTheDisabledColourUntilItOpens) {
  list.SetTrackDuration(1, -1);
  QImage image = Render(400);
  EXPECT_TRUE(RowHas(image, 1, kDisable));
  EXPECT_FALSE(RowHas(image, 0, kDisable));
  list.SetTrackDuration(1, 5000);
  image = Render(400);
  EXPECT_FALSE(RowHas(image, 1, kDisable));
}

TEST_F(PlayListViewTest, ThePlayingEntryIsDrawnHot) {
  int hot = -1;
  view.Delegate().SetHotRow([&hot] { return hot; });
  EXPECT_FALSE(RowHas(Render(400), 2, kHot));
  hot = 2;
  const QImage image = Render(400);
  EXPECT_TRUE(RowHas(image, 2, kHot));
  EXPECT_FALSE(RowHas(image, 1, kHot));
}

TEST_F(PlayListViewTest, FoldersOver309PixelsAndLengthsOver149) {
  // The folder of sub/e.avi in its own colour only when wide enough.
  EXPECT_TRUE(RowHas(Render(400), 2, kSub));
  EXPECT_FALSE(RowHas(Render(300), 2, kSub));
  // The length sits at the right edge: ink there only from 150 pixels on.
  EXPECT_TRUE(RowInked(Render(200), 0, 200 - 30));
  EXPECT_FALSE(RowInked(Render(140), 0, 140 - 30));
  // Without track info only the caption, from 2 pixels in.
  view.Delegate().SetStyle({false, kHot, kDisable, kSub});
  const QImage plain = Render(400);
  EXPECT_FALSE(RowHas(plain, 2, kSub));
  EXPECT_FALSE(RowInked(plain, 0, 200));
  EXPECT_EQ(view.TextRect(0).left(), view.visualRect(view.Model().index(0)).left() + 2);
}

TEST_F(PlayListViewTest, ARebuildKeepsTheFirstVisibleRowAndDropsTheSelection) {
  QStringList many;
  for (int i = 0; i < 200; ++i) many << QStringLiteral("http://example.com/%1").arg(i);
  list.AddTracks(many);
  view.SetTopRow(50);
  ASSERT_EQ(view.TopRow(), 50);
  view.SelectRange(60, 62);
  EXPECT_EQ(view.SelectedRows(), (QList<int>{60, 61, 62}));
  list.DeleteTrack(150);
  EXPECT_EQ(view.Model().rowCount(), 202);
  EXPECT_EQ(view.TopRow(), 50);
  EXPECT_TRUE(view.SelectedRows().isEmpty());
  // Ranges from the list: an added range, and an invalid one clears.
  list.SelectTracks(200, 201);
  EXPECT_EQ(view.SelectedRows(), (QList<int>{200, 201}));
  list.SelectTracks(5, 3);
  EXPECT_TRUE(view.SelectedRows().isEmpty());
}

TEST_F(PlayListViewTest, MouseRulesForRightClicksAndPressesBesideTheItems) {
  view.SelectRange(0, 1);
  // A right click on a selected item keeps the selection.
  QTest::mousePress(view.viewport(), Qt::RightButton, {}, view.visualRect(view.Model().index(1)).center());
  EXPECT_EQ(view.SelectedRows(), (QList<int>{0, 1}));
  // On an unselected one it selects only that one.
  QTest::mousePress(view.viewport(), Qt::RightButton, {}, view.visualRect(view.Model().index(2)).center());
  EXPECT_EQ(view.SelectedRows(), (QList<int>{2}));
  // A left press below the items clears the selection.
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(10, 190));
  EXPECT_TRUE(view.SelectedRows().isEmpty());
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(10, 190));
}

TEST_F(PlayListViewTest, AnAddressDroppedFromTheAddressBoxIsAddedAndSelected) {
  QMimeData data;
  data.setData(PlayListView::AddressMimeType(), F("c.mp3").toUtf8());
  // A drop reaches the widget that accepted the drag's entry.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  ASSERT_EQ(list.TrackCount(), 4);
  EXPECT_EQ(list.TrackText(3), F("c.mp3"));
  EXPECT_EQ(view.SelectedRows(), (QList<int>{3}));
}

}  // namespace
}  // namespace lorvo
