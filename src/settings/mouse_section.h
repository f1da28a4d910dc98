#pragma once
// "Mouse": the gesture bindings in lookup order. The same gesture may occur
// several times (the first enabled action wins). A binding whose action name
// matches nothing stays, without an action.
#include <QString>

#include <vector>

#include "settings/owned_section.h"

namespace lorvo {

class ActionNames;

struct MouseBinding {
  QString Gesture;
  QString Action;  // the catalogue's spelling; empty: none
  bool operator==(const MouseBinding&) const = default;
};

struct MouseSettings {
  static std::vector<MouseBinding> DefaultBindings();
  std::vector<MouseBinding> Bindings = DefaultBindings();
  bool operator==(const MouseSettings&) const = default;
};

class MouseSection : public OwnedSection<MouseSettings> {
 public:
  MouseSection(MouseSettings& values, const ActionNames& names, SectionOwner<MouseSettings>* owner = nullptr)
      : OwnedSection("Mouse", values, owner), names_(names) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  const ActionNames& names_;
};

}  // namespace lorvo
