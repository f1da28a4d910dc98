/*
 * Holds the button, mouse, tray icon, tool and skin settings together with the sections that read
 * and write them, each section built over its own member. Reading happens in three calls at
 * different points of start-up, while AddTo registers all five sections for writing.
 */
#include "app/stored_bindings.h"

#include "settings/settings_store.h"

namespace lorvo {

StoredBindings::StoredBindings(const ActionNames& names)
    : buttonSection_(buttons_, names),
      mouseSection_(mouse_, names),
      notifyIconSection_(notifyIcon_, names),
      toolSection_(tools_),
      skinSection_(skin_) {}

void StoredBindings::AddTo(SettingsStore& store) {
  store.AddSection(SaveItem::Button, buttonSection_);
  store.AddSection(SaveItem::Skin, skinSection_);
  store.AddSection(SaveItem::Mouse, mouseSection_);
  store.AddSection(SaveItem::NotifyIcon, notifyIconSection_);
  store.AddSection(SaveItem::Tool, toolSection_);
}

// Only the skin is read this early; the remaining sections wait for the first paint.
void StoredBindings::ReadAtCreation(const IniFile& ini) { skinSection_.Read(ini); }

void StoredBindings::ReadButtons(const IniFile& ini) { buttonSection_.Read(ini); }

void StoredBindings::ReadLateBindings(const IniFile& ini) {
  mouseSection_.Read(ini);
  notifyIconSection_.Read(ini);
  toolSection_.Read(ini);
}

}  // namespace lorvo
