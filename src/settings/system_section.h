#pragma once
// "System": the abnormal-exit marker, the version stamp of the upgrade and,
// in preset files only, the preset's caption and confirmation texts.
#include <QString>

#include "settings/owned_section.h"

namespace lorvo {

struct SystemSettings {
  bool ExitSuccess = true;
  QString Version;
  QString Install;  // local date and time texts; nothing reads them
  QString Update;
  QString Caption;
  QString DialogTitle;
  QString DialogText;
  bool operator==(const SystemSettings&) const = default;
};

class SystemSection : public OwnedSection<SystemSettings> {
 public:
  explicit SystemSection(SystemSettings& values, SectionOwner<SystemSettings>* owner = nullptr)
      : OwnedSection("System", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  // The texts are written only when not empty: most files hold only some of them.
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
