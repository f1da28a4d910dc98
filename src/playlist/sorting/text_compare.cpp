/*
 * Compares names in three ways. Natural order walks digit and non-digit chunks itself; locale and
 * logical order build one collation sort key per name and compare those keys. SortedByName feeds
 * file names to a comparer and stable-sorts their positions, so equal names keep their order.
 */
#include "playlist/sorting/text_compare.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

namespace lorvo {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

char16_t AsciiLower(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

// The end of the chunk that starts at `from`: a run of digits or of non-digits.
qsizetype ChunkEnd(QStringView s, qsizetype from) {
  // from must lie inside s; the chunk's kind comes from its first character.
  const bool digits = IsDigit(s[from]);
  qsizetype i = from + 1;
  while (i < s.size() && IsDigit(s[i]) == digits) ++i;
  return i;
}

int CompareText(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = AsciiLower(a[i]), y = AsciiLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // A prefix sorts first: "ab" comes before "abc".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareDigits(QStringView a, QStringView b) {
  qsizetype za = 0, zb = 0;
  while (za < a.size() && a[za] == u'0') ++za;
  while (zb < b.size() && b[zb] == u'0') ++zb;
  const QStringView ra = a.mid(za), rb = b.mid(zb);
  // The length after leading zeros decides numbers of any size without parsing: "10" comes after
  // "9".
  if (ra.size() != rb.size()) return ra.size() < rb.size() ? -1 : 1;
  if (const int text = CompareText(ra, rb)) return text;
  // "007" sorts before "07": the values are equal, so more zeros come first.
  if (za != zb) return za > zb ? -1 : 1;
  return 0;
}

}  // namespace

int NaturalCompare(QStringView a, QStringView b) {
  qsizetype i = 0, j = 0;
  while (true) {
    if (i >= a.size() && j >= b.size()) return 0;
    // A name that runs out first sorts after: "a" follows "a1".
    if (i >= a.size()) return 1;
    if (j >= b.size()) return -1;
    const qsizetype ei = ChunkEnd(a, i), ej = ChunkEnd(b, j);
    const bool da = IsDigit(a[i]), db = IsDigit(b[j]);
    // A digit chunk beats a text chunk, so "1x" sorts before "x".
    if (da != db) return da ? -1 : 1;
    const QStringView ca = a.sliced(i, ei - i), cb = b.sliced(j, ej - j);
    if (const int c = da ? CompareDigits(ca, cb) : CompareText(ca, cb)) return c;
    i = ei;
    j = ej;
  }
}

QCollator TextComparer::MakeCollator(bool numeric) {
  // The C locale collates by code point and ignores numeric mode.
  QLocale locale = QLocale::system();
  // A C system locale is swapped for US English so that collation and numeric mode take effect.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(numeric);
  return collator;
}

// keys_ is a reference, so the list must outlive the comparer; SortedByName keeps names alive
// throughout.
TextComparer::TextComparer(uint8_t mode, const QStringList& keys) : keys_(keys), natural_(mode == kNaturalCompare) {
  if (natural_) return;
  const QCollator collator = MakeCollator(mode == kLogicalCompare);
  sortKeys_.reserve(keys.size());
  // Any mode other than natural builds collation keys, with numeric mode only for logical.
  for (const QString& key : keys) sortKeys_.push_back(collator.sortKey(key));
}

int TextComparer::Compare(qsizetype a, qsizetype b) const {
  if (natural_) return NaturalCompare(keys_[a], keys_[b]);
  return sortKeys_[a].compare(sortKeys_[b]);
}

QFileInfoList SortedByName(QFileInfoList items, uint8_t mode) {
  QStringList names;
  for (const QFileInfo& item : items) names << item.fileName();
  const TextComparer comparer(mode, names);
  std::vector<qsizetype> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&comparer](qsizetype a, qsizetype b) { return comparer.Compare(a, b) < 0; });
  QFileInfoList sorted;
  sorted.reserve(items.size());
  for (const qsizetype i : order) sorted << items[i];
  return sorted;
}

}  // namespace lorvo
