#pragma once
// The track text: one line holding a file, folder, play list file or address,
// optionally followed by options ("/l" list, "/n" caption, "/p" position,
// "/s" selection start, "/e" selection end, "/c" play state). Play list
// entries, history entries, favorites and command-line items all use it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace lorvo {

inline constexpr uint8_t kDefaultPlayState = 6;

struct TFileInfo {
  QString FileName;
  QString ListName;
  QString Caption;
  int32_t SelStart = 0;
  int32_t SelEnd = 0;
  int32_t Position = 0;
  uint8_t PlayState = kDefaultPlayState;

  bool IsPlain() const {
    return ListName.isEmpty() && Caption.isEmpty() && SelStart == 0 && SelEnd == 0 && Position == 0 &&
           PlayState == kDefaultPlayState;
  }
  // A saved selection, position or state that opening should restore.
  bool CarriesState() const {
    return PlayState != kDefaultPlayState || Position != 0 || SelStart != 0 || SelEnd != 0;
  }
  bool operator==(const TFileInfo&) const = default;
};

// A blank followed by "/" from the third character on marks options; a plain
// path with blanks (and even quotes) before that is one whole file name.
bool HasTrackOptions(QStringView text);
QString EncodeTrack(const TFileInfo& info);
TFileInfo DecodeTrack(QStringView text);
// Applies option items ("/p 100 /n name") to a record, as decoding does.
void ApplyTrackOptions(TFileInfo& info, QStringView optionItems);
// The file of a list entry: the first item of a text with options, else the text.
QString TrackFileName(QStringView text);
// Splits a text into items: blanks and control characters separate, double
// quotes group (a doubled quote inside stands for one).
QStringList SplitTrackItems(QStringView text);
// The text with its file and list names made absolute against baseFolder, as
// play list entries are; addresses and drive names stay as written.
QString AbsoluteTrackText(const QString& text, const QString& baseFolder);
// Applies `change` to the names of a text: to FileName and (when set)
// ListName of a text with options, to the whole text otherwise.
QString ChangeTrackNames(const QString& text, const std::function<QString(const QString&)>& change);
// The text with `caption` as its caption when it has none (a title that a
// play list file gives beside the name).
QString WithDefaultCaption(const QString& text, const QString& caption);

}  // namespace lorvo
