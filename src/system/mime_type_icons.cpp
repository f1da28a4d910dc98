/*
 * Installs a MIME-type icon. SourceFile picks a picture from the program's Icons folder. Install
 * first removes any picture already installed under that icon name, then copies the new one into
 * the user's hicolor theme: an SVG verbatim into scalable, anything else redrawn as a square PNG.
 * RemoveOthers clears installed icons of a prefix that are not kept, and all writes go through
 * WriteWhole.
 */
#include "system/mime_type_icons.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <iterator>

namespace lorvo {
namespace {

const char* const kCategoryNames[] = {"Video", "Audio", "Image", "Playlist"};
const char* const kPictureTypes[] = {"svg", "png", "ico"};
constexpr char kProgramIcon[] = "lorvo-player";
// The sizes the hicolor theme looks in; a picture of another size is scaled
// down to the nearest one.
constexpr int kThemeSizes[] = {512, 256, 192, 128, 96, 72, 64, 48, 36, 32, 24, 22, 16};

// QSaveFile replaces the target only on commit, so a failed open or a short write leaves any
// earlier file as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

// The largest picture of the file (an .ico holds several).
QImage LargestPicture(const QString& file) {
  QImageReader reader(file);
  QImage best;
  // std::max makes at least one read even when the reader reports no count; a failed read gives a
  // null image of area 0, which never wins.
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.width() * qint64(image.height()) > best.width() * qint64(best.height())) best = image;
  }
  return best;
}

}  // namespace

MimeTypeIcons::MimeTypeIcons(QString dataHome, QString iconsFolder)
    : dataHome_(std::move(dataHome)), iconsFolder_(std::move(iconsFolder)) {}

QString MimeTypeIcons::SourceFile(const QString& extension, int category) const {
  QStringList names{extension};
  // A category outside 0 to 3 adds no name, so the search goes from the extension straight to
  // Default.
  if (category >= 0 && category < int(std::size(kCategoryNames))) names << QLatin1String(kCategoryNames[category]);
  names << QStringLiteral("Default") << QLatin1String(kProgramIcon);
  const QDir folder(iconsFolder_);
  for (const QString& name : names) {
    for (const char* type : kPictureTypes) {
      const QString file = folder.filePath(name + u'.' + QLatin1String(type));
      if (QFileInfo(file).isFile()) return file;
    }
  }
  return {};
}

QString MimeTypeIcons::ThemeFolder() const { return dataHome_ + QLatin1String("/icons/hicolor/"); }

bool MimeTypeIcons::Install(const QString& sourceFile, const QString& iconName) const {
  // A picture of another kind or size installed before would stay beside it.
  RemoveMatching(iconName + QLatin1String(".*"), {});
  if (sourceFile.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly)) return false;
    return WriteWhole(ThemeFolder() + QLatin1String("scalable/mimetypes/") + iconName + QLatin1String(".svg"),
                      source.readAll());
  }
  const QImage picture = LargestPicture(sourceFile);
  if (picture.isNull()) return false;
  const int side = std::max(picture.width(), picture.height());
  // Takes the first size in the descending list that is not above the longer side, e.g. 300×200
  // gives 256; a side under 16 matches none and keeps the smallest, 16, so the picture is scaled
  // up.
  int size = kThemeSizes[std::size(kThemeSizes) - 1];
  for (const int s : kThemeSizes) {
    if (s <= side) {
      size = s;
      break;
    }
  }
  // The picture is scaled to fit and centred on a transparent square: 300×200 in 256 becomes about
  // 256×171, sitting about 42 pixels from the top.
  QImage square(size, size, QImage::Format_ARGB32);
  square.fill(Qt::transparent);
  {
    const QImage scaled = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage(QPoint((size - scaled.width()) / 2, (size - scaled.height()) / 2), scaled);
  }
  QByteArray png;
  {
    // Encoded in memory so that WriteWhole can write the file in one piece.
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !square.save(&buffer, "PNG")) return false;
  }
  const QString folder = QStringLiteral("%1x%1/mimetypes/").arg(size);
  return WriteWhole(ThemeFolder() + folder + iconName + QLatin1String(".png"), png);
}

void MimeTypeIcons::RemoveOthers(const QString& prefix, const QStringList& keep) const {
  RemoveMatching(prefix + u'*', keep);
}

void MimeTypeIcons::RemoveMatching(const QString& pattern, const QStringList& keep) const {
  // Walks the whole theme tree; only files whose own folder is named mimetypes are removed, and
  // keep is compared with the name without its extension.
  QDirIterator it(ThemeFolder(), {pattern}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo file(it.next());
    if (file.dir().dirName() == QLatin1String("mimetypes") && !keep.contains(file.completeBaseName())) {
      QFile::remove(file.filePath());
    }
  }
}

}  // namespace lorvo
