#pragma once
// What the display shows while it shows no video: a picture and three text
// lines. Nothing open shows the skin's idle picture; an audio track shows its
// folder's cover (or the skin's audio picture) with its title, artist, and
// album, year and genre from its tags.
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "images/display_picture.h"
#include "info/track_tags.h"
#include "skins/skin_folder.h"

namespace lorvo {

struct DisplayTexts {
  QString Title, SubTitle, Info;
  friend bool operator==(const DisplayTexts&, const DisplayTexts&) = default;
};

// The lines for an audio file: version 2 tag texts, else version 1's, else
// the container's; without a title the file's caption, without information
// the folder's name (none for an address).
DisplayTexts AudioDisplayTexts(const QString& fileName, const TrackTags& tags, bool showExt);

struct DisplayPorts {
  std::function<QStringList()> SkinFolders;
  std::function<TrackTags(const QString&)> ReadTags;
  std::function<bool()> ShowExt;
};

class DisplayInformation : public QObject {
  Q_OBJECT

 public:
  explicit DisplayInformation(DisplayPorts ports, QObject* parent = nullptr);

  // False, keeping the picture shown, when the file does not load.
  bool LoadDisplayImage(const QString& fileName);
  void ClearDisplayImage();
  // The same file again, for a new display colour or skin.
  void ReloadDisplayImage();
  // With `idle`, the skin's idle picture; without, none. The lines are cleared.
  void ShowIdleDisplay(bool idle);
  void ShowAudioDisplay(const QString& fileName);
  void SetDisplayTexts(const DisplayTexts& texts);
  // PNG pictures are drawn over it; a change reloads the picture.
  void SetDisplayColor(QRgb color);

  const QImage& Picture() const { return picture_; }
  QString PictureFile() const { return pictureFile_; }
  DisplayPictureKind Kind() const { return kind_; }
  const DisplayTexts& Texts() const { return texts_; }

 signals:
  void PictureChanged();
  void TextsChanged();

 private:
  bool LoadFirst(const QStringList& names);

  DisplayPorts ports_;
  QRgb displayColor_ = qRgb(0, 0, 0);
  QImage picture_;
  QString pictureFile_;
  DisplayPictureKind kind_ = DisplayPictureKind::Idle;
  DisplayTexts texts_;
};

}  // namespace lorvo
