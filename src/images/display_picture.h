#pragma once
// The picture the display shows while it shows no video: the skin's idle
// picture, or for an audio track its folder's cover or the skin's audio
// picture. Loading by extension and placing on the display are pure so that
// the window only paints.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace lorvo {

enum class DisplayPictureKind { Idle, Audio };

// The names looked up in the skin folder, in order.
QStringList IdlePictureNames();
QStringList AudioPictureNames();

// ".bmp", ".jpg", ".jpeg" and ".png" (any case) decoded by their extension; a
// PNG is drawn over the display colour so its transparent parts show it.
// Nothing for any other extension, a missing file, an undecodable or empty
// picture, or one beyond the image reader's allocation limit.
std::optional<QImage> LoadDisplayPicture(const QString& fileName, QRgb displayColor);

// "Folder.jpg" in the folder of a local file, its letters' case as the folder
// has it; empty when there is none.
QString FolderPictureOf(const QString& fileName);

// Where the picture goes on a panel, nothing when it is hidden: the idle
// picture at its own size in the middle; an audio picture with stretching
// shrunk (never enlarged) into the panel less 40 × 200 and centred; without
// stretching a 75-pixel thumbnail at the bottom left, hidden when its top
// would come above 200.
std::optional<QRect> LayoutDisplayPicture(const QSize& panel, const QSize& picture, DisplayPictureKind kind,
                                          bool zoomStretch);

}  // namespace lorvo
