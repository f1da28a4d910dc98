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

// Names here are Linux paths or Windows names, never Qt resources; QDir's
// test builds a QFileInfo for every name.
bool IsAbsolute(QStringView path) { return path.startsWith(u'/'); }

// QDir::cleanPath, skipped for the common name that is clean already.
QString CleanedPath(const QString& path) {
  const bool clean = !path.contains(u"//") && !path.contains(u"/./") && !path.contains(u"/../") &&
                     !path.endsWith(u"/.") && !path.endsWith(u"/..") && !path.contains(u'\\');
  if (!clean) return QDir::cleanPath(path);
  return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

}  // namespace

bool IsInternetAddress(QStringView text) { return text.indexOf(u"://") >= 1; }

namespace {
// "C:" in front: a drive on Windows, or a Linux name such as "a:b.mp4".
bool StartsLikeDrive(QStringView name) {
  return name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 128;
}
}  // namespace

bool HasDrive(QStringView name) {
  // The drive must be followed by a delimiter (or nothing): "a:b.mp4" is a
  // file beside the list, not a name on drive A.
  if (StartsLikeDrive(name) && (name.size() == 2 || name[2] == u'\\' || name[2] == u'/')) return true;
  return name.startsWith(u"\\\\");
}

QString FromStoredName(const QString& name) {
  // A Linux name may hold "\" itself: only a relative name was written on Windows.
  if (HasDrive(name) || IsInternetAddress(name) || IsAbsolute(name)) return name;
  QString path = name;
  path.replace(u'\\', u'/');
  return path;
}

QString AbsoluteName(const QString& name, const QString& baseFolder) {
  if (name.isEmpty() || IsInternetAddress(name) || HasDrive(name)) return name;
  const bool folderForm = name.endsWith(u'/');
  QString path = IsAbsolute(name) ? name : WithTrailingDelimiter(baseFolder) + name;
  path = QDir::cleanPath(path);
  return folderForm ? WithTrailingDelimiter(path) : path;
}

namespace {
// A relative name that would read back as something else keeps "./" in
// front: a drive name (on Windows too), an M3U comment ("#1.wav"), or a name
// whose leading blank a PLS reader trims.
QString ReadableRelative(const QString& relative) {
  const bool misread = StartsLikeDrive(relative) || HasDrive(relative) || relative.startsWith(u'#') ||
                       (!relative.isEmpty() && relative[0].unicode() <= u' ');
  return misread ? QStringLiteral("./") + relative : relative;
}

// A relative name with "\" would read back with "/" in its place: such a
// name stays absolute. A folder named with its trailing "/" keeps it, so that
// it reads back as a folder.
QString Relative(QString relative, const QString& path) {
  if (relative.contains(u'\\')) return path;
  if (path.endsWith(u'/') && !relative.endsWith(u'/')) relative += u'/';
  return ReadableRelative(relative);
}
}  // namespace

QString RelativeName(const QString& path, const QString& baseFolder) {
  if (path.isEmpty() || IsInternetAddress(path) || HasDrive(path) || !IsAbsolute(path) ||
      baseFolder.isEmpty())
    return path;
  if (!IsAbsolute(baseFolder)) return Relative(QDir(baseFolder).relativeFilePath(path), path);
  // Both absolute: climb from the base to the shared folders, then descend.
  // Done on the cleaned texts: a QDir per name costs microseconds, and list
  // files hold names by the hundred thousand.
  const QString base = CleanedPath(baseFolder), file = CleanedPath(path);
  // The common case: a name below the base.
  if (base.size() > 1 && file.size() > base.size() + 1 && file[base.size()] == u'/' && file.startsWith(base))
    return Relative(file.mid(base.size() + 1), path);
  const auto baseParts = QStringView(base).split(u'/', Qt::SkipEmptyParts);
  const auto fileParts = QStringView(file).split(u'/', Qt::SkipEmptyParts);
  qsizetype common = 0;
  while (common < baseParts.size() && common < fileParts.size() && baseParts[common] == fileParts[common]) ++common;
  QString result;
  for (qsizetype i = common; i < baseParts.size(); ++i) result += QLatin1String("../");
  for (qsizetype i = common; i < fileParts.size(); ++i) {
    result += fileParts[i];
    result += u'/';
  }
  if (result.isEmpty()) return Relative(QStringLiteral("."), path);
  if (fileParts.size() > common) result.chop(1);  // the root keeps its "/", as Qt writes it
  return Relative(result, path);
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

namespace {

// One mask element: a literal character, "?", "*" or a bracketed set such as
// "[a-c]" or "[!xy]". An unclosed "[" is a literal character.
struct MaskElement {
  qsizetype begin;
  qsizetype end;  // one past the element
};

QList<MaskElement> MaskElements(QStringView mask) {
  QList<MaskElement> elements;
  for (qsizetype i = 0; i < mask.size();) {
    qsizetype end = i + 1;
    if (mask[i] == u'[') {
      const qsizetype close = mask.indexOf(u']', i + 2);
      if (close > 0) end = close + 1;
    }
    elements.append({i, end});
    i = end;
  }
  return elements;
}

bool ElementMatches(QStringView mask, const MaskElement& e, QChar c, Qt::CaseSensitivity cs) {
  const auto fold = [cs](QChar x) { return cs == Qt::CaseSensitive ? x : x.toCaseFolded(); };
  if (e.end - e.begin == 1) return mask[e.begin] == u'?' || fold(mask[e.begin]) == fold(c);
  qsizetype i = e.begin + 1;
  const qsizetype last = e.end - 1;  // the "]"
  const bool negated = mask[i] == u'!' && i + 1 < last;
  if (negated) ++i;
  bool found = false;
  for (; i < last && !found; ++i) {
    if (i + 2 < last && mask[i + 1] == u'-') {
      const QChar low = fold(mask[i]), high = fold(mask[i + 2]), x = fold(c);
      found = low <= x && x <= high;
      i += 2;
    } else {
      found = fold(mask[i]) == fold(c);
    }
  }
  return found != negated;
}

}  // namespace

bool MatchesMask(QStringView name, QStringView mask, Qt::CaseSensitivity cs) {
  // Greedy match that returns to the last "*" only: O(n·m) at worst, never exponential.
  const QList<MaskElement> elements = MaskElements(mask);
  const auto isStar = [&](qsizetype k) {
    return elements[k].end - elements[k].begin == 1 && mask[elements[k].begin] == u'*';
  };
  const qsizetype count = elements.size();
  qsizetype n = 0, m = 0, starMask = -1, starName = 0;
  while (n < name.size()) {
    if (m < count && !isStar(m) && ElementMatches(mask, elements[m], name[n], cs)) {
      ++n;
      ++m;
    } else if (m < count && isStar(m)) {
      starMask = m++;
      starName = n;
    } else if (starMask >= 0) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < count && isStar(m)) ++m;
  return m == count;
}

}  // namespace lorvo
