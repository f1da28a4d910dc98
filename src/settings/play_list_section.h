#pragma once
// "PlayList": what the last play list was opened from (`ListFileName`).
// With RelativePath on it is stored relative to the program folder, so a
// portable copy keeps working when its folder moves; a relative value is
// always read against the program folder.
#include <QString>

#include "settings/owned_section.h"

namespace lorvo {

struct GeneralSettings;

struct PlayListSectionSettings {
  QString FileName;  // absolute, or empty
  bool operator==(const PlayListSectionSettings&) const = default;
};

class PlayListSection : public OwnedSection<PlayListSectionSettings> {
 public:
  // `programFolder` ends with "/"; `general` gives RelativePath at writing.
  PlayListSection(PlayListSectionSettings& values, QString programFolder, const GeneralSettings& general,
                  SectionOwner<PlayListSectionSettings>* owner = nullptr)
      : OwnedSection("PlayList", values, owner), programFolder_(std::move(programFolder)), general_(general) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  QString programFolder_;
  const GeneralSettings& general_;
};

}  // namespace lorvo
