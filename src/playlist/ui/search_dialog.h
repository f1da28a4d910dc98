#pragma once
// The search dialog ("検索"): the text with the search history as its
// drop-down, what is searched, what a match does, the direction and the
// matching options.
#include <QDialog>
#include <functional>

#include "playlist/search_actions.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace lorvo {

class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  // `confirm` asks a Yes/No question before the history is emptied.
  SearchDialog(const SearchDialogValues& values, std::function<bool(const QString&)> confirm,
               QWidget* parent = nullptr);

  // What the controls hold.
  SearchDialogValues Values() const;

 private:
  void ModeChosen(int mode);
  void ClearHistory();

  std::function<bool(const QString&)> confirm_;
  QComboBox* text_;
  QButtonGroup* targets_;
  QButtonGroup* modes_;
  QButtonGroup* directions_;
  QCheckBox* top_;
  QCheckBox* matchCase_;
  QCheckBox* matchByte_;
};

}  // namespace lorvo
