#include "core/path_rules.h"

#include <QDir>
#include <QFileInfo>

namespace lorvo {
namespace {

bool IsDelimiter(QChar c, bool windowsName) { return c == u'/' || (windowsName && c == u'\\'); }

qsizetype LastDelimiter(QStringView path) {
  const bool windows = HasDrive(path);
  for (qsizetype i = path.size() - 1; i >= 0; --i)
    if (IsDelimiter(path[i], windows)) return i;
  return -1;
}

bool Exists(const QString& path) { return QFileInfo::exists(path); }

// The entry of `folder` that matches `component` ignoring case, or by mask when
// it holds wildcards; the first in name order wins so the choice is stable.
QString FindEntry(const QString& folder, const QString& component) {
  QDir dir(folder);
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(component, Qt::CaseInsensitive) == 0) return entry;
  if (HasWildcard(component))
    for (const QString& entry : entries)
      if (MatchesMask(entry, component)) return entry;
  return {};
}

}  // namespace

bool IsInternetAddress(QStringView text) { return text.indexOf(u"://") >= 1; }

bool HasDrive(QStringView name) {
  if (name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 128) return true;
  return name.startsWith(u"\\\\");
}

QString FromStoredName(const QString& name) {
  if (HasDrive(name) || IsInternetAddress(name)) return name;
  QString path = name;
  path.replace(u'\\', u'/');
  return path;
}

QString AbsoluteName(const QString& name, const QString& baseFolder) {
  if (name.isEmpty() || IsInternetAddress(name) || HasDrive(name)) return name;
  const bool folderForm = name.endsWith(u'/');
  QString path = QDir::isAbsolutePath(name) ? name : WithTrailingDelimiter(baseFolder) + name;
  path = QDir::cleanPath(path);
  return folderForm ? WithTrailingDelimiter(path) : path;
}

QString RelativeName(const QString& path, const QString& baseFolder) {
  if (path.isEmpty() || IsInternetAddress(path) || HasDrive(path) || !QDir::isAbsolutePath(path) ||
      baseFolder.isEmpty())
    return path;
  return QDir(baseFolder).relativeFilePath(path);
}

bool SameFileName(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return a == b;
  return QDir::cleanPath(a) == QDir::cleanPath(b);
}

QString FileNamePart(QStringView path) { return path.mid(LastDelimiter(path) + 1).toString(); }

QString FileExtension(QStringView path) {
  const QString name = FileNamePart(path);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot);
}

QString FolderOf(QStringView path) { return path.left(LastDelimiter(path) + 1).toString(); }

QString WithTrailingDelimiter(const QString& folder) {
  if (folder.isEmpty() || IsDelimiter(folder.back(), HasDrive(folder))) return folder;
  return folder + (HasDrive(folder) ? u'\\' : u'/');
}

QString WithoutTrailingDelimiter(const QString& path) {
  QString p = path;
  const bool windows = HasDrive(p);
  while (p.size() > 1 && IsDelimiter(p.back(), windows)) p.chop(1);
  return p;
}

QString ActualPathCase(const QString& path, const QString& baseFolder) {
  if (path.isEmpty() || IsInternetAddress(path) || HasDrive(path)) return path;
  const QString full = AbsoluteName(path, baseFolder);
  if (Exists(full)) return path;
  const bool folderForm = full.endsWith(u'/') && full.size() > 1;
  QString fixed = QStringLiteral("/");
  for (const QString& component : full.split(u'/', Qt::SkipEmptyParts)) {
    const QString literal = fixed + component;
    if (Exists(literal)) {
      fixed = literal + u'/';
      continue;
    }
    const QString entry = FindEntry(fixed, component);
    if (entry.isEmpty()) return path;
    fixed += entry + u'/';
  }
  return folderForm ? fixed : WithoutTrailingDelimiter(fixed);
}

bool HasWildcard(QStringView text) { return text.contains(u'*') || text.contains(u'?'); }

bool MatchesMask(QStringView name, QStringView mask, Qt::CaseSensitivity cs) {
  // Greedy match that returns to the last "*" only: O(n·m) at worst, never exponential.
  const auto same = [cs](QChar a, QChar b) {
    return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
  };
  qsizetype n = 0, m = 0, starMask = -1, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == u'?' || (mask[m] != u'*' && same(mask[m], name[n])))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == u'*') {
      starMask = m++;
      starName = n;
    } else if (starMask >= 0) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

}  // namespace lorvo
