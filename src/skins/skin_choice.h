#pragma once
// The chosen skin: loading its pictures in the passes switched on, the
// version check, and the skin menu's two kinds of items. The window gives
// the ports: what to refresh, the message boxes and how a style's settings
// are applied.
#include <QString>
#include <functional>

#include "skins/skin_pictures.h"

namespace lorvo {

class IniFile;
class SettingsUpgrade;
struct SkinSettings;

// While the window is created only the state pictures load, at its first
// paint only the action pictures, from then on both.
enum class SkinPasses { StatePictures, ActionPictures, Both };

struct SkinPorts {
  std::function<void()> ActionPicturesChanged;  // the bars take the lists again
  std::function<void()> StatePicturesChanged;   // the state picture is drawn again
  std::function<void(const QString& text)> Inform;  // an information box with OK
  std::function<bool(const QString& text)> Ask;     // a question with Yes and No; true for Yes
  // Runs the section readers on the style's settings, with messages off and
  // screen updates locked.
  std::function<void(const IniFile& settings)> ApplyStyle;
  std::function<void()> Changed;  // "変更しました"
};

struct SkinPlaces {
  QString DataFolder;
  QString ProgramFolder;
  QString CurrentVersion;
};

class SkinChoice {
 public:
  SkinChoice(SkinSettings& settings, SkinPlaces places, const SettingsUpgrade& upgrade, PictureLists builtIn,
             SkinPorts ports);

  // The folder of the current choice; empty when it exists nowhere.
  QString SkinFolder() const;
  const SkinPictureLists& Pictures() const { return pictures_; }

  // The stored choice's state pictures while the window is created (nothing
  // is read without a choice), then its action pictures at the first paint.
  void LoadAtCreation();
  void LoadAtFirstPaint();

  // Loads when `force` is set or the name differs from the current one.
  void SetSkin(const QString& name, bool force);
  void LoadSkin();

  // A skin item: its style file (asked, then applied), then the skin, forced.
  void ChooseSkin(const QString& folderName);
  // "デフォルト(&D)".
  void ChooseDefault();

 private:
  // True when the skin's action pictures were loaded.
  bool Apply(const SkinStrips& skin);

  SkinSettings& settings_;
  SkinPlaces places_;
  const SettingsUpgrade& upgrade_;
  SkinPictureLists pictures_;
  SkinPorts ports_;
  SkinPasses passes_ = SkinPasses::Both;
};

}  // namespace lorvo
