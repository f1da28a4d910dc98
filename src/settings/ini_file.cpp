/*
 * Holds a settings file as an ordered list of sections, each an ordered list of key/value entries,
 * with case-folded hash indexes that map a name to its position in those vectors. Load decodes the
 * bytes and hands the text to FromText, which parses lines into the store; Save turns the store
 * back into text with ToText and writes it through QSaveFile in the encoding chosen at loading.
 * Every change goes through SetValue, DeleteKey or EraseSection, which keep each index in step
 * with its vector. The typed Read and Write methods wrap the raw values with the static parse and
 * format helpers.
 */
#include "settings/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <limits>

#include "core/quoted_text.h"
#include "core/text_codec.h"

namespace lorvo {
namespace {

// The case-folded copy is the key of both indexes, so "Count" and "COUNT" find the same entry.
QString Folded(QStringView name) { return name.toString().toCaseFolded(); }

// Only blanks and control characters are trimmed: a value may begin with an
// ideographic space, which QString::trimmed() would take away.
QStringView TrimBlanks(QStringView text) {
  // For example "\t a=1 \r" becomes "a=1"; any code unit at or below U+0020 counts as a blank.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ') --end;
  return text.mid(begin, end - begin);
}

// A text value is one item: a value that does not open with a quote is taken
// whole, and what follows the closing quote of one that does is dropped.
constexpr ItemSyntax kValueItems{.blanks = ItemSyntax::Blanks::None, .alsoBlank = {}, .delimiter = {}};

int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int digit = -1;
  if (u >= u'0' && u <= u'9') digit = u - u'0';
  else if (u >= u'a' && u <= u'f') digit = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') digit = u - u'A' + 10;
  // Rejects letters in base 10: 'a' gives 10, which is not below 10, so the result is -1.
  return digit < base ? digit : -1;
}

}  // namespace

// The pointer goes into `entries` and stays valid only until that vector changes.
const IniFile::Entry* IniFile::Section::Find(QStringView key) const {
  const auto it = index.constFind(Folded(key));
  return it == index.cend() ? nullptr : &entries[*it];
}

// Does not check for an existing key; FromText and SetValue look the key up first. The stored
// position is the size before the push, which is the new entry's index.
IniFile::Entry& IniFile::Section::Add(QStringView key, const QString& value) {
  index.insert(Folded(key), entries.size());
  entries.push_back({key.toString(), value});
  return entries.back();
}

// Needed after entries are erased, because every later entry moves down one place.
void IniFile::Section::Reindex() {
  index.clear();
  for (size_t i = 0; i < entries.size(); ++i) index.insert(Folded(entries[i].key), i);
}

// Keys before the first section and lines without "=" are dropped. A repeated section header joins
// the earlier section: "[A]\r\nk=1\r\n[a]\r\nK=2" gives one section "A" holding only k=1.
IniFile IniFile::FromText(QStringView text) {
  IniFile ini;
  Section* current = nullptr;
  // Lines end in CR LF, but a lone CR or LF ends a line as well.
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype stop = start;
    while (stop < text.size() && text[stop] != u'\r' && text[stop] != u'\n') ++stop;
    const QStringView line = TrimBlanks(text.mid(start, stop - start));
    // Skips one terminator only; for CR LF the LF then yields an empty line, which the next check
    // skips.
    start = stop + 1;
    if (line.isEmpty() || line.startsWith(u';')) continue;
    // A header must end with "]" after trimming, so "[A] ;c" is neither a header nor a key line
    // and is dropped.
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const QStringView name = TrimBlanks(line.mid(1, line.size() - 2));
      current = ini.FindSection(name);
      if (!current) current = &ini.AddSection(name);
      continue;
    }
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (!current || eq < 0) continue;
    const QStringView key = TrimBlanks(line.left(eq));
    if (key.isEmpty()) continue;
    // The first occurrence of a key wins, as the stored format expects.
    if (!current->Find(key)) current->Add(key, TrimBlanks(line.mid(eq + 1)).toString());
  }
  return ini;
}

IniFile::LoadResult IniFile::Load(const QString& path) {
  // Clearing first makes every failing return leave an empty store with utf8_ false.
  Clear();
  QFile file(path);
  if (!file.exists()) return LoadResult::Missing;
  if (!file.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return LoadResult::Unreadable;
  const StoredText stored = ReadStoredText(bytes);
  if (!stored.lossless) return LoadResult::Unreadable;
  *this = FromText(stored.text);
  utf8_ = stored.utf8;
  return LoadResult::Loaded;
}

QString IniFile::ToText() const {
  QString text;
  for (const Section& s : sections_) {
    // A section without entries is still written as its header, and each section is followed by an
    // empty line.
    text += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
    for (const Entry& e : s.entries) text += e.key + QLatin1Char('=') + e.value + QLatin1String("\r\n");
    text += QLatin1String("\r\n");
  }
  return text;
}

bool IniFile::Save(const QString& path) const {
  // A file without write permission for its owner is read-only even for a
  // user (root) whom the system would let write it.
  const QFileInfo info(path);
  if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) return false;
  // QSaveFile writes to a temporary file and replaces the target only on commit.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString text = ToText();
  // The utf8_ flag from Load selects UTF-8 with a mark; otherwise EncodeStoredText picks the
  // bytes.
  const QByteArray bytes = utf8_ ? EncodeUtf8WithMark(text) : EncodeStoredText(text);
  // A short write is cancelled, so the old file stays as it was.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void IniFile::Clear() {
  sections_.clear();
  section_index_.clear();
  utf8_ = false;
}

const IniFile::Section* IniFile::FindSection(QStringView name) const {
  const auto it = section_index_.constFind(Folded(name));
  return it == section_index_.cend() ? nullptr : &sections_[*it];
}

IniFile::Section* IniFile::FindSection(QStringView name) {
  // Forwards to the const overload so that both share one lookup.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

IniFile::Section& IniFile::AddSection(QStringView name) {
  section_index_.insert(Folded(name), sections_.size());
  // The push may reallocate `sections_`, moving every Section, so pointers from earlier
  // FindSection calls must not be used afterwards.
  sections_.push_back({name.toString(), {}, {}});
  return sections_.back();
}

void IniFile::ReindexSections() {
  section_index_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) section_index_.insert(Folded(sections_[i].name), i);
}

bool IniFile::HasSection(QStringView section) const { return FindSection(section) != nullptr; }

bool IniFile::HasKey(QStringView section, QStringView key) const { return Value(section, key).has_value(); }

QStringList IniFile::SectionNames() const {
  QStringList names;
  for (const Section& s : sections_) names << s.name;
  return names;
}

QStringList IniFile::KeyNames(QStringView section) const {
  QStringList names;
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries) names << e.key;
  return names;
}

// An empty value ("k=") is returned as an empty string, unlike a missing key, which gives nullopt.
std::optional<QString> IniFile::Value(QStringView section, QStringView key) const {
  if (const Section* s = FindSection(section))
    if (const Entry* e = s->Find(key)) return e->value;
  return std::nullopt;
}

// Replacing keeps the stored key's spelling and position: writing "COUNT" over a stored "Count"
// still writes "Count=".
void IniFile::SetValue(QStringView section, QStringView key, const QString& value) {
  Section* s = FindSection(section);
  if (!s) s = &AddSection(section);
  const auto it = s->index.constFind(Folded(key));
  if (it != s->index.cend()) s->entries[*it].value = value;
  else s->Add(key, value);
}

void IniFile::DeleteKey(QStringView section, QStringView key) {
  Section* s = FindSection(section);
  if (!s || !s->Find(key)) return;
  const QString folded = Folded(key);
  // Erasing shifts the later entries, hence the Reindex that follows.
  std::erase_if(s->entries, [&](const Entry& e) { return Folded(e.key) == folded; });
  s->Reindex();
}

void IniFile::EraseSection(QStringView section) {
  if (!FindSection(section)) return;
  const QString folded = Folded(section);
  std::erase_if(sections_, [&](const Section& s) { return Folded(s.name) == folded; });
  // Removing a section moves the later sections down, so the whole index is rebuilt.
  ReindexSections();
}

// "-0x10" gives -16, "-2147483648" is accepted, and "2147483648" fits the magnitude but fails the
// int range. "0x" alone, "+ 5" and "12a" all give nullopt.
std::optional<int> IniFile::ParseInteger(QStringView text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (text.startsWith(u'-') || text.startsWith(u'+')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  int base = 10;
  if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    text = text.mid(2);
  }
  if (text.isEmpty()) return std::nullopt;
  constexpr quint64 kMaxMagnitude = std::numeric_limits<uint32_t>::max();
  quint64 magnitude = 0;
  for (const QChar c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checking after each digit keeps the quint64 from overflowing: the magnitude is at most
    // 0xFFFFFFFF before the next multiply by 16.
    if (magnitude > kMaxMagnitude) return std::nullopt;
  }
  // Hexadecimal covers the whole 32-bit pattern ("0xFFFFFFFF" is -1).
  if (base == 16 && !negative) return static_cast<int>(static_cast<uint32_t>(magnitude));
  // A negative hex value takes this path too, so "-0xFFFFFFFF" falls below the int range and gives
  // nullopt.
  const qint64 value = negative ? -static_cast<qint64>(magnitude) : static_cast<qint64>(magnitude);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> IniFile::ParseReal(QStringView text) {
  text = TrimBlanks(text);
  // std::from_chars accepts no leading "+", so one is dropped; "+-1" keeps its "+" and fails the
  // parse.
  if (text.startsWith(u'+') && !text.mid(1).startsWith(u'-')) text = text.mid(1);
  // Always "." whatever the locale; a decimal comma, group separators,
  // infinities and NaN give the default.
  const QByteArray latin = text.toLatin1();
  double value = 0;
  const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
  // The whole text must be consumed, so "1.5x" fails. "inf" and "nan" parse but fail the isfinite
  // test.
  if (latin.isEmpty() || error != std::errc{} || end != latin.constData() + latin.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// QList::value(0) gives an empty string when the split yields no item.
QString IniFile::UnquoteText(const QString& text) { return SplitQuotedItems(text, kValueItems).value(0); }

QString IniFile::QuoteText(const QString& text) { return QuoteItem(text); }

// Uses 15 significant digits: 0.1 becomes "0.1" and 1e20 becomes "1e+20".
QString IniFile::RealText(double value) { return QString::number(value, 'g', 15); }

int IniFile::ReadInteger(QStringView section, QStringView key, int fallback) const {
  const auto raw = Value(section, key);
  if (!raw) return fallback;
  return ParseInteger(*raw).value_or(fallback);
}

bool IniFile::ReadBool(QStringView section, QStringView key, bool fallback) const {
  // Any nonzero integer is true, so "2" reads as true; "yes" is malformed and gives the fallback.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

uint8_t IniFile::ReadByte(QStringView section, QStringView key, uint8_t fallback) const {
  // Keeps the low 8 bits, so 300 reads as 44 and -1 as 255.
  return static_cast<uint8_t>(ReadInteger(section, key, fallback) & 0xFF);
}

double IniFile::ReadReal(QStringView section, QStringView key, double fallback) const {
  const auto raw = Value(section, key);
  if (!raw) return fallback;
  return ParseReal(*raw).value_or(fallback);
}

QString IniFile::ReadString(QStringView section, QStringView key, const QString& fallback) const {
  const auto raw = Value(section, key);
  // Only a stored value is unquoted; the fallback is returned as given.
  return raw ? UnquoteText(*raw) : fallback;
}

void IniFile::WriteInteger(QStringView section, QStringView key, int value) {
  SetValue(section, key, QString::number(value));
}

void IniFile::WriteBool(QStringView section, QStringView key, bool value) {
  // ReadBool reads these back as 0 and nonzero.
  SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteReal(QStringView section, QStringView key, double value) {
  SetValue(section, key, RealText(value));
}

void IniFile::WriteString(QStringView section, QStringView key, const QString& value) {
  SetValue(section, key, QuoteText(value));
}

}  // namespace lorvo
