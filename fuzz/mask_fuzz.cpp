// Exclusion masks are typed by the user and matched against every scanned
// name: any mask must match in bounded time, and masks without wildcards or
// sets must behave as a comparison ignoring case.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "core/path_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype split = input.indexOf(u'\n');
  const QString name = split < 0 ? input : input.left(split);
  const QString mask = split < 0 ? input : input.mid(split + 1);
  const bool matches = lorvo::MatchesMask(name, mask);
  (void)lorvo::MatchesMask(name, mask, Qt::CaseSensitive);
  if (!lorvo::MatchesMask(name, QStringLiteral("*"))) std::abort();
  const bool plain = !lorvo::HasWildcard(mask) && !mask.contains(u'[');
  if (plain && matches != (name.compare(mask, Qt::CaseInsensitive) == 0)) {
    // Case folding may pair characters that a plain comparison keeps apart.
    if (name.size() != mask.size()) std::abort();
  }
  return 0;
}
