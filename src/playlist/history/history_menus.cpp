/*
 * Builds the history drop-down menus from PlayHistory entries, in which higher indexes are older.
 * The back menu counts upward from HistoryIndex, and the forward menu counts down from it. Entry
 * items carry the entry index for OpenHistoryEntry, list-name items carry the name for
 * OpenTrackText, and each takes the accelerator of its position. ShortenPath fits list names to
 * the menu width, and a menu with no entries gets a single placeholder item.
 */
#include "playlist/history/history_menus.h"

#include <algorithm>

#include "core/path_rules.h"
#include "playlist/history/play_history.h"

namespace lorvo {
namespace {

constexpr int kHistoryMenuItems = 20;
const QString kEllipsis = QStringLiteral("...");

ListMenuItem HistoryItem(const PlayHistory& history, int index, int n, const MenuSettings& settings) {
  const QString played = history.Entry(index).FileName;
  const QString accelerator = HistoryAccelerator(n);
  ListMenuItem entry;
  const QString caption = MenuText(MakeTrackCaption(played, settings.ShowExt, ExtensionMode::DropForExistingFile,
                                                    kMenuCaptionWidth, settings.Measure));
  // Positions past the last accelerator get no prefix, only the caption.
  entry.Caption = accelerator.isEmpty() ? caption : accelerator + QStringLiteral(": ") + caption;
  entry.Hint = played;
  entry.Command = ListMenuCommand::OpenHistoryEntry;
  entry.Index = index;
  return entry;
}

ListMenuItems OrNothing(ListMenuItems entries) {
  if (entries.isEmpty()) entries.append(ListMenuItem::MakeNothing());
  return entries;
}

}  // namespace

QString HistoryAccelerator(int n) {
  // Positions 0..8 map to &1..&9, 9 to &0 and 10..35 to &A..&Z; e.g. n = 12 gives &C.
  if (n >= 0 && n <= 8) return u'&' + QString::number(n + 1);
  if (n == 9) return QStringLiteral("&0");
  if (n >= 10 && n <= 35) return u'&' + QChar(u'A' + (n - 10));
  return {};
}

QString ShortenPath(const QString& path, int width, const TextMeasure& measure) {
  if (!measure || measure(path) <= width) return path;
  // The first part (the root, or the first folder of a relative name) and
  // the name stay; the folders between give way from the first on, as few
  // as will do. Fewer gone is never narrower, so halving finds how many.
  const QStringList parts = path.split(u'/');
  // With parts a, b, c, d, f.mp3 and gone = 2 this gives a/.../d/f.mp3.
  const auto without = [&parts](qsizetype gone) {
    return parts.first() + u'/' + kEllipsis + u'/' + parts.mid(1 + gone).join(u'/');
  };
  const qsizetype folders = parts.size() - 2;
  // With no folder between the first part and the name, nothing can give way, so the path itself
  // is cut.
  if (folders < 1) return CutToWidth(path, width, measure);
  // If dropping every folder is still too wide, that shortest form is cut.
  if (measure(without(folders)) > width) return CutToWidth(without(folders), width, measure);
  qsizetype tooWide = 0, fits = folders;
  // tooWide holds a count known to be too wide (0 is, since the full path already was) and fits a
  // count known to fit; the loop narrows them until fits is the fewest folders to drop.
  while (fits - tooWide > 1) {
    const qsizetype middle = tooWide + (fits - tooWide) / 2;
    if (measure(without(middle)) <= width)
      fits = middle;
    else
      tooWide = middle;
  }
  return without(fits);
}

ListMenuItems PreviousHistoryMenu(const PlayHistory& history, bool trackOpen, const MenuSettings& settings) {
  ListMenuItems entries;
  // With a track open the current entry is the one playing, so the menu starts one older; e.g.
  // HistoryIndex 3 with Count 10 lists entries 4..9, or 3..9 with no track.
  const int first = std::max(0, history.HistoryIndex() + (trackOpen ? 1 : 0));
  const int last = std::min(history.Count() - 1, history.HistoryIndex() + kHistoryMenuItems);
  for (int index = first; index <= last; ++index) entries.append(HistoryItem(history, index, index - first, settings));
  return OrNothing(entries);
}

ListMenuItems NextHistoryMenu(const PlayHistory& history, const MenuSettings& settings) {
  ListMenuItems entries;
  // The forward menu starts just newer than the current entry; with HistoryIndex 0, first is -1
  // and the loop adds nothing.
  const int first = std::min(history.HistoryIndex() - 1, history.Count() - 1);
  const int last = std::max(0, history.HistoryIndex() - kHistoryMenuItems);
  for (int index = first; index >= last; --index) entries.append(HistoryItem(history, index, first - index, settings));
  return OrNothing(entries);
}

ListMenuItems HistoryListMenu(const PlayHistory& history, const MenuSettings& settings) {
  QStringList names;
  // The scan stops once 20 distinct names are found, and empty or repeated names are skipped.
  for (int i = 0; i < history.Count() && names.size() < kHistoryMenuItems; ++i) {
    const QString name = history.Entry(i).ListName;
    if (!name.isEmpty() && !names.contains(name)) names << name;
  }
  ListMenuItems entries;
  for (qsizetype n = 0; n < names.size(); ++n) {
    ListMenuItem entry;
    entry.Caption = HistoryAccelerator(static_cast<int>(n)) + QStringLiteral(": ") +
                    MenuText(ShortenPath(names[n], kMenuCaptionWidth, settings.Measure));
    entry.Hint = names[n];
    entry.Command = ListMenuCommand::OpenTrackText;
    entry.Text = names[n];
    entries.append(entry);
  }
  return OrNothing(entries);
}

}  // namespace lorvo
