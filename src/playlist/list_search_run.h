#pragma once
// Runs a search over the play list with the search settings and the newest
// string of the search history, and reports the result on the status line and
// the display.
#include <QString>
#include <functional>

namespace lorvo {

class PlayList;
class SearchHistory;
struct GeneralSettings;
struct Message;

// SearchMode.
enum class SearchModeKind : uint8_t { SelectNext = 0, SelectAll = 1, Extract = 2, PlayNext = 3 };

// The list view as a search sees it; rows are the list's entry indexes.
class SearchListView {
 public:
  virtual ~SearchListView() = default;
  // -1 when nothing is selected.
  virtual int FirstSelected() const = 0;
  virtual void ClearSelection() = 0;
  // Shows the list panel; when it is then visible, focuses the view, selects
  // only `row` and scrolls it into view.
  virtual void SelectOnly(int row) = 0;
  // Each row selected when `selected` says so; with any selected, shows the
  // list panel and focuses the view.
  virtual void SetSelection(const std::function<bool(int)>& selected, bool anySelected) = 0;
};

class ListSearch {
 public:
  // All are read at every search.
  ListSearch(GeneralSettings& settings, SearchHistory& history, PlayList& list, SearchListView& view,
             std::function<void(const Message&)> showMessage);

  // The search with the first string of the history; nothing without one.
  void RunSearch();
  // Searches again from where the last search stopped.
  void RunSearchNext();

  // What the address box's typing and Enter ask for.
  enum class AddressKind {
    Typed,    // not kept in the history; extract selects instead and play does not search
    Entered,  // kept in the history
  };
  // A repeat of the previous text walks on to the next match in the modes
  // that select or play one entry; a new text starts from the first.
  void AddressSearch(const QString& text, AddressKind kind);

 private:
  void Run(SearchModeKind mode, bool fromTop);
  void SelectNext(bool fromTop, const std::function<bool(int)>& matches);
  void SelectAll(const std::function<bool(int)>& matches);
  void Extract(const std::function<bool(int)>& matches);
  void PlayNext(bool fromTop, const std::function<bool(int)>& matches);

  GeneralSettings& settings_;
  SearchHistory& history_;
  PlayList& list_;
  SearchListView& view_;
  std::function<void(const Message&)> showMessage_;
  QString lastAddressText_;
};

}  // namespace lorvo
