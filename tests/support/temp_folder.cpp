/*
 * Gives tests paths inside a QTemporaryDir and reads and writes files there by relative name.
 * Write and MakeFolder first create any missing parent folders, and Read also takes an absolute
 * path.
 */
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lorvo::test {

TempFolder::TempFolder() = default;

QString TempFolder::Path() const { return dir_.path() + u'/'; }

QString TempFolder::File(const QString& name) const { return Path() + name; }

QString TempFolder::Write(const QString& name, const QByteArray& bytes) const {
  const QString path = File(name);
  // Creates the parents so a name such as "bin/x" works; if the open fails nothing is written, but
  // the path is still returned.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

QString TempFolder::MakeFolder(const QString& name) const {
  QDir().mkpath(File(name));
  return File(name) + u'/';
}

QByteArray TempFolder::Read(const QString& name) const {
  QFile file(QFileInfo(name).isAbsolute() ? name : File(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace lorvo::test
