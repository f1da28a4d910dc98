#include "app/ui/list_view_wiring.h"

#include "info/track_texts.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "playlist/track_text.h"
#include "playlist/ui/play_list_delegate.h"
#include "playlist/ui/play_list_view.h"

namespace lorvo {
namespace {

// A track's hint shows below the pointer and stays up to half a minute.
constexpr int kTrackHintBelow = 20;
constexpr int kTrackHintShowMs = 30000;

}  // namespace

void WireListView(PlayListView& view, PlayList& list, Player& player, ActionCatalogue& actions) {
  QObject::connect(&view, &QAbstractItemView::doubleClicked, &view,
                   [&actions] { actions.Execute(QStringLiteral("ListBoxOpenAction")); });
  view.Delegate().SetHotRow([&list, &player] { return IsMediaOpen(player.State()) ? list.PlayIndex() : -1; });
  // A track that opened or failed changes its entry's colour and length.
  const auto repaint = [&view] { view.viewport()->update(); };
  QObject::connect(&player, &Player::StateChanged, &view, repaint);
  QObject::connect(&player, &Player::LengthChanged, &view, repaint);
  QObject::connect(&player, &Player::ErrorShown, &view, repaint);
  // The track's own hint replaces the item hint, over the item's text only.
  view.SetItemHintHandler([&view, &list](ItemHint& hint) {
    hint.CanShow = view.TextRect(hint.Row).contains(hint.Pointer);
    if (!hint.CanShow) return;
    const TFileInfo info = DecodeTrack(list.TrackText(hint.Row));
    TrackHintEntry entry;
    entry.index = hint.Row;
    entry.showTrackInfo = view.Delegate().Style().ShowTrackInfo;
    entry.caption = hint.Text;
    entry.fileName = info.FileName;
    entry.position = info.Position;
    entry.selStart = info.SelStart;
    entry.selEnd = info.SelEnd;
    entry.duration = list.TrackDuration(hint.Row);
    hint.Text = TrackHint(entry);
    hint.At = view.viewport()->mapToGlobal(hint.Pointer) + QPoint(0, kTrackHintBelow);
    hint.ShowMs = kTrackHintShowMs;
  });
}

}  // namespace lorvo
