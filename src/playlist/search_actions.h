#pragma once
// SearchAction opens the search dialog; SearchNextAction searches again from
// where the last search stopped, or opens the dialog when nothing was searched
// for yet.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace lorvo {

class ActionCatalogue;
class ListSearch;
class SearchHistory;
struct GeneralSettings;

// What the search dialog edits: the search settings, the history as its
// drop-down list, and the text to search for.
struct SearchDialogValues {
  uint8_t Target = 0;
  uint8_t Mode = 0;
  bool Prev = false;
  bool Top = true;
  bool MatchCase = false;
  bool MatchByte = false;
  QStringList History;
  QString Text;
  bool operator==(const SearchDialogValues&) const = default;
};

class SearchDialogPort {
 public:
  virtual ~SearchDialogPort() = default;
  // The values after OK; nothing after Cancel.
  virtual std::optional<SearchDialogValues> AskSearch(const SearchDialogValues& values) = 0;
};

class SearchActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the catalogue.
  SearchActions(ActionCatalogue& actions, GeneralSettings& settings, SearchHistory& history, ListSearch& search,
                SearchDialogPort& dialog);
  SearchActions(const SearchActions&) = delete;
  SearchActions& operator=(const SearchActions&) = delete;

  // A second request while the dialog is shown does nothing.
  void Search();
  void SearchNext();

 private:
  GeneralSettings& settings_;
  SearchHistory& history_;
  ListSearch& search_;
  SearchDialogPort& dialog_;
  bool dialogShown_ = false;
};

}  // namespace lorvo
