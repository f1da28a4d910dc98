/*
 * Moves a file into the trash below the generic data location, after making the trash's files and
 * info folders.
 */
#include "core/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lorvo {

bool MoveToTrash(const QString& path) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return false;
  for (const char* folder : {"Trash/files", "Trash/info"})
    if (!QDir().mkpath(QDir(data).filePath(QLatin1String(folder)))) return false;
  QString trashed;
  if (!QFile::moveToTrash(path, &trashed)) return false;
  // Counted as done only when the trashed path is absolute and nothing is left at the old path.
  return QFileInfo(trashed).isAbsolute() && !QFileInfo::exists(path);
}

}  // namespace lorvo
