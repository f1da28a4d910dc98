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

// The address box while it may hold words to search for.
class AddressSearchText {
 public:
  virtual ~AddressSearchText() = default;
  // The box's text in search mode; nothing when it holds something to open.
  virtual std::optional<QString> SearchText() const = 0;
  // The text searched for from the dialog, shown in the box.
  virtual void SetSearchText(const QString& text) = 0;
};

class SearchActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the catalogue.
  SearchActions(ActionCatalogue& actions, GeneralSettings& settings, SearchHistory& history, ListSearch& search,
                SearchDialogPort& dialog);
  SearchActions(const SearchActions&) = delete;
  SearchActions& operator=(const SearchActions&) = delete;

  // While the address box is in search mode the dialog starts from its text
  // and gives it back the text searched for.
  void SetAddressBox(AddressSearchText* box) { addressBox_ = box; }

  // A second request while the dialog is shown does nothing.
  void Search();
  void SearchNext();

 private:
  GeneralSettings& settings_;
  SearchHistory& history_;
  ListSearch& search_;
  SearchDialogPort& dialog_;
  AddressSearchText* addressBox_ = nullptr;
  bool dialogShown_ = false;
};

}  // namespace lorvo
