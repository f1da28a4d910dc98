#pragma once
// "Window": the window state of the last run, kept only while RestoreWindow
// is on.
#include "settings/owned_section.h"

namespace lorvo {

struct WindowSettings {
  int WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
  bool FullScreen = false;
  bool operator==(const WindowSettings&) const = default;
};

class WindowSection : public OwnedSection<WindowSettings> {
 public:
  explicit WindowSection(WindowSettings& values, SectionOwner<WindowSettings>* owner = nullptr)
      : OwnedSection("Window", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
