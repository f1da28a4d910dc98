/*
 * Wires the open and clear history actions to handlers and keeps seven history actions' enabled
 * states in step with the history. The constructor registers both handlers, connects to
 * HistoryChanged and calls Refresh once, so the states are right from the start. The destructor
 * drops that connection, so a later history change never reaches a destroyed object.
 */
#include "playlist/history/history_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "playlist/history/play_history.h"
#include "playlist/play_list.h"
#include "playlist/track_player.h"

namespace lorvo {

HistoryActions::HistoryActions(ActionCatalogue& actions, PlayHistory& history, PlayList& list,
                               const TrackPlayer& player, SortSettings& sort, const FileTypes& types,
                               HistoryChooser& chooser, ListQuestions& questions, std::function<bool()> showExt)
    : actions_(actions),
      history_(history),
      list_(list),
      player_(player),
      sort_(sort),
      types_(types),
      chooser_(chooser),
      showExt_(std::move(showExt)) {
  actions_.SetHandler(QLatin1String("OpenHistoryAction"), [this](QAction*) { OpenHistory(); });
  actions_.SetHandler(QLatin1String("ClearHistoryAction"),
                      [this, &questions](QAction*) { history_.ClearHistoryAsked(questions); });
  // The catalogue is the connection's context object; the handle is kept so the destructor can
  // disconnect.
  changed_ = QObject::connect(&history_, &PlayHistory::HistoryChanged, &actions_, [this] { Refresh(); });
  Refresh();
}

HistoryActions::~HistoryActions() { QObject::disconnect(changed_); }

void HistoryActions::Refresh() {
  const HistoryActionStates states = history_.ActionStates(player_.IsMediaLoaded());
  const struct {
    const char* name;
    bool enabled;
  } rows[] = {
      {"OpenHistoryAction", states.AnyEntry},       {"ClearHistoryAction", states.AnyEntry},
      {"HistoryMenuAction", states.AnyEntry},       {"NextHistoryAction", states.Newer},
      {"NextHistoryMenuAction", states.Newer},      {"PreviousHistoryAction", states.Older},
      {"PreviousHistoryMenuAction", states.Older},
  };
  for (const auto& row : rows) actions_.SetEnabled(actions_.Find(QLatin1String(row.name)), row.enabled);
}

bool HistoryActions::OpenHistory() {
  const std::optional<QStringList> texts = chooser_.ChooseHistoryTexts([this](HistoryKind kind, bool byPlayCount) {
    // The dialog calls this for each kind and order it shows, so the texts use the history and the
    // showExt setting as they are at that moment.
    return HistoryDialogTexts(history_.HistoryList(), kind, byPlayCount, types_, showExt_());
  });
  // A cancelled dialog gives no texts and opens nothing; otherwise the result is whether the list
  // opened.
  return texts && OpenHistoryTexts(list_, sort_, *texts);
}

}  // namespace lorvo
