#pragma once
// The keys of the indexed lists ("Count", "Item<n><Field>") shared by the
// button, mouse, hot key and tool sections.
#include <QString>

namespace lorvo {

class IniFile;

// A damaged file cannot make the program build millions of entries: counts
// above this are read as this many. Negative counts are read as 0.
inline constexpr int kMaxListCount = 65536;

int ReadItemCount(const IniFile& ini, const QString& section);
void WriteItemCount(IniFile& ini, const QString& section, qsizetype count);
// "Item" + n + field, for example "Item3Action"; field may be empty ("Item3").
QString ItemKey(qsizetype n, const char* field = "");

}  // namespace lorvo
