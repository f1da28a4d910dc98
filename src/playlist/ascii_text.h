#pragma once
// Texts equal when only ASCII letters differ in case, as search strings and
// the history dialog's file names are compared.
#include <QString>
#include <QStringView>

namespace lorvo {

// The key under which texts equal ignoring ASCII case meet.
inline QString AsciiLower(QStringView text) {
  QString lower = text.toString();
  for (QChar& c : lower)
    if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return lower;
}

inline bool SameTextIgnoringAsciiCase(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](QChar c) {
    return c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
  };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace lorvo
