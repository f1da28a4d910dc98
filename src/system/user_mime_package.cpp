/*
 * Builds the user MIME package as XML from a list of extensions. The file under the data home is
 * written only when its text differs, and then the database is rebuilt; an empty list removes the
 * file instead. Type names and icon names share one prefix.
 */
#include "system/user_mime_package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "system/desktop_tool.h"

namespace lorvo {
namespace {

constexpr char kTypePrefix[] = "application/x-lorvo-player-";
constexpr char kNamespace[] = "http://www.freedesktop.org/standards/shared-mime-info";

}  // namespace

QString UserMimePackage::TypeName(const QString& extension) { return QLatin1String(kTypePrefix) + extension; }

// The icon name is the type name with its slash made a dash: extension "abc" gives icon
// "application-x-lorvo-player-abc".
QString UserMimePackage::IconPrefix() { return QString(QLatin1String(kTypePrefix)).replace(u'/', u'-'); }

QString UserMimePackage::IconName(const QString& extension) { return IconPrefix() + extension; }

// A prefix match only, so any type built by TypeName counts as the player's own.
bool UserMimePackage::IsOwnType(const QString& mimeType) { return mimeType.startsWith(QLatin1String(kTypePrefix)); }

UserMimePackage::UserMimePackage(QString dataHome) : dataHome_(std::move(dataHome)) {}

QString UserMimePackage::PackageFile() const { return dataHome_ + QLatin1String("/mime/packages/lorvo-player.xml"); }

QByteArray UserMimePackage::ToXml(const std::vector<Type>& types, bool described) {
  QByteArray xml;
  QXmlStreamWriter writer(&xml);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeStartElement(QStringLiteral("mime-info"));
  writer.writeDefaultNamespace(QLatin1String(kNamespace));
  for (const Type& type : types) {
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), TypeName(type.Extension));
    if (described) {
      writer.writeTextElement(QStringLiteral("comment"),
                              QStringLiteral("Lorvo Player (%1 形式) ファイル").arg(type.Extension));
    }
    if (type.HasIcon) {
      writer.writeEmptyElement(QStringLiteral("icon"));
      writer.writeAttribute(QStringLiteral("name"), IconName(type.Extension));
    }
    writer.writeEmptyElement(QStringLiteral("glob"));
    // Extension "abc" gives the glob "*.abc".
    writer.writeAttribute(QStringLiteral("pattern"), QLatin1String("*.") + type.Extension);
    writer.writeEndElement();
  }
  writer.writeEndDocument();
  return xml;
}

bool UserMimePackage::Apply(const std::vector<Type>& types, bool described) const {
  const QString path = PackageFile();
  QFile old(path);
  if (types.empty()) {
    if (!old.exists()) return true;
    if (!old.remove()) return false;
  } else {
    const QByteArray xml = ToXml(types, described);
    // An identical file skips both the write and the rebuild. A file that cannot be opened is
    // treated as changed.
    if (old.open(QIODevice::ReadOnly) && old.readAll() == xml) return true;
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and replaces the package only on commit, so a failed
    // write leaves the old package as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit()) return false;
  }
  RunDesktopTool(QStringLiteral("update-mime-database"), dataHome_ + QLatin1String("/mime"));
  return true;
}

}  // namespace lorvo
