/*
 * Chooses the picture and the three text lines the display shows while it shows no video, and
 * tells the view through PictureChanged and TextsChanged. ShowIdleDisplay and ShowAudioDisplay set
 * the kind first, then try pictures in order and clear only when none loads, then set the lines.
 * The file of the shown picture is kept so that a new display colour can load the same file again
 * over that colour.
 */
#include "images/display_information.h"

#include <QDir>
#include <QFileInfo>

#include "core/path_rules.h"
#include "playlist/track_caption.h"

namespace lorvo {

namespace {

QString JoinNonEmpty(std::initializer_list<QString> lines) {
  QStringList kept;
  for (const QString& line : lines)
    if (!line.isEmpty()) kept << line;
  return kept.join(QLatin1Char('\n'));
}

bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

DisplayTexts FromTag(const TagFields& tag) {
  return {tag.Title, tag.Artist, JoinNonEmpty({tag.Album, tag.Year, tag.Genre})};
}

}  // namespace

DisplayTexts AudioDisplayTexts(const QString& fileName, const TrackTags& tags, bool showExt) {
  DisplayTexts texts;
  if (tags.HasV2) texts = FromTag(tags.V2);
  // Version 1 is used only when version 2 gave no title, and then it replaces all three lines, not
  // just the title.
  if (texts.Title.isEmpty() && tags.HasV1) texts = FromTag(tags.V1);
  // Container tags count only when neither tag version is present; a version 2 or 1 tag without a
  // title still keeps them out.
  if (!tags.HasV2 && !tags.HasV1 && tags.HasStream) texts = FromTag(tags.Stream);
  // A title of only spaces counts as none; the artist line is dropped along with it, so a caption
  // never has a tag's artist under it.
  if (Blank(texts.Title)) {
    texts.Title = MakeTrackCaption(fileName, showExt, ExtensionMode::AlwaysDrop);
    texts.SubTitle.clear();
  }
  if (Blank(texts.Info)) {
    // A local file gets the caption of its absolute folder path, with the extension always
    // dropped.
    texts.Info = fileName.isEmpty() || IsInternetAddress(fileName)
                     ? QString()
                     : MakeTrackCaption(QFileInfo(fileName).absolutePath(), true, ExtensionMode::AlwaysDrop);
  }
  return texts;
}

DisplayInformation::DisplayInformation(DisplayPorts ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {}

bool DisplayInformation::LoadDisplayImage(const QString& fileName) {
  std::optional<QImage> picture = LoadDisplayPicture(fileName, displayColor_);
  if (!picture) return false;
  picture_ = std::move(*picture);
  pictureFile_ = fileName;
  emit PictureChanged();
  return true;
}

void DisplayInformation::ClearDisplayImage() {
  // With nothing shown there is no signal, so repeated clears cause no repaint.
  if (pictureFile_.isEmpty()) return;
  pictureFile_.clear();
  picture_ = QImage();
  emit PictureChanged();
}

// A reload that fails leaves the old picture in place, because LoadDisplayImage keeps it on
// failure.
void DisplayInformation::ReloadDisplayImage() { LoadDisplayImage(pictureFile_); }

// Each skin folder in turn, and within it each name in order; the first picture that loads wins.
bool DisplayInformation::LoadFirst(const QStringList& names) {
  for (const QString& folder : ports_.SkinFolders())
    for (const QString& name : names)
      if (LoadDisplayImage(QDir(folder).filePath(name))) return true;
  return false;
}

void DisplayInformation::ShowIdleDisplay(bool idle) {
  kind_ = DisplayPictureKind::Idle;
  if (idle) {
    if (!LoadFirst(IdlePictureNames())) ClearDisplayImage();
  } else {
    ClearDisplayImage();
  }
  SetDisplayTexts({});
}

void DisplayInformation::ShowAudioDisplay(const QString& fileName) {
  kind_ = DisplayPictureKind::Audio;
  // The folder's cover first, then the skin's audio pictures; the previous picture is cleared only
  // when neither loads, since a failed load leaves it shown.
  if (!LoadDisplayImage(FolderPictureOf(fileName)) && !LoadFirst(AudioPictureNames())) ClearDisplayImage();
  SetDisplayTexts(AudioDisplayTexts(fileName, ports_.ReadTags(fileName), ports_.ShowExt()));
}

void DisplayInformation::SetDisplayTexts(const DisplayTexts& texts) {
  // Equal texts emit nothing, so the view lays out again only on a real change.
  if (texts == texts_) return;
  texts_ = texts;
  emit TextsChanged();
}

void DisplayInformation::SetDisplayColor(QRgb color) {
  if (color == displayColor_) return;
  displayColor_ = color;
  ReloadDisplayImage();
}

}  // namespace lorvo
