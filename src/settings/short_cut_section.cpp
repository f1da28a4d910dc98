/*
 * Reads and writes one shortcut code per catalogue action, each keyed by the action's name in the
 * ShortCut section.
 */
#include "settings/short_cut_section.h"

#include <algorithm>

#include "settings/action_names.h"

namespace lorvo {

void ShortCutSection::ReadValues(const IniFile& ini) {
  const int count = names_.Count();
  // The vector is sized to the catalogue count and zeroed, so an action without a key gets 0, and
  // keys naming no action are never read.
  values_.Codes.assign(count, 0);
  // Codes are 16 bits; higher bits of a damaged value fall away.
  for (int action = 0; action < count; ++action)
    values_.Codes[action] = static_cast<uint16_t>(ini.ReadInteger(Name(), names_.NameOf(action), 0));
}

void ShortCutSection::WriteValues(IniFile& ini) const {
  // The shorter of catalogue and vector bounds the loop; a code of 0 gets no key, so an action
  // without a shortcut is absent from the file.
  const int count = std::min(names_.Count(), static_cast<int>(values_.Codes.size()));
  for (int action = 0; action < count; ++action)
    if (values_.Codes[action] != 0) ini.WriteInteger(Name(), names_.NameOf(action), values_.Codes[action]);
}

}  // namespace lorvo
