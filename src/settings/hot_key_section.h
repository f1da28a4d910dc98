#pragma once
// "HotKey": the global hot key slots. A slot's position is its registration
// number, so slots without an action keep their place: they count in "Count"
// but their keys are not written.
#include <QString>

#include <cstdint>
#include <vector>

#include "settings/owned_section.h"

namespace lorvo {

class ActionNames;

struct HotKeySlot {
  uint16_t HotKey = 0;  // shortcut code
  QString Action;       // the catalogue's spelling; empty: none
  bool operator==(const HotKeySlot&) const = default;
};

struct HotKeySettings {
  std::vector<HotKeySlot> Slots;
  bool operator==(const HotKeySettings&) const = default;
};

class HotKeySection : public OwnedSection<HotKeySettings> {
 public:
  HotKeySection(HotKeySettings& values, const ActionNames& names, SectionOwner<HotKeySettings>* owner = nullptr)
      : OwnedSection("HotKey", values, owner), names_(names) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  const ActionNames& names_;
};

}  // namespace lorvo
