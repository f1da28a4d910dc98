#pragma once
// "Control": the look and layout of the main window (placement, fonts,
// colours, bars, panels and tool bands), written at every exit.
#include <QString>

#include <array>
#include <cstdint>

#include "settings/owned_section.h"

namespace lorvo {

// Colours are stored as 0x00BBGGRR, or 0x80000000 plus a system colour index.
inline constexpr int32_t SystemColor(int index) { return static_cast<int32_t>(0x80000000u | unsigned(index)); }
inline constexpr int32_t kColorWindow = SystemColor(5);
inline constexpr int32_t kColorWindowText = SystemColor(8);
inline constexpr int32_t kColorHighlight = SystemColor(13);
inline constexpr int32_t kColorGrayText = SystemColor(17);
inline constexpr int32_t kColorBlack = 0x000000;
inline constexpr int32_t kColorWhite = 0xFFFFFF;

// Style bits of a stored font.
enum FontStyleBit : int { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };
// The character set a Japanese system gives its fonts.
inline constexpr int kShiftJisCharset = 128;

struct FontSetting {
  QString Name;  // empty: the system font
  int Size = 9;  // points
  int32_t Color = kColorWhite;
  int Style = 0;
  int Charset = kShiftJisCharset;
  bool operator==(const FontSetting&) const = default;
};

// One tool band position: the identity of the band placed there (0 menu
// bar, 1 button bar, 2 volume panel, 3 time panel, 4 address panel).
struct CoolBand {
  int ID = 0;
  bool Break = true;
  bool Visible = true;
  int Width = 0;  // 0 or less: the band's automatic width
  bool operator==(const CoolBand&) const = default;
};
inline constexpr int kCoolBandCount = 5;
inline constexpr int kMenuBandId = 0;
inline constexpr int kButtonBandId = 1;
inline constexpr int kVolumeBandId = 2;
inline constexpr int kTimeBandId = 3;
inline constexpr int kAddressBandId = 4;

struct ControlSettings {
  uint8_t StartPosition = 1;  // 0 left to the system, 1 last place, 2 last size centred
  // The normal-state rectangle; the window gives its own when collected.
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int BorderStyle = 0;
  FontSetting ControlFont{QString(), 9, kColorWindowText, 0, kShiftJisCharset};
  FontSetting OsdFont{QString(), 12, kColorWhite, 0, kShiftJisCharset};
  FontSetting TitleFont{QString(), 14, kColorWhite, kFontBold, kShiftJisCharset};
  FontSetting SubTitleFont{QString(), 9, kColorWhite, 0, kShiftJisCharset};
  FontSetting InfoFont{QString(), 9, kColorWhite, 0, kShiftJisCharset};
  int32_t HotFontColor = kColorHighlight;
  int32_t DisableFontColor = kColorGrayText;
  int32_t SubFontColor = kColorGrayText;
  int32_t ControlColor = kColorWindow;
  int32_t DisplayColor = kColorBlack;
  int32_t OsdColor = kColorBlack;
  bool MainMenuPanelVisible = false;
  bool StatusBarVisible = true;
  int ListPanelWidth = 300;
  uint8_t ListPanelAlign = 3;  // 3 left, 4 right
  bool ListPanelVisible = false;
  bool ListButtonPanelVisible = true;
  bool SubBoxPanelVisible = true;
  bool TitleBar = true;
  bool LargeButton = false;
  std::array<CoolBand, kCoolBandCount> Bands{
      CoolBand{0, true, true, 0}, CoolBand{1, true, true, 0}, CoolBand{2, true, true, 0},
      CoolBand{3, false, true, 0}, CoolBand{4, true, true, 0}};
  uint8_t CoolBarAlign = 1;  // 1 top, 2 bottom
  bool CoolBarFixed = false;
  bool FullDisplay = false;
  bool ListPanelHide = false;
  bool CoolBarHide = false;
  uint8_t TimeMode = 2;
  uint8_t TrackBarStyle = 0;
  bool MenuOwnerDraw = true;
  bool ShowTrackInfo = true;
  bool operator==(const ControlSettings&) const = default;
};

inline constexpr uint8_t kAlignLeft = 3;
inline constexpr uint8_t kAlignRight = 4;
inline constexpr uint8_t kAlignTop = 1;
inline constexpr uint8_t kAlignBottom = 2;

class ControlSection : public OwnedSection<ControlSettings> {
 public:
  explicit ControlSection(ControlSettings& values, SectionOwner<ControlSettings>* owner = nullptr)
      : OwnedSection("Control", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
