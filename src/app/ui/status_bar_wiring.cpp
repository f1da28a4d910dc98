/*
 * Connects the status bar to the session in both directions. Clicks and wheel notches on the bar
 * go to a StatusBarClicks object, which answers them by calling back into this class through its
 * StatusBarTarget overrides. Signals from the player, the list and the play order refresh the
 * panel texts kept by StatusPanels and the mode picture on panel 0. The constructor also fills
 * every panel once, so the bar is correct before any signal arrives. Most target methods only
 * forward to the session's play order, completion modes, filter graph, action catalogue or the
 * pop-up list.
 */
#include "app/ui/status_bar_wiring.h"

#include <QAction>
#include <QApplication>
#include <QStyle>

#include "app/completion_modes.h"
#include "app/session.h"
#include "app/ui/status_bar_panels.h"
#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "playlist/play_order.h"
#include "playlist/ui/play_list_popup.h"
#include "app/form_settings.h"

namespace lorvo {
namespace {

// The picture panel 0 shows for each play mode.
constexpr QStyle::StandardPixmap kModePictures[kPlayModeCount] = {
    QStyle::SP_MediaPlay,         QStyle::SP_BrowserReload,   QStyle::SP_DialogCloseButton,
    QStyle::SP_MediaSeekForward,  QStyle::SP_MediaSkipForward, QStyle::SP_DialogCancelButton,
    QStyle::SP_DialogHelpButton,
};

}  // namespace

// clicks_ is given this object as its target, so whatever the bar reports returns here through the
// overridden StatusBarTarget methods.
StatusBarWiring::StatusBarWiring(Session& session, StatusBarPanels& bar, MessageSink& sink, PlayListPopup& popup,
                                 QObject* parent)
    : QObject(parent), session_(session), bar_(bar), panels_(sink), clicks_(*this), popup_(popup) {
  Player& player = session_.Player();
  PlayList& list = session_.List();
  connect(&bar_, &StatusBarPanels::Clicked, this,
          [this](StatusBarButton button, const StatusBarPoint& point) { clicks_.Click(button, point); });
  connect(&bar_, &StatusBarPanels::Wheeled, this,
          [this](bool forward, const StatusBarPoint& point) { clicks_.Wheel(forward, point); });
  // Position and length changes both end in ShowPosition, which reads both values again, so either
  // signal alone leaves the panel with a matching pair.
  connect(&player, &Player::PositionChanged, this, &StatusBarWiring::ShowPosition);
  connect(&player, &Player::LengthChanged, this, &StatusBarWiring::ShowPosition);
  // The caption and index change only as tracks open and close, not with the
  // title refreshed on every tick.
  connect(&player, &Player::StateChanged, this, &StatusBarWiring::ShowCaption);
  // ShowIndex takes the same kind of value that PlayIndex() gives elsewhere, so the signal's
  // position is lowered by one: position 3 of 10 is shown as index 2 of 10.
  connect(&list, &PlayList::StatusPositionChanged, this,
          [this](int position, int count) { panels_.ShowIndex(position - 1, count); });
  // Panel 3's triangle appears and disappears together with the list actions being enabled.
  connect(&list, &PlayList::ListActionsEnabled, &bar_, &StatusBarPanels::SetListNonEmpty);
  connect(&session_.Order(), &PlayOrder::PlayModeChanged, this, &StatusBarWiring::ShowModeIcon);
  // Initial fill, because the signals above fire only on later changes.
  ShowModeIcon(session_.Order().PlayMode());
  panels_.ShowIndex(list.PlayIndex(), list.TrackCount());
  ShowPosition();
}

StatusBarWiring::~StatusBarWiring() = default;

void StatusBarWiring::ShowPosition() {
  const Player& player = session_.Player();
  panels_.ShowPosition(player.Position(), player.PlayLength());
}

void StatusBarWiring::ShowCaption() {
  PlayList& list = session_.List();
  panels_.ShowIndex(list.PlayIndex(), list.TrackCount());
  // The caption shows only when the list has a playing entry and the player has media open;
  // otherwise the empty string clears it, for example after a track is closed.
  const bool open = list.PlayIndex() >= 0 && IsMediaOpen(session_.Player().State());
  panels_.ShowCaption(open ? list.PlayCaption() : QString());
}

void StatusBarWiring::ShowModeIcon(int mode) {
  // A mode outside the picture table is ignored and the previous picture stays.
  if (mode < 0 || mode >= kPlayModeCount) return;
  bar_.SetModeIcon(bar_.style()->standardIcon(kModePictures[mode]));
}

bool StatusBarWiring::ListEmpty() const { return session_.List().TrackCount() == 0; }

bool StatusBarWiring::PopupListShown() const { return popup_.Shown(); }

// The pop-up is placed at the panel's rectangle in global coordinates.
void StatusBarWiring::ShowPopupList(int panel) { popup_.ShowAtPanel(bar_.PanelRect(panel)); }

void StatusBarWiring::ClosePopupListAndPlayNext() {
  popup_.Hide();
  Execute(QStringLiteral("NextAction"));
}

void StatusBarWiring::EmptyBarDoubleClick() {
  // A double-click on an empty part of the bar does something only while the ControlForm setting
  // is on.
  if (session_.Form().ControlForm.Value()) Execute(QStringLiteral("ResizeFormAction"));
}

void StatusBarWiring::Execute(const QString& actionName) { session_.Actions().Execute(actionName); }

// Any nonzero completion mode counts as set.
bool StatusBarWiring::CompletionModeSet() const { return session_.Completion().Mode() != 0; }
void StatusBarWiring::ResetCompletionMode() { session_.Completion().ResetCompletionMode(); }

int StatusBarWiring::PlayMode() const { return session_.Order().PlayMode(); }
void StatusBarWiring::SetPlayMode(int mode) { session_.Order().SetPlayMode(mode); }
void StatusBarWiring::SetRate(double rate) { session_.Graph().SetRate(rate); }
void StatusBarWiring::PlayRandomTrack() { session_.Order().Random(); }
void StatusBarWiring::StepTrack(bool forward) {
  constexpr int kAttempts = 10;
  if (forward)
    session_.Order().StepNext(kAttempts, true);
  else
    session_.Order().StepPrevious(kAttempts, true);
}

}  // namespace lorvo
