#pragma once
// "History": the current entry of the play history ("History.his" holds the
// entries themselves).
#include "settings/owned_section.h"

namespace lorvo {

struct HistorySettings {
  int HistoryIndex = 0;
  bool operator==(const HistorySettings&) const = default;
};

class HistorySection : public OwnedSection<HistorySettings> {
 public:
  explicit HistorySection(HistorySettings& values, SectionOwner<HistorySettings>* owner = nullptr)
      : OwnedSection("History", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
