#pragma once
// The window's side of the search in the list: the list box as the search
// sees it, the search dialog, and the search actions over the session's
// settings, history and list.
#include <QObject>
#include <functional>
#include <memory>

#include "playlist/list_search_run.h"
#include "playlist/search_actions.h"

class QWidget;

namespace lorvo {

class PlayListView;
class Session;
struct Message;

class ListSearchWindow : public QObject, public SearchListView, public SearchDialogPort {
  Q_OBJECT
 public:
  // A child of `form`. `showMessage` reports results; `confirm` asks the
  // dialog's Yes/No question.
  ListSearchWindow(Session& session, PlayListView& listBox, std::function<void(const Message&)> showMessage,
                   std::function<bool(const QString&)> confirm, QWidget& form);
  ~ListSearchWindow() override;

  // The search the address box runs as the user types or presses Enter.
  ListSearch& Search() { return *search_; }
  // The search actions, which the address box joins.
  SearchActions& Actions() { return *actions_; }
  // Brings a list panel that hides by itself in front, for a found entry.
  void SetRevealList(std::function<void()> reveal) { revealList_ = std::move(reveal); }

  // SearchListView
  int FirstSelected() const override;
  void ClearSelection() override;
  void SelectOnly(int row) override;
  void SetSelection(const std::function<bool(int)>& selected, bool anySelected) override;

  // SearchDialogPort
  std::optional<SearchDialogValues> AskSearch(const SearchDialogValues& values) override;

 private:
  // The list panel is shown when a search finds something.
  bool ShowListPanel();
  std::function<void()> revealList_;

  Session& session_;
  PlayListView& listBox_;
  QWidget& form_;
  std::function<bool(const QString&)> confirm_;
  std::unique_ptr<ListSearch> search_;
  std::unique_ptr<SearchActions> actions_;
};

}  // namespace lorvo
