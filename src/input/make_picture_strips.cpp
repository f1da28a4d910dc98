// Build step: draws the built-in picture strips from an installed icon theme.
// Usage: make_picture_strips THEME_DIR OUT_DIR
// Writes action16.png, action24.png (one square per picture number, side by
// side) and state16.png (the four state pictures). A missing icon fails the
// build, so a picture never goes silently blank.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "input/action_pictures.h"

namespace {

// The theme's own pixel sizes; the symbolic icons are drawn in the theme's
// dark foreground colour.
QString FindIcon(const QString& theme, int size, const char* name) {
  const QDir sizeDir(QStringLiteral("%1/%2x%2").arg(theme).arg(size));
  const QString file = QString::fromLatin1(name) + QStringLiteral("-symbolic.symbolic.png");
  for (const QString& context : sizeDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (QFileInfo::exists(sizeDir.filePath(context + QLatin1Char('/') + file)))
      return sizeDir.filePath(context + QLatin1Char('/') + file);
  return {};
}

bool WriteStrip(const QString& theme, int size, std::span<const char* const> icons, const QString& outFile) {
  QImage strip(size * static_cast<int>(icons.size()), size, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    const QString path = FindIcon(theme, size, icons[i]);
    QImage icon(path);
    if (path.isEmpty() || icon.isNull()) {
      std::fprintf(stderr, "make_picture_strips: no %dx%d icon \"%s\" in %s\n", size, size, icons[i],
                   qPrintable(theme));
      return false;
    }
    painter.drawImage(QRect(i * size, 0, size, size), icon);
  }
  painter.end();
  if (!strip.save(outFile, "PNG")) {
    std::fprintf(stderr, "make_picture_strips: cannot write %s\n", qPrintable(outFile));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_picture_strips THEME_DIR OUT_DIR\n");
    return 2;
  }
  const QString theme = QString::fromLocal8Bit(argv[1]);
  const QDir out(QString::fromLocal8Bit(argv[2]));
  const bool ok = WriteStrip(theme, 16, lorvo::ActionPictureIcons(), out.filePath(QStringLiteral("action16.png"))) &&
                  WriteStrip(theme, 24, lorvo::ActionPictureIcons(), out.filePath(QStringLiteral("action24.png"))) &&
                  WriteStrip(theme, 16, lorvo::StatePictureIcons(), out.filePath(QStringLiteral("state16.png")));
  return ok ? 0 : 1;
}
