#pragma once
// A hint list that floats above every window as a tool window without ever
// taking the focus. While it is shown, the arrow, page, Enter and Escape keys
// pressed in any window of the program come to it, and a press anywhere else
// hides it (the press still reaches its target). A choice is a release or
// Enter over a current item, reported once through Selected.
#include "controls/hint_list_box.h"

namespace lorvo {

class TPopupListBox : public THintListBox {
  Q_OBJECT
 public:
  // Created hidden, without a parent and without tab stop.
  TPopupListBox();
  ~TPopupListBox() override;

  // With n above 0 the client height is n rows; applied again when the font
  // or the model changes.
  int RowCount() const { return rowCount_; }
  void SetRowCount(int rows);
  // The item under the pointer becomes current as it moves; a press that
  // opened the list may be released over an item to choose it.
  bool MouseTracking() const { return mouseTracking_; }
  void SetMouseTracking(bool on) { mouseTracking_ = on; }
  // Up from the first item goes to the last, Down from the last to the first.
  bool RepeatSelect() const { return repeatSelect_; }
  void SetRepeatSelect(bool on) { repeatSelect_ = on; }

  // Shows the list with its top-left corner at `at` (screen coordinates),
  // above every window, without activating it.
  void PopupAt(const QPoint& at);
  // The commands the keys of other windows give while it is shown.
  void Choose();
  void MovePrevious();
  void MoveNext();

  // The height of one row as RowCount counts it.
  int RowHeight() const;

 signals:
  void Showed();
  void Hided();
  void Selected(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  class KeyRouter;
  void Click();
  void SendKey(int key);
  void ApplyRowCount();

  int rowCount_ = 0;
  bool mouseTracking_ = false;
  bool repeatSelect_ = false;
  // A choice is under way: the left button was released or Enter pressed.
  bool pending_ = false;
  bool captured_ = false;
};

}  // namespace lorvo
