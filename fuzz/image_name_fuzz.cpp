// Captions come from file names and Internet addresses: whatever the caption,
// a saved frame's name is one non-empty file name that stays inside the image
// folder and fits the file system.
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "images/image_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  int32_t position = 0, length = 0;
  std::memcpy(&position, data, 4);
  std::memcpy(&length, data + 4, 4);
  const QString caption = QString::fromUtf8(reinterpret_cast<const char*>(data + 8), static_cast<qsizetype>(size - 8));
  const QString name = lorvo::ImageFileName(caption, position, length, QStringLiteral(".jpg"));
  if (name.isEmpty() || name.toUtf8().size() > 255 || name.contains(QLatin1Char('/')) || name.contains(QChar(0)) ||
      name.startsWith(QLatin1Char('.')) || !name.endsWith(QStringLiteral(").jpg")))
    std::abort();
  const QString folder = QStringLiteral("/srv/images");
  const QString path = lorvo::ImagePathInside(folder, name);
  if (path.isEmpty() || QFileInfo(path).path() != folder) std::abort();
  return 0;
}
