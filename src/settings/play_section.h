#pragma once
// "Play": the player state at the last closing, restored at start.
#include <cstdint>

#include "settings/owned_section.h"

namespace lorvo {

struct PlaySettings {
  uint8_t State = 0;  // a player state code; only the low 8 bits are read
  bool operator==(const PlaySettings&) const = default;
};

class PlaySection : public OwnedSection<PlaySettings> {
 public:
  explicit PlaySection(PlaySettings& values, SectionOwner<PlaySettings>* owner = nullptr)
      : OwnedSection("Play", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
