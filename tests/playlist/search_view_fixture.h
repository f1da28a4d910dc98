#pragma once
// The list view as a search sees it, as rows of a list of `rows` entries.
#include <QList>
#include <algorithm>
#include <functional>

#include "playlist/list_search_run.h"

namespace lorvo::test {

// The list view's selection as rows.
class FakeSearchView : public SearchListView {
 public:
  int FirstSelected() const override {
    return selected.isEmpty() ? -1 : *std::min_element(selected.begin(), selected.end());
  }
  void ClearSelection() override { selected.clear(); }
  void SelectOnly(int row) override {
    selected = {row};
    ++shown;
  }
  void SetSelection(const std::function<bool(int)>& isSelected, bool anySelected) override {
    selected.clear();
    for (int i = 0; i < rows; ++i)
      if (isSelected(i)) selected << i;
    if (anySelected) ++shown;
  }
  QList<int> selected;
  int rows = 0;
  int shown = 0;
};

}  // namespace lorvo::test
