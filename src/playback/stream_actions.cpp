/*
 * Connects the stream actions to the filter graph. The constructor routes StreamChangeAction to
 * StreamChange and keeps it and StreamMenuAction disabled until the player reports the Stream
 * family enabled. Entries builds the menu's radio items from the graph's streams on each call.
 * StreamChange takes a snapshot of every stream's group, locale and enabled state, lets
 * NextLanguage decide the switches, and applies them in the order given.
 */
#include "playback/stream_actions.h"

#include <QAction>

#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/stream_change.h"

namespace lorvo {

StreamActions::StreamActions(ActionCatalogue& actions, Player& player, TFilterGraph& graph,
                             std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), graph_(graph), showMessage_(std::move(showMessage)) {
  static constexpr ActionCatalogue::MethodRow<StreamActions> kRows[] = {
      {"StreamChangeAction", &StreamActions::StreamChange},
  };
  actions.SetHandlers(*this, kRows);
  // The stream menu's pop-up action goes with the switch: both need an open track.
  QList<QAction*> own;
  for (const char* name : {"StreamChangeAction", "StreamMenuAction"}) own.append(actions.Find(QLatin1String(name)));
  for (QAction* action : own) actions.SetEnabled(action, false);
  // The list `own` is copied into the lambda, and the catalogue is held by reference. Signals for
  // any family other than Stream are ignored.
  connect(&player, &Player::ActionsEnabled, this, [&actions, own](PlayerActions family, bool enabled) {
    if (family != PlayerActions::Stream) return;
    for (QAction* action : own) actions.SetEnabled(action, enabled);
  });
}

std::vector<MenuEntry> StreamActions::Entries() {
  std::vector<MenuEntry> entries;
  int previousGroup = -1;
  const int count = graph_.StreamCount();
  for (int i = 0; i < count; ++i) {
    const int group = graph_.StreamGroup(i);
    // previousGroup starts at -1, so the list opens with a separator unless the first stream's
    // group is -1. A separator goes in only where neighbouring streams differ in group, so a group
    // that comes back later gets a second separator.
    if (group != previousGroup) {
      MenuEntry separator;
      separator.Type = MenuEntry::Kind::Separator;
      entries.push_back(separator);
    }
    previousGroup = group;
    MenuEntry entry;
    // A name from the file's tags is shown as written, "&" included.
    entry.Caption = graph_.StreamName(i).replace(u'&', QStringLiteral("&&"));
    entry.Checkable = true;
    entry.Checked = graph_.StreamEnabled(i);
    entry.RadioGroup = group;
    // The item captures the position i, not the stream. When chosen, it acts on whatever stream
    // the graph holds at that index.
    entry.Choose = [this, i] {
      graph_.EnableStream(i, true);
      Announce(i);
    };
    entries.push_back(std::move(entry));
  }
  return entries;
}

void StreamActions::StreamChange() {
  std::vector<StreamState> streams;
  const int count = graph_.StreamCount();
  for (int i = 0; i < count; ++i)
    streams.push_back({graph_.StreamGroup(i), graph_.StreamLocale(i), graph_.StreamEnabled(i)});
  const StreamSwitches change = NextLanguage(streams);
  for (const StreamSwitch& step : change.Switches) graph_.EnableStream(step.Index, step.Enable);
  // Announced is -1 when every stream was switched off, so no message is shown then.
  if (change.Announced >= 0) Announce(change.Announced);
}

void StreamActions::Announce(int index) {
  if (const auto message = LanguageMessage(graph_.StreamName(index))) showMessage_(*message);
}

}  // namespace lorvo
