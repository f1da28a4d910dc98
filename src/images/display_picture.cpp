/*
 * Loads the display's pictures and places them on a panel, with no widget involved. Skin pictures
 * are looked up by one base name under each supported extension. A file is decoded by the format
 * its extension names, never by its content, and a picture with an alpha channel is flattened onto
 * the display colour. The layout works from the panel and picture sizes alone and returns nothing
 * where the picture must stay hidden.
 */
#include "images/display_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/path_rules.h"

namespace lorvo {

namespace {

constexpr int kThumbnailSide = 75;
constexpr int kThumbnailMargin = 20;
constexpr int kTextRoom = 200;  // the text lines keep the panel's top clear of the cover
constexpr int kSideRoom = 40;

struct PictureFormat {
  const char* Extension;
  const char* Format;
};

// Extension to reader format; "jpg" and "jpeg" both read as JPEG.
constexpr PictureFormat kFormats[] = {{"bmp", "bmp"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"png", "png"}};

QStringList SkinNames(const char* base) {
  QStringList names;
  // The order is the lookup order: for "Display" the names are Display.bmp, Display.png,
  // Display.jpg and Display.jpeg.
  for (const char* extension : {"bmp", "png", "jpg", "jpeg"})
    names << QString::fromLatin1(base) + QLatin1Char('.') + QLatin1String(extension);
  return names;
}

int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

QRect Centred(const QSize& panel, const QSize& size) {
  return QRect(QPoint(panel.width() / 2 - size.width() / 2, panel.height() / 2 - size.height() / 2), size);
}

}  // namespace

QStringList IdlePictureNames() { return SkinNames("Display"); }
QStringList AudioPictureNames() { return SkinNames("DisplayAudio"); }

std::optional<QImage> LoadDisplayPicture(const QString& fileName, QRgb displayColor) {
  if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return std::nullopt;
  const QString extension = QFileInfo(fileName).suffix().toLower();
  const auto format = std::find_if(std::begin(kFormats), std::end(kFormats), [&](const PictureFormat& row) {
    return extension == QLatin1String(row.Extension);
  });
  if (format == std::end(kFormats)) return std::nullopt;
  // A cover is whatever lies in a folder: the reader's allocation limit stays.
  QImageReader reader(fileName, format->Format);
  // The extension alone picks the decoder, so a file whose content does not match its extension
  // does not load.
  reader.setDecideFormatFromContent(false);
  QImage picture = reader.read();
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
  // Any picture with an alpha channel, whatever its format, is drawn onto an opaque RGB32 image
  // filled with the display colour.
  if (picture.hasAlphaChannel()) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(displayColor);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
  }
  return picture;
}

QString FolderPictureOf(const QString& fileName) {
  if (fileName.isEmpty() || IsInternetAddress(fileName)) return {};
  const QDir folder = QFileInfo(fileName).absoluteDir();
  const QString wanted = QStringLiteral("Folder.jpg");
  // An exact "Folder.jpg" is taken first; only then are the folder's files, hidden ones included,
  // scanned for that name in any case.
  if (QFileInfo(folder.filePath(wanted)).isFile()) return folder.filePath(wanted);
  // Covers copied from other systems are often "folder.jpg" or "FOLDER.JPG".
  for (const QString& name : folder.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden))
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(name);
  return {};
}

std::optional<QRect> LayoutDisplayPicture(const QSize& panel, const QSize& picture, DisplayPictureKind kind,
                                          bool zoomStretch) {
  if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
  // The idle picture keeps its own size even when larger than the panel, so its rectangle can
  // start at negative coordinates.
  if (kind == DisplayPictureKind::Idle) return Centred(panel, picture);
  const int w = picture.width();
  const int h = picture.height();
  if (zoomStretch) {
    const int boxWidth = panel.width() - kSideRoom;
    const int boxHeight = panel.height() - kTextRoom;
    if (boxWidth <= 0 || boxHeight <= 0) return std::nullopt;
    QSize size = picture;
    // Only shrinks: a 1000 × 500 cover on a 640 × 480 panel has a 600 × 280 box, s = max(1.667,
    // 1.786) = 1.786, so it becomes 560 × 280.
    if (w > boxWidth || h > boxHeight) {
      const double s = std::max(double(w) / boxWidth, double(h) / boxHeight);
      size = QSize(Rounded(w / s), Rounded(h / s));
    }
    return Centred(panel, size);
  }
  // The longer side always becomes 75, enlarging small covers too; 300 × 150 gives s = 4 and 75 ×
  // 38, since nearbyint rounds 37.5 to the even 38.
  const double s = std::max(double(w) / kThumbnailSide, double(h) / kThumbnailSide);
  const QSize size(std::max(1, Rounded(w / s)), std::max(1, Rounded(h / s)));
  // The thumbnail hides when the panel is too short: a 75-pixel-high thumbnail needs a panel
  // height of at least 200 + 75 + 20 = 295.
  const int top = panel.height() - size.height() - kThumbnailMargin;
  if (top < kTextRoom) return std::nullopt;
  return QRect(QPoint(kThumbnailMargin, top), size);
}

}  // namespace lorvo
