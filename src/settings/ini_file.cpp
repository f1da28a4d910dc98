#include "settings/ini_file.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <limits>

#include "core/text_codec.h"

namespace lorvo {
namespace {
bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

IniFile IniFile::FromText(QStringView text) {
  IniFile ini;
  Section* current = nullptr;
  for (QStringView line : text.tokenize(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const QStringView name = line.mid(1, line.size() - 2).trimmed();
      current = ini.FindSection(name);
      if (!current) {
        ini.sections_.push_back({name.toString(), {}});
        current = &ini.sections_.back();
      }
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (!current || eq < 0) continue;
    const QStringView key = line.left(eq).trimmed();
    if (key.isEmpty()) continue;
    // The first occurrence of a key wins, as the original reader did.
    const bool known = std::any_of(current->entries.begin(), current->entries.end(),
                                   [&](const Entry& e) { return SameName(e.key, key); });
    if (!known) current->entries.push_back({key.toString(), line.mid(eq + 1).trimmed().toString()});
  }
  return ini;
}

IniFile::LoadResult IniFile::Load(const QString& path) {
  sections_.clear();
  QFile file(path);
  if (!file.exists()) return LoadResult::Missing;
  if (!file.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return LoadResult::Unreadable;
  *this = FromText(DecodeStoredText(bytes));
  return LoadResult::Loaded;
}

QString IniFile::ToText() const {
  QString text;
  for (const Section& s : sections_) {
    text += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
    for (const Entry& e : s.entries) text += e.key + QLatin1Char('=') + e.value + QLatin1String("\r\n");
    text += QLatin1String("\r\n");
  }
  return text;
}

bool IniFile::Save(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = EncodeStoredText(ToText());
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

const IniFile::Section* IniFile::FindSection(QStringView name) const {
  for (const Section& s : sections_)
    if (SameName(s.name, name)) return &s;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(QStringView name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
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

std::optional<QString> IniFile::Value(QStringView section, QStringView key) const {
  if (const Section* s = FindSection(section))
    for (const Entry& e : s->entries)
      if (SameName(e.key, key)) return e.value;
  return std::nullopt;
}

void IniFile::SetValue(QStringView section, QStringView key, const QString& value) {
  Section* s = FindSection(section);
  if (!s) {
    sections_.push_back({section.toString(), {}});
    s = &sections_.back();
  }
  for (Entry& e : s->entries) {
    if (SameName(e.key, key)) {
      e.value = value;
      return;
    }
  }
  s->entries.push_back({key.toString(), value});
}

void IniFile::DeleteKey(QStringView section, QStringView key) {
  if (Section* s = FindSection(section))
    std::erase_if(s->entries, [&](const Entry& e) { return SameName(e.key, key); });
}

void IniFile::EraseSection(QStringView section) {
  std::erase_if(sections_, [&](const Section& s) { return SameName(s.name, section); });
}

std::optional<int> IniFile::ParseInteger(QStringView text) {
  text = text.trimmed();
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
  bool ok = false;
  const qulonglong magnitude = text.toULongLong(&ok, base);
  if (!ok) return std::nullopt;
  // Hexadecimal covers the whole 32-bit pattern ("0xFFFFFFFF" is -1).
  const qint64 value = negative ? -static_cast<qint64>(magnitude) : static_cast<qint64>(magnitude);
  if (base == 16 && !negative && magnitude <= std::numeric_limits<uint32_t>::max())
    return static_cast<int>(static_cast<uint32_t>(magnitude));
  if (magnitude > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> IniFile::ParseReal(QStringView text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok) return std::nullopt;
  return value;
}

QString IniFile::UnquoteText(const QString& text) {
  if (!text.startsWith(u'"')) return text;
  QString out;
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (text[i] == u'"') {
      if (i + 1 < text.size() && text[i + 1] == u'"') {
        out += u'"';
        ++i;
        continue;
      }
      break;
    }
    out += text[i];
  }
  return out;
}

QString IniFile::QuoteText(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return u'"' + quoted + u'"';
}

QString IniFile::RealText(double value) { return QString::number(value, 'g', 15); }

int IniFile::ReadInteger(QStringView section, QStringView key, int fallback) const {
  const auto raw = Value(section, key);
  if (!raw) return fallback;
  return ParseInteger(*raw).value_or(fallback);
}

bool IniFile::ReadBool(QStringView section, QStringView key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

uint8_t IniFile::ReadByte(QStringView section, QStringView key, uint8_t fallback) const {
  return static_cast<uint8_t>(ReadInteger(section, key, fallback) & 0xFF);
}

double IniFile::ReadReal(QStringView section, QStringView key, double fallback) const {
  const auto raw = Value(section, key);
  if (!raw) return fallback;
  return ParseReal(*raw).value_or(fallback);
}

QString IniFile::ReadString(QStringView section, QStringView key, const QString& fallback) const {
  const auto raw = Value(section, key);
  return raw ? UnquoteText(*raw) : fallback;
}

void IniFile::WriteInteger(QStringView section, QStringView key, int value) {
  SetValue(section, key, QString::number(value));
}

void IniFile::WriteBool(QStringView section, QStringView key, bool value) {
  SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteReal(QStringView section, QStringView key, double value) {
  SetValue(section, key, RealText(value));
}

void IniFile::WriteString(QStringView section, QStringView key, const QString& value) {
  SetValue(section, key, QuoteText(value));
}

}  // namespace lorvo
