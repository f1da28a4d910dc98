/*
 * Supplies the built-in tool list and reads or writes the Tool section as an item count followed
 * by six numbered keys per tool, built by ItemKey.
 */
#include "settings/tool_section.h"

#include "settings/indexed_list.h"

namespace lorvo {

std::vector<ToolEntry> ToolSettings::DefaultTools() {
  // Kept in the stored format, so settings files move between Linux and Windows;
  // the tool launcher maps the program names.
  return {{QStringLiteral("エクスプローラ(&X)"), QStringLiteral("explorer.exe"), QStringLiteral("/e,/select,$FILE"), {}},
          {QStringLiteral("画像保存フォルダ(&I)"), QStringLiteral("$IMGDIR"), {}, {}},
          {QStringLiteral("-"), {}, {}, {}},
          {QStringLiteral("新規プレイヤー(&P)"), QStringLiteral("LorvoPlayer.exe"), QStringLiteral("/multiple"), {}}};
}

// A new list is built and moved in, so a read replaces the whole list, defaults included; a count
// of 0 leaves no tools at all.
void ToolSection::ReadValues(const IniFile& ini) {
  const int count = ReadItemCount(ini, Name());
  std::vector<ToolEntry> tools;
  tools.reserve(count);
  for (int n = 0; n < count; ++n) {
    const QString& s = Name();
    // A missing caption reads as "Tool" plus the index, giving "Tool2" for the third entry;
    // ShowCmd defaults to 11, the same as in ToolEntry.
    tools.push_back({ini.ReadString(s, ItemKey(n, "Caption"), QStringLiteral("Tool%1").arg(n)),
                     ini.ReadString(s, ItemKey(n, "FileName"), QString()),
                     ini.ReadString(s, ItemKey(n, "Parameters"), QString()),
                     ini.ReadString(s, ItemKey(n, "Directory"), QString()),
                     ini.ReadInteger(s, ItemKey(n, "ShowCmd"), 11),
                     ini.ReadInteger(s, ItemKey(n, "Option"), 0)});
  }
  values_.Tools = std::move(tools);
}

void ToolSection::WriteValues(IniFile& ini) const {
  const QString& s = Name();
  // The count goes first, then every field of every tool, empty ones included.
  WriteItemCount(ini, s, static_cast<qsizetype>(values_.Tools.size()));
  for (size_t n = 0; n < values_.Tools.size(); ++n) {
    const ToolEntry& tool = values_.Tools[n];
    const auto i = static_cast<qsizetype>(n);
    ini.WriteString(s, ItemKey(i, "Caption"), tool.Caption);
    ini.WriteString(s, ItemKey(i, "FileName"), tool.FileName);
    ini.WriteString(s, ItemKey(i, "Parameters"), tool.Parameters);
    ini.WriteString(s, ItemKey(i, "Directory"), tool.Directory);
    ini.WriteInteger(s, ItemKey(i, "ShowCmd"), tool.ShowCmd);
    ini.WriteInteger(s, ItemKey(i, "Option"), tool.Option);
  }
}

}  // namespace lorvo
