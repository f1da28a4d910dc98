#pragma once
// "NotifyIcon": the action of each of the twelve tray icon events (clicks,
// double clicks and wheel turns); exactly twelve keys are written.
#include <QString>

#include <array>

#include "settings/owned_section.h"

namespace lorvo {

class ActionNames;

struct NotifyIconSettings {
  static constexpr int kEventCount = 12;
  static std::array<QString, kEventCount> DefaultItems();
  // The catalogue's spelling; empty: none.
  std::array<QString, kEventCount> Items = DefaultItems();
  bool operator==(const NotifyIconSettings&) const = default;
};

class NotifyIconSection : public OwnedSection<NotifyIconSettings> {
 public:
  NotifyIconSection(NotifyIconSettings& values, const ActionNames& names,
                    SectionOwner<NotifyIconSettings>* owner = nullptr)
      : OwnedSection("NotifyIcon", values, owner), names_(names) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
  const ActionNames& names_;
};

}  // namespace lorvo
