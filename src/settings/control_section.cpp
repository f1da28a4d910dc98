/*
 * Loads and saves the "Control" section by walking one table of keys in their written order. Each
 * entry pairs a key name with either a pointer to a ControlSettings member or the Bands marker,
 * and std::visit picks the reader or writer by the member's type. A font entry expands to five
 * keys that use its name as a prefix, and the band marker expands to four keys for each of the
 * five band positions. Reading passes each member's current value as the default, so a missing key
 * leaves that member unchanged.
 */
#include "settings/control_section.h"

#include <algorithm>
#include <variant>

namespace lorvo {
namespace {

using S = ControlSettings;
struct Bands {};  // the tool band keys, at their place in the order
using Member = std::variant<bool S::*, int S::*, uint8_t S::*, FontSetting S::*, Bands>;

struct Key {
  const char* name;  // for fonts, the prefix of the five keys
  Member member;
};

// Written order.
const Key kKeys[] = {
    {"StartPosition", &S::StartPosition},
    {"Left", &S::Left},
    {"Top", &S::Top},
    {"Width", &S::Width},
    {"Height", &S::Height},
    {"BorderStyle", &S::BorderStyle},
    {"Control", &S::ControlFont},
    {"Osd", &S::OsdFont},
    {"Title", &S::TitleFont},
    {"SubTitle", &S::SubTitleFont},
    {"Info", &S::InfoFont},
    {"HotFontColor", &S::HotFontColor},
    {"DisableFontColor", &S::DisableFontColor},
    {"SubFontColor", &S::SubFontColor},
    {"ControlColor", &S::ControlColor},
    {"DisplayColor", &S::DisplayColor},
    {"OsdColor", &S::OsdColor},
    {"MainMenuPanelVisible", &S::MainMenuPanelVisible},
    {"StatusBarVisible", &S::StatusBarVisible},
    {"ListPanelWidth", &S::ListPanelWidth},
    {"ListPanelAlign", &S::ListPanelAlign},
    {"ListPanelVisible", &S::ListPanelVisible},
    {"ListButtonPanelVisible", &S::ListButtonPanelVisible},
    {"SubBoxPanelVisible", &S::SubBoxPanelVisible},
    {"TitleBar", &S::TitleBar},
    {"LargeButton", &S::LargeButton},
    {"CoolBarBand", Bands{}},
    {"CoolBarAlign", &S::CoolBarAlign},
    {"CoolBarFixed", &S::CoolBarFixed},
    {"FullDisplay", &S::FullDisplay},
    {"ListPanelHide", &S::ListPanelHide},
    {"CoolBarHide", &S::CoolBarHide},
    {"TimeMode", &S::TimeMode},
    {"TrackBarStyle", &S::TrackBarStyle},
    {"MenuOwnerDraw", &S::MenuOwnerDraw},
    {"ShowTrackInfo", &S::ShowTrackInfo},
};

// Merges the lambdas into one overload set so std::visit can dispatch on whichever alternative
// Member holds.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// For example, prefix "Osd" with part "Size" gives "OsdFontSize".
QString FontKey(const char* prefix, const char* part) {
  return QLatin1String(prefix) + QLatin1String("Font") + QLatin1String(part);
}

// For example, position 2 with part "Width" gives "CoolBarBand2Width".
QString BandKey(int position, const char* part) {
  return QStringLiteral("CoolBarBand") + QString::number(position) + QLatin1String(part);
}

// Each part is read with the font's current value as its default, so only the keys present in the
// file change it.
void ReadFont(const IniFile& ini, const QString& section, const char* prefix, FontSetting& font) {
  font.Name = ini.ReadString(section, FontKey(prefix, "Name"), font.Name);
  font.Size = ini.ReadInteger(section, FontKey(prefix, "Size"), font.Size);
  font.Color = ini.ReadInteger(section, FontKey(prefix, "Color"), font.Color);
  font.Style = ini.ReadInteger(section, FontKey(prefix, "Style"), font.Style);
  font.Charset = ini.ReadInteger(section, FontKey(prefix, "Charset"), font.Charset);
}

void WriteFont(IniFile& ini, const QString& section, const char* prefix, const FontSetting& font) {
  ini.WriteString(section, FontKey(prefix, "Name"), font.Name);
  ini.WriteInteger(section, FontKey(prefix, "Size"), font.Size);
  ini.WriteInteger(section, FontKey(prefix, "Color"), font.Color);
  ini.WriteInteger(section, FontKey(prefix, "Style"), font.Style);
  ini.WriteInteger(section, FontKey(prefix, "Charset"), font.Charset);
}

// Each position names the band to place there; the band moves to it, the
// others keep their order. A name that is no band leaves the position alone.
void ReadBands(const IniFile& ini, const QString& section, std::array<CoolBand, kCoolBandCount>& bands) {
  for (int n = 0; n < kCoolBandCount; ++n) {
    // A missing ID key defaults to n. A file without band keys therefore finds each band already
    // at its own position and moves none.
    const int id = ini.ReadInteger(section, BandKey(n, "ID"), n);
    const auto found = std::find_if(bands.begin(), bands.end(), [id](const CoolBand& b) { return b.ID == id; });
    // An id that matches no band skips this position entirely, including its Break, Visible and
    // Width keys.
    if (found == bands.end()) continue;
    const auto target = bands.begin() + n;
    // With order 0,1,2,3,4 and id 3 at n = 0, the else branch gives 3,0,1,2,4; when found equals
    // target, that rotate changes nothing. A band found before the target, such as one already
    // placed, is pulled forward and the bands between shift back: 3,0,1,2,4 with id 3 at n = 2
    // becomes 0,1,3,2,4.
    if (found < target)
      std::rotate(found, found + 1, target + 1);
    else
      std::rotate(target, found, found + 1);
    // The remaining keys are read after the move, so they apply to the band that now sits at
    // position n.
    CoolBand& band = *target;
    band.Break = ini.ReadBool(section, BandKey(n, "Break"), band.Break);
    band.Visible = ini.ReadBool(section, BandKey(n, "Visible"), band.Visible);
    const int width = ini.ReadInteger(section, BandKey(n, "Width"), band.Width);
    // A stored width of 0 or less keeps the current width.
    if (width > 0) band.Width = width;
  }
}

// Positions are written in array order, so ReadBands rebuilds this same order from the ID keys.
void WriteBands(IniFile& ini, const QString& section, const std::array<CoolBand, kCoolBandCount>& bands) {
  for (int n = 0; n < kCoolBandCount; ++n) {
    ini.WriteInteger(section, BandKey(n, "ID"), bands[n].ID);
    ini.WriteBool(section, BandKey(n, "Break"), bands[n].Break);
    ini.WriteBool(section, BandKey(n, "Visible"), bands[n].Visible);
    ini.WriteInteger(section, BandKey(n, "Width"), bands[n].Width);
  }
}

}  // namespace

void ControlSection::ReadValues(const IniFile& ini) {
  S& v = values_;
  const QString& section = Name();
  for (const Key& k : kKeys) {
    const QString name = QLatin1String(k.name);
    // Bytes are read with ReadByte but written back as plain integers. Fonts get the raw table
    // name as their prefix instead of the built key.
    std::visit(Overloaded{[&](bool S::*m) { v.*m = ini.ReadBool(section, name, v.*m); },
                          [&](int S::*m) { v.*m = ini.ReadInteger(section, name, v.*m); },
                          [&](uint8_t S::*m) { v.*m = ini.ReadByte(section, name, v.*m); },
                          [&](FontSetting S::*m) { ReadFont(ini, section, k.name, v.*m); },
                          [&](Bands) { ReadBands(ini, section, v.Bands); }},
               k.member);
  }
}

void ControlSection::WriteValues(IniFile& ini) const {
  const S& v = values_;
  const QString& section = Name();
  for (const Key& k : kKeys) {
    const QString name = QLatin1String(k.name);
    std::visit(Overloaded{[&](bool S::*m) { ini.WriteBool(section, name, v.*m); },
                          [&](int S::*m) { ini.WriteInteger(section, name, v.*m); },
                          [&](uint8_t S::*m) { ini.WriteInteger(section, name, v.*m); },
                          [&](FontSetting S::*m) { WriteFont(ini, section, k.name, v.*m); },
                          [&](Bands) { WriteBands(ini, section, v.Bands); }},
               k.member);
  }
}

}  // namespace lorvo
