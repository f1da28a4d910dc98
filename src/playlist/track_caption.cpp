#include "playlist/track_caption.h"

#include <QFileInfo>

#include "core/path_rules.h"
#include "core/time_text.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

const QString kEllipsis = QStringLiteral("...");

QString Time(int32_t ms) { return TimeText(ms, true, true); }

QString Suffix(const TFileInfo& info) {
  if (info.SelEnd > 0)
    return QStringLiteral(" [") + Time(info.SelStart) + u'-' + Time(info.SelEnd) + u']';
  if (info.Position > 0) return QStringLiteral(" [") + Time(info.Position) + u']';
  return {};
}

QString OwnName(const QString& fileName, bool showExt, ExtensionMode mode) {
  QString name = FileNamePart(WithoutTrailingDelimiter(fileName));
  // A root has no name of its own and no drive label here: show the root itself.
  if (name.isEmpty()) return fileName;
  if (showExt) return name;
  const bool drop = mode == ExtensionMode::AlwaysDrop || QFileInfo(fileName).isFile();
  const qsizetype extension = FileExtension(name).size();
  // A dot file's name is all "extension": keep it rather than show nothing.
  if (drop && extension < name.size()) name.chop(extension);
  return name;
}

}  // namespace

QString CutToWidth(const QString& text, int width, const TextMeasure& measure) {
  if (measure(text) <= width) return text;
  // A longer start is never narrower: the longest one that fits with "..." is
  // found by halving, so a name of any length costs a few dozen measures.
  qsizetype fits = 0, tooWide = text.size();
  while (tooWide - fits > 1) {
    const qsizetype middle = fits + (tooWide - fits) / 2;
    if (measure(text.left(middle) + kEllipsis) <= width)
      fits = middle;
    else
      tooWide = middle;
  }
  return text.left(fits) + kEllipsis;
}

QString MakeTrackCaption(const QString& text, bool showExt, ExtensionMode mode, int width, const TextMeasure& measure) {
  const bool cut = width > 0 && measure;
  const TFileInfo info = DecodeTrack(text);
  if (!info.Caption.isEmpty()) return cut ? CutToWidth(info.Caption, width, measure) : info.Caption;
  if (IsInternetAddress(text)) return cut ? CutToWidth(text, width, measure) : text;
  const QString suffix = Suffix(info);
  const QString name = OwnName(info.FileName, showExt, mode);
  return (cut ? CutToWidth(name, width - measure(suffix), measure) : name) + suffix;
}

}  // namespace lorvo
