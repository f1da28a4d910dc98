/*
 * Supplies the default tray icon actions and reads and writes one Item<n> key per event in the
 * "NotifyIcon" section. Reading passes each value through the catalogue's Canonical; writing emits
 * every slot, empty ones included.
 */
#include "settings/notify_icon_section.h"

#include "settings/action_names.h"
#include "settings/indexed_list.h"

namespace lorvo {

std::array<QString, NotifyIconSettings::kEventCount> NotifyIconSettings::DefaultItems() {
  // Left, right, middle, X1, X2 click; the same double-clicked; wheel up, down.
  return {QStringLiteral("PlayOrPauseAction"),
          QStringLiteral("NotifyIconMenuAction"),
          QStringLiteral("NextAction"),
          QStringLiteral("PreviousHistoryAction"),
          QStringLiteral("NextHistoryAction"),
          QStringLiteral("RestoreAction"),
          QString(),
          QString(),
          QString(),
          QString(),
          QStringLiteral("BackwardAction"),
          QStringLiteral("ForwardAction")};
}

void NotifyIconSection::ReadValues(const IniFile& ini) {
  for (int i = 0; i < NotifyIconSettings::kEventCount; ++i)
    values_.Items[i] = names_.Canonical(ini.ReadString(Name(), ItemKey(i), QString()));
}

void NotifyIconSection::WriteValues(IniFile& ini) const {
  for (int i = 0; i < NotifyIconSettings::kEventCount; ++i) ini.WriteString(Name(), ItemKey(i), values_.Items[i]);
}

}  // namespace lorvo
