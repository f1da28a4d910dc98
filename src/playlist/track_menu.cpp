/*
 * Builds the track menu as a window of at most 15 play list entries that starts up to 7 before the
 * playing one. Each entry is a radio item, checked when it is playing, and the first ten tracks
 * also get a shortcut action.
 */
#include "playlist/track_menu.h"

#include <algorithm>

#include "playlist/play_list.h"

namespace lorvo {
namespace {
constexpr int kWindowSize = 15;
constexpr int kEntriesBefore = 7;
constexpr int kNumberedTracks = 10;
}  // namespace

int TrackMenuStart(int playIndex, int trackCount) {
  const int start = playIndex < kEntriesBefore ? 0 : playIndex - kEntriesBefore;
  // Clamps the start so the window never runs past the end. With 20 tracks and play index 18,
  // start 11 becomes min(11, 20-15) = 5, which gives entries 5..19. With fewer than 15 tracks the
  // start is 0.
  return std::max(0, std::min(start, trackCount - kWindowSize));
}

ListMenuItems TrackMenu(const PlayList& list, const MenuSettings& settings) {
  if (list.TrackCount() == 0) return {ListMenuItem::MakeNothing()};
  ListMenuItems entries;
  const int start = TrackMenuStart(list.PlayIndex(), list.TrackCount());
  const int end = std::min(start + kWindowSize, list.TrackCount());
  for (int i = start; i < end; ++i) {
    const QString text = list.TrackText(i);
    ListMenuItem entry;
    const QString number = settings.ShowTrackInfo ? QString::number(i + 1) + QStringLiteral(". ") : QString();
    entry.Caption = MenuText(number + MakeTrackCaption(text, settings.ShowExt, ExtensionMode::DropForExistingFile,
                                                       kMenuCaptionWidth, settings.Measure));
    entry.Hint = text;
    entry.Radio = true;
    entry.Checked = i == list.PlayIndex();
    if (i < kNumberedTracks) entry.ShortcutAction = QStringLiteral("Track%1Action").arg(i);
    entry.Command = ListMenuCommand::PlayTrack;
    entry.Index = i;
    entries << entry;
  }
  return entries;
}

}  // namespace lorvo
