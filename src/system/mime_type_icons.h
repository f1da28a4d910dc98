#pragma once
// Icons for the MIME types of the player's own package, taken from the
// program's Icons folder and installed in the user's hicolor theme under the
// type's icon name: an SVG as it is, any other picture as a PNG of the nearest
// theme size below it.
#include <QString>
#include <QStringList>

namespace lorvo {

class MimeTypeIcons {
 public:
  MimeTypeIcons(QString dataHome, QString iconsFolder);

  // The first file found of "<ext>", then the category's ("Video", "Audio",
  // "Image", "Playlist"; category 0 to 3), then "Default", then the program's
  // own icon; each name tried as .svg, .png, .ico. Empty when none exists.
  QString SourceFile(const QString& extension, int category) const;
  // Installs the picture under the icon name; false when it cannot be read or
  // written.
  bool Install(const QString& sourceFile, const QString& iconName) const;
  // Removes every installed icon whose name starts with `prefix`, except those
  // named in `keep`.
  void RemoveOthers(const QString& prefix, const QStringList& keep) const;

 private:
  QString ThemeFolder() const;
  void RemoveMatching(const QString& pattern, const QStringList& keep) const;
  QString dataHome_;
  QString iconsFolder_;
};

}  // namespace lorvo
