#pragma once
// The common frame of the sections that read into a values struct: a missing
// section changes nothing; otherwise the owner's current values are collected
// (keys that are missing keep them), the keys are read and the owner applies
// the result. Writing collects, erases the section and writes every key.
#include <QString>

#include "settings/ini_file.h"
#include "settings/section_owner.h"
#include "settings/settings_section.h"

namespace lorvo {

template <class Values>
class OwnedSection : public SettingsSection {
 public:
  bool Read(const IniFile& ini) final {
    if (!ini.HasSection(name_)) return false;
    if (owner_) owner_->Collect(values_);
    ReadValues(ini);
    if (owner_) owner_->Apply(values_);
    return true;
  }

  void Write(IniFile& ini) final {
    if (owner_) owner_->Collect(values_);
    ini.EraseSection(name_);
    WriteValues(ini);
  }

 protected:
  OwnedSection(const char* name, Values& values, SectionOwner<Values>* owner)
      : values_(values), name_(QLatin1String(name)), owner_(owner) {}

  // Called only when the section exists.
  virtual void ReadValues(const IniFile& ini) = 0;
  // Called on an erased section.
  virtual void WriteValues(IniFile& ini) const = 0;

  const QString& Name() const { return name_; }

  Values& values_;

 private:
  QString name_;
  SectionOwner<Values>* owner_;
};

}  // namespace lorvo
