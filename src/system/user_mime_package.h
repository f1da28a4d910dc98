#pragma once
// The player's user MIME package ($XDG_DATA_HOME/mime/packages/lorvo-player.xml):
// a type of our own for each extension no installed type knows, so that the
// desktop can make the player their default. The user's MIME database is
// rebuilt with update-mime-database whenever the package changes.
#include <QString>
#include <QStringList>
#include <vector>

namespace lorvo {

class UserMimePackage {
 public:
  struct Type {
    QString Extension;  // already checked: lower case, no dot
    bool HasIcon = false;
  };
  // "application/x-lorvo-player-<ext>" and its icon name.
  static QString TypeName(const QString& extension);
  static QString IconName(const QString& extension);
  static QString IconPrefix();
  static bool IsOwnType(const QString& mimeType);

  explicit UserMimePackage(QString dataHome);
  QString PackageFile() const;
  // The package text; each type gets its comment when `described`.
  static QByteArray ToXml(const std::vector<Type>& types, bool described);
  // Writes the package, or removes it when `types` is empty, and rebuilds the
  // database when the file changed. False when the file could not be written
  // or removed; a failing rebuild is not an error.
  bool Apply(const std::vector<Type>& types, bool described) const;

 private:
  QString dataHome_;
};

}  // namespace lorvo
