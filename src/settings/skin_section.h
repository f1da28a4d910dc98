#pragma once
// "Skin": the selected skin folder inside the program folder's "Skins".
#include <QString>

#include "settings/owned_section.h"

namespace lorvo {

struct SkinSettings {
  // Empty: no skin. A missing key keeps the current selection.
  QString SkinDirectory;
  bool operator==(const SkinSettings&) const = default;
};

class SkinSection : public OwnedSection<SkinSettings> {
 public:
  explicit SkinSection(SkinSettings& values, SectionOwner<SkinSettings>* owner = nullptr)
      : OwnedSection("Skin", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
