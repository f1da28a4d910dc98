#include "images/album_art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "core/trash.h"

namespace lorvo {

namespace {

bool IsJpegName(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix();
  return extension.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
         extension.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
}

// The new cover is written whole before the old one leaves for the trash, so
// a failure at any step leaves a cover in place.
bool CopyOver(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  char buffer[64 * 1024];
  for (qint64 read; (read = in.read(buffer, sizeof buffer)) > 0;)
    if (out.write(buffer, read) != read) return false;
  if (in.error() != QFileDevice::NoError) return false;
  if (QFileInfo::exists(target) && !MoveToTrash(target)) return false;
  return out.commit();
}

}  // namespace

AlbumArtResult RegisterAlbumArt(const QString& fileName, const QString& playFileName, const AlbumArtPorts& ports) {
  // An address has no folder of its own to hold a cover.
  if (playFileName.isEmpty() || IsInternetAddress(playFileName)) return AlbumArtResult::NotOffered;
  if (!IsJpegName(fileName)) {
    ports.Warn(WordingText(Wording::AlbumArtJpegOnly));
    return AlbumArtResult::NotJpeg;
  }
  const QString target = QFileInfo(playFileName).absoluteDir().filePath(QStringLiteral("Folder.jpg"));
  if (!ports.Ask(WordingText(Wording::AlbumArtQuestion).arg(ports.Shorten(target)))) return AlbumArtResult::Declined;
  if (QFileInfo(fileName).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
    return AlbumArtResult::Registered;
  if (CopyOver(fileName, target)) return AlbumArtResult::Registered;
  ports.Warn(WordingText(Wording::CannotCreateFile).arg(target));
  return AlbumArtResult::Failed;
}

}  // namespace lorvo
