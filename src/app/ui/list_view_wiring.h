#pragma once
// Wires the play list's view to the player: the playing entry drawn hot, a
// repaint as tracks open or fail, a double click as the list's open action,
// and the track's own hint over an item's text.
namespace lorvo {

class ActionCatalogue;
class PlayList;
class PlayListView;
class Player;

void WireListView(PlayListView& view, PlayList& list, Player& player, ActionCatalogue& actions);

}  // namespace lorvo
