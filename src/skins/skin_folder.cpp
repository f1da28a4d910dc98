/*
 * Maps a stored skin name to its folder under each "Skins" folder, the data folder first, and
 * picks the first that exists; every function goes through SkinFolderName, so a bad name becomes
 * "Default" before any path is formed.
 */
#include "skins/skin_folder.h"

#include <QDir>
#include <QFileInfo>

namespace lorvo {

QString SkinFolderName(const QString& skinDirectory) {
  // One path component only: "Blue" stays, while "", ".", "..", "a/b" or "..\x" all become
  // "Default".
  const bool oneName = !skinDirectory.isEmpty() && !skinDirectory.contains(u'/') && !skinDirectory.contains(u'\\') &&
                       skinDirectory != QLatin1String(".") && skinDirectory != QLatin1String("..");
  return oneName ? skinDirectory : QString::fromLatin1(kDefaultSkin);
}

QStringList SkinsFolders(const QString& dataFolder, const QString& programFolder) {
  QStringList folders;
  for (const QString& base : {dataFolder, programFolder}) {
    // Cleaned so that the same folder written two ways is listed once.
    const QString folder = QDir::cleanPath(QDir(base).filePath(QStringLiteral("Skins")));
    if (!folders.contains(folder)) folders << folder;
  }
  return folders;
}

QStringList SkinFolders(const QString& dataFolder, const QString& programFolder, const QString& skinDirectory) {
  const QString name = SkinFolderName(skinDirectory);
  QStringList folders;
  for (const QString& skins : SkinsFolders(dataFolder, programFolder)) folders << skins + u'/' + name;
  return folders;
}

QString SkinFolder(const QString& dataFolder, const QString& programFolder, const QString& skinDirectory) {
  for (const QString& folder : SkinFolders(dataFolder, programFolder, skinDirectory)) {
    if (QFileInfo(folder).isDir()) return folder;
  }
  return {};
}

}  // namespace lorvo
