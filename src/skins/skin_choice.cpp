/*
 * Chooses the skin and loads its pictures into the picture lists in passes: creation loads state
 * pictures only, the first paint loads action pictures, and later changes load both. LoadSkin
 * reads the skin's strips, applies them through Apply and checks the skin's version only when
 * action pictures were loaded; a refused skin falls back to the default choice. ChooseSkin applies
 * a skin folder's style file after the user's answers, then switches to the skin. Messages,
 * questions and change notices all leave through the ports.
 */
#include "skins/skin_choice.h"

#include <QDir>
#include <utility>

#include "core/message_table.h"
#include "settings/skin_section.h"
#include "skins/skin_folder.h"
#include "skins/skin_version.h"
#include "skins/style_file.h"

namespace lorvo {

SkinChoice::SkinChoice(SkinSettings& settings, SkinPlaces places, const SettingsUpgrade& upgrade, PictureLists builtIn,
                       SkinPorts ports)
    : settings_(settings),
      places_(std::move(places)),
      upgrade_(upgrade),
      pictures_(std::move(builtIn)),
      ports_(std::move(ports)) {}

QString SkinChoice::SkinFolder() const {
  return lorvo::SkinFolder(places_.DataFolder, places_.ProgramFolder, settings_.SkinDirectory);
}

void SkinChoice::LoadAtCreation() {
  // Apply returns false in this pass, so LoadSkin never reaches the version check at creation;
  // that check waits for the first paint.
  passes_ = SkinPasses::StatePictures;
  if (!settings_.SkinDirectory.isEmpty()) LoadSkin();
}

void SkinChoice::LoadAtFirstPaint() {
  passes_ = SkinPasses::ActionPictures;
  if (!settings_.SkinDirectory.isEmpty()) LoadSkin();
  // From here on, every load sets both kinds of pictures.
  passes_ = SkinPasses::Both;
}

void SkinChoice::SetSkin(const QString& name, bool force) {
  // Without force, choosing the current skin again reloads nothing.
  if (!force && name == settings_.SkinDirectory) return;
  settings_.SkinDirectory = name;
  LoadSkin();
}

void SkinChoice::LoadSkin() {
  const QString folder = SkinFolder();
  // Returns early when no action picture was loaded, which also skips the version check.
  if (!Apply(SkinStrips::Read(folder))) return;
  if (SkinVersionAccepted(QDir(folder).filePath(QStringLiteral("Skin.ini")), places_.CurrentVersion)) return;
  ports_.Inform(WordingText(Wording::SkinVersionRefused));
  // A refused skin leaves nothing behind: its state pictures go as well,
  // even in the first paint's pass. A refused "Default" folder gives the
  // built-in pictures back.
  const SkinPasses passes = std::exchange(passes_, SkinPasses::Both);
  if (settings_.SkinDirectory.isEmpty())
    Apply(SkinStrips());
  else
    SetSkin(QString(), false);
  passes_ = passes;
}

bool SkinChoice::Apply(const SkinStrips& skin) {
  bool actionsLoaded = false;
  if (passes_ != SkinPasses::StatePictures) {
    actionsLoaded = pictures_.LoadActionPictures(skin);
    // Sent after every action pass, even when loading failed.
    ports_.ActionPicturesChanged();
  }
  if (passes_ != SkinPasses::ActionPictures && pictures_.LoadStatePictures(skin)) ports_.StatePicturesChanged();
  return actionsLoaded;
}

void SkinChoice::ChooseSkin(const QString& folderName) {
  const QString folder = lorvo::SkinFolder(places_.DataFolder, places_.ProgramFolder, folderName);
  const QString styleFile = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Style.ini"));
  if (const std::optional<StyleFile> style = styleFile.isEmpty() ? std::nullopt : StyleFile::Load(styleFile, upgrade_)) {
    // Declining the style's question abandons the whole choice, the skin switch included.
    if (!style->Question().isEmpty() && !ports_.Ask(style->Question())) return;
    const QString tools = style->ToolsQuestion();
    // The answer to the tools question decides what Settings returns; a style with no tools
    // question passes false.
    ports_.ApplyStyle(style->Settings(!tools.isEmpty() && ports_.Ask(tools)));
  }
  // Forced, so the same folder reloads after its style has been applied.
  SetSkin(folderName, true);
  ports_.Changed();
}

void SkinChoice::ChooseDefault() {
  // Not forced: when no skin is selected already, nothing reloads, but Changed still fires.
  SetSkin(QString(), false);
  ports_.Changed();
}

}  // namespace lorvo
