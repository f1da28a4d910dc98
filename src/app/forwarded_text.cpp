#include "app/forwarded_text.h"

namespace lorvo {
namespace {
bool IsBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }
}  // namespace

QStringList SplitForwardedText(QStringView text) {
  QStringList tokens;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (true) {
    while (i < n && IsBlank(text[i])) ++i;
    if (i >= n) break;
    QString token;
    if (text[i] == u'"') {
      for (++i; i < n; ++i) {
        if (text[i] != u'"') {
          token += text[i];
        } else if (i + 1 < n && text[i + 1] == u'"') {
          token += u'"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      const qsizetype start = i;
      while (i < n && !IsBlank(text[i])) ++i;
      token = text.mid(start, i - start).toString();
    }
    tokens << token;
  }
  return tokens;
}

QString JoinForwardedText(const QStringList& tokens) {
  QStringList parts;
  for (const QString& token : tokens) {
    const bool plain = !token.isEmpty() && !token.contains(u'"') &&
                       std::none_of(token.begin(), token.end(), IsBlank);
    if (plain) {
      parts << token;
    } else {
      QString quoted = token;
      quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
      parts << QLatin1Char('"') + quoted + QLatin1Char('"');
    }
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace lorvo
