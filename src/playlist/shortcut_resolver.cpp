#include "playlist/shortcut_resolver.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "core/path_rules.h"
#include "settings/ini_file.h"

namespace lorvo {
namespace {

// Decodes over the UTF-8 bytes, so an escaped multi-byte sequence such as "%C3%A9" becomes one
// character again. Gives nothing on any malformed escape.
std::optional<QByteArray> PercentDecoded(QStringView text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '%') {
      out += bytes[i];
      continue;
    }
    // Two hexadecimal digits must follow the percent sign, so "%4" at the end or "%zz" fails the
    // whole decode.
    if (i + 2 >= bytes.size() || !isxdigit(static_cast<unsigned char>(bytes[i + 1])) ||
        !isxdigit(static_cast<unsigned char>(bytes[i + 2])))
      return std::nullopt;
    out += static_cast<char>(bytes.mid(i + 1, 2).toInt(nullptr, 16));
    i += 2;
  }
  return out;
}

}  // namespace

QString FileAddressToPath(const QString& address) {
  static const QLatin1String kPrefixes[] = {QLatin1String("file://localhost/"), QLatin1String("file:///")};
  for (const QLatin1String& prefix : kPrefixes) {
    if (!address.startsWith(prefix, Qt::CaseInsensitive)) continue;
    const QString rest = address.mid(prefix.size());
    const auto decoded = PercentDecoded(rest);
    // A bad escape keeps the rest undecoded, with its leading slash restored.
    if (!decoded) return QLatin1Char('/') + rest;
    const QString path = QFile::decodeName(*decoded);
    // A Windows name ("file:///C:/x") keeps its Windows form.
    if (HasDrive(path)) return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QLatin1Char('/') + path;
  }
  return address;
}

QString ResolveShortcut(const QString& name, const QString& baseFolder) {
  // Every failure here returns the name unchanged: another extension, no such file, an INI that
  // does not load, or an empty URL.
  if (FileExtension(name).compare(QLatin1String(".url"), Qt::CaseInsensitive) != 0) return name;
  const QString path = AbsoluteName(name, baseFolder);
  if (!QFileInfo(path).isFile()) return name;
  IniFile ini;
  if (ini.Load(path) != IniFile::LoadResult::Loaded) return name;
  const QString url = ini.ReadString(u"InternetShortcut", u"URL", QString());
  if (url.isEmpty()) return name;
  return FileAddressToPath(url);
}

}  // namespace lorvo
