#include "playlist/history/history_dialog_order.h"

#include <QHash>
#include <QScopedValueRollback>
#include <algorithm>

#include "playlist/ascii_text.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/sorting/sort_mode_control.h"
#include "playlist/track_caption.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

struct Counted {
  QString Name;
  int Count = 0;
  qsizetype Raised = 0;  // where in the history the count last grew
};

bool OfKind(const QString& played, HistoryKind kind, const FileTypes& types) {
  if (kind == HistoryKind::All) return true;
  const FileKind fileKind = kind == HistoryKind::Video   ? FileKind::Video
                            : kind == HistoryKind::Audio ? FileKind::Audio
                                                         : FileKind::Image;
  return FileTypes::HasExt(TrackFileName(played), types.List(fileKind));
}

// The names by count, as if each repeat had moved its name in front of the
// first entry played no more often than it now was: among equal counts the
// one that reached it last comes first, and names played once keep the order
// first met. Computed by one sort, so 100,000 history lines take no time.
QList<Counted> CountPlays(const QStringList& played) {
  QList<Counted> counted;
  QHash<QString, qsizetype> at;
  for (qsizetype i = 0; i < played.size(); ++i) {
    const QString name = TrackFileName(played[i]);
    const QString key = AsciiLower(name);
    const auto it = at.constFind(key);
    if (it == at.cend()) {
      at.insert(key, counted.size());
      counted.append({name, 1, i});
    } else {
      Counted& c = counted[*it];
      ++c.Count;
      c.Raised = i;
    }
  }
  std::stable_sort(counted.begin(), counted.end(), [](const Counted& a, const Counted& b) {
    if (a.Count != b.Count) return a.Count > b.Count;
    return a.Count == 1 ? a.Raised < b.Raised : a.Raised > b.Raised;
  });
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
  QScopedValueRollback sortMode(sort.SortMode, uint8_t{kSortNone});
  QScopedValueRollback playMode(list.Settings().PlayMode, uint8_t{0});
  return texts.size() == 1 ? list.OpenTrackText(texts.first()) : list.OpenListAndPlay(texts);
}

}  // namespace lorvo
