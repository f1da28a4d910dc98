/*
 * Turns history lines into the track texts the history dialog opens. A line's played text is kept
 * when it is not empty and its file has an extension of the chosen kind. By play count, those
 * texts fold into one captioned entry per distinct file, most played first. OpenHistoryTexts then
 * opens the texts with the sort mode set to none and the play mode set to 0 for that call only.
 */
#include "playlist/history_dialog_order.h"

#include <QScopedValueRollback>

#include "playlist/ascii_text.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/sort_mode_control.h"
#include "playlist/track_caption.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

struct Counted {
  QString Name;
  int Count = 0;
};

bool OfKind(const QString& played, HistoryKind kind, const FileTypes& types) {
  if (kind == HistoryKind::All) return true;
  const FileKind fileKind = kind == HistoryKind::Video   ? FileKind::Video
                            : kind == HistoryKind::Audio ? FileKind::Audio
                                                         : FileKind::Image;
  return FileTypes::HasExt(TrackFileName(played), types.List(fileKind));
}

// Each repeat moves a name in front of the first entry that was played no
// more often than it now was.
QList<Counted> CountPlays(const QStringList& played) {
  QList<Counted> counted;
  for (const QString& text : played) {
    const QString name = TrackFileName(text);
    qsizetype at = 0;
    while (at < counted.size() && !SameTextIgnoringAsciiCase(counted[at].Name, name)) ++at;
    if (at == counted.size()) {
      counted.append({name, 1});
      continue;
    }
    const int count = ++counted[at].Count;
    qsizetype to = 0;
    while (counted[to].Count > count) ++to;
    counted.move(at, to);
  }
  return counted;
}

}  // namespace

QStringList HistoryDialogTexts(const QStringList& history, HistoryKind kind, bool byPlayCount, const FileTypes& types,
                               bool showExt) {
  QStringList played;
  for (const QString& line : history) {
    const QString text = DecodeTrack(line).FileName;
    if (!text.isEmpty() && OfKind(text, kind, types)) played << text;
  }
  if (!byPlayCount) return played;
  QStringList texts;
  for (const Counted& c : CountPlays(played)) {
    TFileInfo info;
    info.FileName = c.Name;
    info.Caption = u'(' + QString::number(c.Count) + QStringLiteral(") ") +
                   MakeTrackCaption(c.Name, showExt, ExtensionMode::AlwaysDrop);
    texts << EncodeTrack(info);
  }
  return texts;
}

bool OpenHistoryTexts(PlayList& list, SortSettings& sort, const QStringList& texts) {
  if (texts.isEmpty()) return false;
  // Both rollbacks restore their settings when the function returns, so the texts open in the
  // given order and the user's modes are left as they were.
  QScopedValueRollback sortMode(sort.SortMode, uint8_t{kSortNone});
  QScopedValueRollback playMode(list.Settings().PlayMode, uint8_t{0});
  return texts.size() == 1 ? list.OpenTrackText(texts.first()) : list.OpenListAndPlay(texts);
}

}  // namespace lorvo
