// Skin picture strips: how a strip file is cut into pictures, which files
// are refused, and the transparent colour.
#include "skins/picture_strip.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include "strip_files.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::StripImage;
using test::TempFolder;
using test::WriteStrip;

// One strip to write, and the number of pictures expected from it.
struct StripCase {
  const char* Name;
  QSize Size;
  const char* Format;
  int Pictures;  // 0: refused
};

// The strip's height is each picture's side, and whole squares are cut from the left: 400 / 20
// gives 20, and 45 / 16 gives 2, dropping the last 13 columns. A side of 256 is read and 257
// refused; 2048 / 2 = 1024 pictures are read and 1025 refused.
TEST(PictureStrip, CutsSquaresOfTheStripHeightAndRefusesOversizedStrips) {
  const StripCase cases[] = {
      {"20 by 400 gives 20 pictures", {400, 20}, "bmp", 20},
      {"a PNG strip reads the same", {400, 20}, "png", 20},
      {"a partial square at the end is left out", {45, 16}, "bmp", 2},
      {"a strip narrower than its height holds nothing", {10, 16}, "bmp", 0},
      {"the largest side is read", {512, 256}, "png", 2},
      {"a side above 256 is refused", {514, 257}, "png", 0},
      {"1024 pictures are read", {2048, 2}, "bmp", 1024},
      {"1025 pictures are refused", {2050, 2}, "bmp", 0},
  };
  TempFolder folder;
  for (const StripCase& c : cases) {
    QImage strip(c.Size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    const QString path = folder.File(QString::fromLatin1(c.Name) + u'.' + QLatin1String(c.Format));
    ASSERT_TRUE(WriteStrip(path, strip, c.Format)) << c.Name;
    const QList<QImage> pictures = LoadPictureStrip(path);
    EXPECT_EQ(pictures.size(), c.Pictures) << c.Name;
    for (const QImage& picture : pictures) EXPECT_EQ(picture.size(), QSize(c.Size.height(), c.Size.height())) << c.Name;
  }
}

TEST(PictureStrip, KeepsEachSquareInStripOrder) {
  TempFolder folder;
  const QString path = folder.File(QStringLiteral("Action.bmp"));
  // StripImage fills square i with SquareColour(i), so checking opposite corners of each picture
  // shows both the order and the cut borders.
  ASSERT_TRUE(WriteStrip(path, StripImage(5, 16)));
  const QList<QImage> pictures = LoadPictureStrip(path);
  ASSERT_EQ(pictures.size(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pictures[i].pixel(0, 0), test::SquareColour(i)) << i;
    EXPECT_EQ(pictures[i].pixel(15, 15), test::SquareColour(i)) << i;
  }
}

// Only the exact colour 255, 0, 255 turns transparent; the pixel at 254, 0, 255 keeps its colour.
// The green pixel at x = 20 lands at x = 20 - 16 = 4 of the second picture.
TEST(PictureStrip, MagentaIsTransparentAndNearMagentaIsNot) {
  QImage strip(32, 16, QImage::Format_RGB32);
  strip.fill(qRgb(255, 0, 255));
  strip.setPixel(3, 4, qRgb(254, 0, 255));
  strip.setPixel(20, 5, qRgb(0, 128, 0));
  TempFolder folder;
  for (const char* format : {"bmp", "png"}) {
    const QString path = folder.File(QStringLiteral("strip.") + QLatin1String(format));
    ASSERT_TRUE(WriteStrip(path, strip, format));
    const QList<QImage> pictures = LoadPictureStrip(path);
    ASSERT_EQ(pictures.size(), 2) << format;
    EXPECT_EQ(qAlpha(pictures[0].pixel(0, 0)), 0) << format;
    EXPECT_EQ(pictures[0].pixel(3, 4), qRgb(254, 0, 255)) << format;
    EXPECT_EQ(qAlpha(pictures[1].pixel(0, 0)), 0) << format;
    EXPECT_EQ(pictures[1].pixel(4, 5), qRgb(0, 128, 0)) << format;
  }
}

// A bitmap header that announces a size and holds no pixels.
QByteArray BitmapHeader(qint32 width, qint32 height) {
  // 54 bytes hold the 14-byte file header and the 40-byte info header. File size and pixel offset
  // are both 54, so no pixel data follows.
  QByteArray bytes(54, '\0');
  const auto put32 = [&bytes](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
  const auto put16 = [&bytes](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  // The signed sizes go in as their unsigned bit patterns, since the header fields are 32-bit
  // little-endian.
  put32(18, static_cast<quint32>(width));
  put32(22, static_cast<quint32>(height));
  put16(26, 1);
  put16(28, 24);
  return bytes;
}

// A missing file, a folder, a file that is no picture, and headers whose pixels are missing, whose
// width is enormous or whose height is 0 must each give an empty list, not a failure.
TEST(PictureStrip, FilesThatAreNoUsableStripGiveNothing) {
  TempFolder folder;
  const QString cases[][2] = {
      {QStringLiteral("missing"), QString()},
      {QStringLiteral("empty file"), folder.Write(QStringLiteral("empty.bmp"), {})},
      {QStringLiteral("text"), folder.Write(QStringLiteral("text.bmp"), "not a picture")},
      {QStringLiteral("a header without pixels"), folder.Write(QStringLiteral("short.bmp"), BitmapHeader(64, 16))},
      {QStringLiteral("a header announcing a huge strip"),
       folder.Write(QStringLiteral("huge.bmp"), BitmapHeader(2000000000, 16))},
      {QStringLiteral("a header announcing no height"), folder.Write(QStringLiteral("flat.bmp"), BitmapHeader(64, 0))},
      {QStringLiteral("a folder"), folder.MakeFolder(QStringLiteral("folder.bmp"))},
  };
  // The missing case has no path, so a name never written to the folder is passed instead.
  for (const auto& [name, path] : cases)
    EXPECT_TRUE(LoadPictureStrip(path.isEmpty() ? folder.File(QStringLiteral("none.bmp")) : path).isEmpty())
        << name.toStdString();
}

}  // namespace
}  // namespace lorvo
