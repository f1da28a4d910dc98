#pragma once
// The bindings and choices whose features are not built yet: the button bar,
// the mouse gestures, the tray icon events, the external tools and the skin.
// Until those features take them over, what was read (or the built-in values
// when a section is missing) is kept here and written back unchanged.
#include "settings/button_section.h"
#include "settings/mouse_section.h"
#include "settings/notify_icon_section.h"
#include "settings/skin_section.h"
#include "settings/tool_section.h"

namespace lorvo {

class ActionNames;
class IniFile;
class SettingsStore;

class StoredBindings {
 public:
  explicit StoredBindings(const ActionNames& names);
  StoredBindings(const StoredBindings&) = delete;
  StoredBindings& operator=(const StoredBindings&) = delete;

  // Every section is written at exit in the store's order.
  void AddTo(SettingsStore& store);
  // At creation, with the window's other choices.
  void ReadAtCreation(const IniFile& ini);
  // At the first paint, before the history.
  void ReadButtons(const IniFile& ini);
  // At the end of the first paint, once the last run is restored.
  void ReadLateBindings(const IniFile& ini);

  const ButtonSettings& Buttons() const { return buttons_; }
  const MouseSettings& Mouse() const { return mouse_; }
  const NotifyIconSettings& NotifyIcon() const { return notifyIcon_; }
  const ToolSettings& Tools() const { return tools_; }
  // The tool actions edit the list.
  ToolSettings& Tools() { return tools_; }
  const SkinSettings& Skin() const { return skin_; }
  // The skin choice changes the stored folder.
  SkinSettings& Skin() { return skin_; }

 private:
  ButtonSettings buttons_;
  MouseSettings mouse_;
  NotifyIconSettings notifyIcon_;
  ToolSettings tools_;
  SkinSettings skin_;
  ButtonSection buttonSection_;
  MouseSection mouseSection_;
  NotifyIconSection notifyIconSection_;
  ToolSection toolSection_;
  SkinSection skinSection_;
};

}  // namespace lorvo
