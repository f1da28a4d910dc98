/*
 * Turns a name, address or file list from a dialog into play list changes. Typed text is made
 * absolute against the program folder. One name opens alone and several open as a list. Added
 * names are selected.
 */
#include "playlist/track_commands.h"

#include "playlist/play_list.h"
#include "playlist/track_player.h"
#include "playlist/track_text.h"

namespace lorvo {

TrackCommands::TrackCommands(PlayList& list, TrackPlayer& player, const QString& programFolder)
    : list_(list), player_(player), programFolder_(programFolder) {}

bool TrackCommands::OpenAddress(const QString& text) {
  return list_.OpenTrackText(AbsoluteTrackText(text, programFolder_));
}

int TrackCommands::AddAddress(const QString& text) { return AddNames({AbsoluteTrackText(text, programFolder_)}); }

bool TrackCommands::OpenNames(const QStringList& names) {
  if (names.size() == 1) return list_.OpenTrackText(names.first());
  return list_.OpenListAndPlay(names);
}

int TrackCommands::AddNames(const QStringList& names) {
  const int first = list_.AddTracks(names);
  // Selects from the first added index through the last track, the range the new names take.
  if (first >= 0) list_.SelectTracks(first, list_.TrackCount() - 1);
  return first;
}

int TrackCommands::AddPosition() {
  if (!player_.IsMediaLoaded()) return -1;
  return AddNames({player_.PositionText()});
}

}  // namespace lorvo
