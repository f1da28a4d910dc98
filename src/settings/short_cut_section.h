#pragma once
// "ShortCut": one key per action that has a shortcut, named by the action,
// in catalogue order. A present section replaces every shortcut: an action
// whose name is missing gets none, a key naming no action is dropped.
#include <cstdint>
#include <vector>

#include "settings/owned_section.h"

namespace lorvo {

class ActionNames;

struct ShortCutSettings {
  // One shortcut code per action, in catalogue order; 0 none. The owner (the
  // catalogue, which holds the built-in shortcuts) fills it before writing.
  std::vector<uint16_t> Codes;
  bool operator==(const ShortCutSettings&) const = default;
};

class ShortCutSection : public OwnedSection<ShortCutSettings> {
 public:
  ShortCutSection(ShortCutSettings& values, const ActionNames& names, SectionOwner<ShortCutSettings>* owner = nullptr)
      : OwnedSection("ShortCut", values, owner), names_(names) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  const ActionNames& names_;
};

}  // namespace lorvo
