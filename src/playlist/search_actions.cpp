/*
 * Turns the two search actions into calls. Search fills the dialog from the search settings, the
 * history and the address box, copies the dialog's answer back into settings and history, and runs
 * the search only when a text was given. SearchNext repeats the last search through ListSearch, or
 * falls back to Search. The answer is fully stored before RunSearch is called.
 */
#include "playlist/search_actions.h"

#include <QScopedValueRollback>

#include "input/action_catalogue.h"
#include "playlist/history/search_history.h"
#include "playlist/list_search_run.h"
#include "settings/general_settings.h"

namespace lorvo {
namespace {

// The catalogue runs these members when the actions of these names fire.
constexpr ActionCatalogue::MethodRow<SearchActions> kRows[] = {
    {"SearchAction", &SearchActions::Search},
    {"SearchNextAction", &SearchActions::SearchNext},
};

}  // namespace

SearchActions::SearchActions(ActionCatalogue& actions, GeneralSettings& settings, SearchHistory& history,
                             ListSearch& search, SearchDialogPort& dialog)
    : settings_(settings), history_(history), search_(search), dialog_(dialog) {
  actions.SetHandlers(*this, kRows);
}

void SearchActions::Search() {
  if (dialogShown_) return;
  // Taken before the dialog opens, so the box gets the text back only if it was in search mode at
  // the start. Otherwise the dialog starts from the newest history string, or from an empty text
  // when the history is empty.
  const std::optional<QString> boxText = addressBox_ ? addressBox_->SearchText() : std::nullopt;
  const SearchDialogValues shown{settings_.SearchTarget, settings_.SearchMode,     settings_.SearchPrev,
                                 settings_.SearchTop,    settings_.SearchMatchCase, settings_.SearchMatchByte,
                                 history_.Strings(),     boxText.value_or(history_.Strings().value(0))};
  std::optional<SearchDialogValues> chosen;
  {
    // The rollback clears the flag however AskSearch returns, and a Search call made while the
    // dialog is open returns at once.
    const QScopedValueRollback shownWhileAsking(dialogShown_, true);
    chosen = dialog_.AskSearch(shown);
  }
  // Cancel leaves the settings, the history and the box untouched.
  if (!chosen) return;
  if (boxText) addressBox_->SetSearchText(chosen->Text);
  settings_.SearchTarget = chosen->Target;
  settings_.SearchMode = chosen->Mode;
  settings_.SearchPrev = chosen->Prev;
  settings_.SearchTop = chosen->Top;
  settings_.SearchMatchCase = chosen->MatchCase;
  settings_.SearchMatchByte = chosen->MatchByte;
  history_.ReplaceStrings(chosen->History);
  // An empty text keeps the new settings and history but searches for nothing.
  if (chosen->Text.isEmpty()) return;
  history_.AddSearchString(chosen->Text);
  search_.RunSearch();
}

void SearchActions::SearchNext() {
  // With no history there is nothing to repeat, so the dialog opens instead.
  if (history_.Strings().isEmpty())
    Search();
  else
    search_.RunSearchNext();
}

}  // namespace lorvo
