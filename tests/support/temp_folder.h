#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace lorvo::test {

// A private folder removed with the test; files are written with exact bytes.
class TempFolder {
 public:
  TempFolder();
  QString Path() const;                     // with a trailing "/"
  QString File(const QString& name) const;  // Path() + name
  QString Write(const QString& name, const QByteArray& bytes) const;
  QString MakeFolder(const QString& name) const;
  QByteArray Read(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace lorvo::test
