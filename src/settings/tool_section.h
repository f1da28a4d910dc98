#pragma once
// "Tool": the external tools in menu order. Tools are not catalogue actions,
// so nothing here is looked up by name.
#include <QString>

#include <vector>

#include "settings/owned_section.h"

namespace lorvo {

struct ToolEntry {
  QString Caption;  // "-" makes the entry a menu separator
  QString FileName;
  QString Parameters;
  QString Directory;
  int ShowCmd = 11;
  int Option = 0;
  bool operator==(const ToolEntry&) const = default;
};

struct ToolSettings {
  static std::vector<ToolEntry> DefaultTools();
  std::vector<ToolEntry> Tools = DefaultTools();
  bool operator==(const ToolSettings&) const = default;
};

class ToolSection : public OwnedSection<ToolSettings> {
 public:
  explicit ToolSection(ToolSettings& values, SectionOwner<ToolSettings>* owner = nullptr)
      : OwnedSection("Tool", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
