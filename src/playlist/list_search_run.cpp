/*
 * Turns the newest string of the search history into a SearchQuery and runs it over the play list
 * in the mode the settings choose. Run builds one matcher over each entry's search text and hands
 * it to SelectNext, SelectAll, Extract or PlayNext, and each of these reports its result through
 * showMessage_. The settings, history, list and view are held by reference and read again on every
 * call, so changes between searches take effect at once. AddressSearch feeds the address box's
 * text through the same Run, and for typed text it puts the history back afterwards.
 */
#include "playlist/list_search_run.h"

#include <QStringList>
#include <utility>

#include "core/message_table.h"
#include "playlist/history/search_history.h"
#include "playlist/list_search.h"
#include "playlist/play_list.h"
#include "settings/general_settings.h"

namespace lorvo {

ListSearch::ListSearch(GeneralSettings& settings, SearchHistory& history, PlayList& list, SearchListView& view,
                       std::function<void(const Message&)> showMessage)
    : settings_(settings), history_(history), list_(list), view_(view), showMessage_(std::move(showMessage)) {}

void ListSearch::RunSearch() { Run(static_cast<SearchModeKind>(settings_.SearchMode), settings_.SearchTop); }

void ListSearch::RunSearchNext() { Run(static_cast<SearchModeKind>(settings_.SearchMode), false); }

void ListSearch::Run(SearchModeKind mode, bool fromTop) {
  // value(0) gives an empty string for an empty history, so an empty history ends here just like
  // an empty query.
  const QString query = history_.Strings().value(0);
  if (query.isEmpty()) return;
  // Prepared once, so the query is split and folded once per search and not once per entry.
  const SearchQuery prepared(query, settings_.SearchMatchCase, settings_.SearchMatchByte);
  const auto target = static_cast<SearchTarget>(settings_.SearchTarget);
  const bool showExt = list_.Settings().ShowExt;
  // The lambda holds references to locals, so it is only valid while Run is on the stack; each
  // mode method calls it before returning.
  const auto matches = [&](int index) {
    return prepared.Matches(SearchTextOf(list_.TrackText(index), target, showExt));
  };
  switch (mode) {
    case SearchModeKind::SelectAll: SelectAll(matches); break;
    case SearchModeKind::Extract: Extract(matches); break;
    case SearchModeKind::PlayNext: PlayNext(fromTop, matches); break;
    // Any other value of the setting, SelectNext included, selects the next match.
    default: SelectNext(fromTop, matches); break;
  }
}

void ListSearch::SelectNext(bool fromTop, const std::function<bool(int)>& matches) {
  const bool backward = settings_.SearchPrev;
  const int selected = view_.FirstSelected();
  // Starts next to the first selected row: with row 4 selected, forward starts at 5 and backward
  // at 3.
  int start = backward ? selected - 1 : selected + 1;
  // With nothing selected the backward start would be -2, so the walk starts from its own end
  // instead.
  if (fromTop || selected < 0) start = backward ? list_.TrackCount() - 1 : 0;
  // No wrap: after the last match the selection clears, and the next call then starts from the end
  // again because nothing is selected.
  const int found = FindMatch(list_.TrackCount(), start, backward, false, matches);
  if (found < 0)
    view_.ClearSelection();
  else
    view_.SelectOnly(found);
  showMessage_(SearchNextMessage(int(SearchModeKind::SelectNext), found));
}

void ListSearch::SelectAll(const std::function<bool(int)>& matches) {
  // Results are kept per row so the view's callback answers without matching again; value() gives
  // false for rows past the end.
  QList<bool> matched(list_.TrackCount(), false);
  int count = 0;
  for (int i = 0; i < list_.TrackCount(); ++i)
    if ((matched[i] = matches(i))) ++count;
  view_.SetSelection([&matched](int row) { return matched.value(row); }, count > 0);
  showMessage_(SearchAllMessage(int(SearchModeKind::SelectAll), count));
}

void ListSearch::Extract(const std::function<bool(int)>& matches) {
  // The kept entries get a length of 0, so lengths read from a play list file are dropped.
  TFileList kept;
  for (int i = 0; i < list_.TrackCount(); ++i)
    if (matches(i)) kept.append({list_.TrackText(i), 0});
  if (!kept.isEmpty()) {
    list_.LoadEntries(kept);
    // LoadEntries looks up the play index again by text; when the playing track was not kept, it
    // is -1 and the track closes.
    if (list_.PlayIndex() < 0) list_.CloseTrack();
  }
  showMessage_(SearchAllMessage(int(SearchModeKind::Extract), int(kept.size())));
}

void ListSearch::PlayNext(bool fromTop, const std::function<bool(int)>& matches) {
  const bool backward = settings_.SearchPrev;
  // With nothing playing (-1) a forward walk starts at 0; a backward walk starts at -2 and finds
  // nothing until the wrap covers the whole list.
  int start = backward ? list_.PlayIndex() - 1 : list_.PlayIndex() + 1;
  if (fromTop) start = backward ? list_.TrackCount() - 1 : 0;
  // Wraps, unlike SelectNext: with 5 entries and entry 3 playing, a forward walk tests 4, then 0
  // to 3, so the playing entry is tested last.
  const int found = FindMatch(list_.TrackCount(), start, backward, true, matches);
  if (found >= 0) list_.PlayTrack(found);
  showMessage_(SearchNextMessage(int(SearchModeKind::PlayNext), found));
}

void ListSearch::AddressSearch(const QString& text, AddressKind kind) {
  if (text.isEmpty()) return;
  auto mode = static_cast<SearchModeKind>(settings_.SearchMode);
  if (kind == AddressKind::Typed) {
    // Typing never replaces the list or starts a track.
    if (mode == SearchModeKind::PlayNext) return;
    if (mode == SearchModeKind::Extract) mode = SearchModeKind::SelectAll;
  }
  // A new text searches from the top; the same text again continues from the current selection or
  // track.
  const bool changed = text != lastAddressText_;
  lastAddressText_ = text;
  // AddSearchString makes the text the first string, which Run reads; the snapshot lets a typed
  // search leave the history as it was.
  const QStringList before = history_.Strings();
  history_.AddSearchString(text);
  Run(mode, changed);
  if (kind == AddressKind::Typed) history_.ReplaceStrings(before);
}

}  // namespace lorvo
