/*
 * Loads and saves the hot key slots as a counted list of HotKey and Action key pairs.
 */
#include "settings/hot_key_section.h"

#include "settings/action_names.h"
#include "settings/indexed_list.h"

namespace lorvo {

void HotKeySection::ReadValues(const IniFile& ini) {
  const int count = ReadItemCount(ini, Name());
  std::vector<HotKeySlot> entries;
  entries.reserve(count);
  // Codes are 16 bits; higher bits of a damaged value fall away.
  for (int n = 0; n < count; ++n)
    entries.push_back({static_cast<uint16_t>(ini.ReadInteger(Name(), ItemKey(n, "HotKey"), 0)),
                     names_.Canonical(ini.ReadString(Name(), ItemKey(n, "Action"), QString()))});
  // The list read here replaces all slots, so any slot beyond the stored count is dropped.
  values_.Slots = std::move(entries);
}

void HotKeySection::WriteValues(IniFile& ini) const {
  // The count includes slots with no action, but their keys are skipped below. Reading such a slot
  // back gives code 0 and passes an empty action name to Canonical.
  WriteItemCount(ini, Name(), static_cast<qsizetype>(values_.Slots.size()));
  for (size_t n = 0; n < values_.Slots.size(); ++n) {
    const HotKeySlot& slot = values_.Slots[n];
    if (slot.Action.isEmpty()) continue;
    const auto i = static_cast<qsizetype>(n);
    ini.WriteInteger(Name(), ItemKey(i, "HotKey"), slot.HotKey);
    ini.WriteString(Name(), ItemKey(i, "Action"), slot.Action);
  }
}

}  // namespace lorvo
