#pragma once
// The settings file format: sections and keys compared ignoring case, kept in
// the order they were first written, unknown ones kept untouched, CR LF lines,
// code page 932 (UTF-8 with a byte-order mark when code page 932 cannot hold
// the text, or when the file was UTF-8 already). QSettings is not used: it
// changes case, order and encoding.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lorvo {

class IniFile {
 public:
  enum class LoadResult { Loaded, Missing, Unreadable };

  static IniFile FromText(QStringView text);
  // Reads the whole file into memory; a missing file leaves the store empty.
  // A file with bytes that are neither UTF-8 nor code page 932 is unreadable:
  // reading on would lose them at the next save.
  LoadResult Load(const QString& path);
  QString ToText() const;
  // Writes the whole store atomically: the old file or the new one, never half.
  // A file the user made read-only is left alone, as the stored format expects.
  bool Save(const QString& path) const;

  bool HasSection(QStringView section) const;
  bool HasKey(QStringView section, QStringView key) const;
  QStringList SectionNames() const;
  QStringList KeyNames(QStringView section) const;

  // Raw values as stored (blanks around them already removed when read).
  std::optional<QString> Value(QStringView section, QStringView key) const;
  void SetValue(QStringView section, QStringView key, const QString& value);
  void DeleteKey(QStringView section, QStringView key);
  // An erased section written again moves to the end of the file.
  void EraseSection(QStringView section);
  void Clear();

  // Typed values: each gives `fallback` when the key is missing or malformed.
  int ReadInteger(QStringView section, QStringView key, int fallback) const;
  bool ReadBool(QStringView section, QStringView key, bool fallback) const;
  uint8_t ReadByte(QStringView section, QStringView key, uint8_t fallback) const;
  double ReadReal(QStringView section, QStringView key, double fallback) const;
  QString ReadString(QStringView section, QStringView key, const QString& fallback) const;

  void WriteInteger(QStringView section, QStringView key, int value);
  void WriteBool(QStringView section, QStringView key, bool value);
  void WriteReal(QStringView section, QStringView key, double value);
  // Texts are quoted so that leading and trailing blanks survive.
  void WriteString(QStringView section, QStringView key, const QString& value);

  // The value encodings on their own, for sections that parse their own lines.
  static std::optional<int> ParseInteger(QStringView text);
  static std::optional<double> ParseReal(QStringView text);
  static QString UnquoteText(const QString& text);
  static QString QuoteText(const QString& text);
  static QString RealText(double value);

 private:
  struct Entry {
    QString key;
    QString value;
  };
  // Names are looked up through case-folded indexes so that large files stay
  // linear to load.
  struct Section {
    QString name;
    std::vector<Entry> entries;
    QHash<QString, size_t> index;
    const Entry* Find(QStringView key) const;
    Entry& Add(QStringView key, const QString& value);
    void Reindex();
  };
  const Section* FindSection(QStringView name) const;
  Section* FindSection(QStringView name);
  Section& AddSection(QStringView name);
  void ReindexSections();
  std::vector<Section> sections_;
  QHash<QString, size_t> section_index_;
  // A file read as UTF-8 (a user's editor wrote it) is written back as UTF-8.
  bool utf8_ = false;
};

}  // namespace lorvo
