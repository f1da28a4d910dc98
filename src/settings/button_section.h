#pragma once
// "Button": the button bar's entries from left to right, each an action name
// or a separator. A stored name that matches no action becomes a separator.
#include <QStringList>

#include "settings/owned_section.h"

namespace lorvo {

class ActionNames;

struct ButtonSettings {
  // The built-in row.
  static QStringList DefaultItems();
  // Action names in the catalogue's spelling; an empty name is a separator.
  QStringList Items = DefaultItems();
  bool operator==(const ButtonSettings&) const = default;
};

class ButtonSection : public OwnedSection<ButtonSettings> {
 public:
  ButtonSection(ButtonSettings& values, const ActionNames& names, SectionOwner<ButtonSettings>* owner = nullptr)
      : OwnedSection("Button", values, owner), names_(names) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  const ActionNames& names_;
};

}  // namespace lorvo
