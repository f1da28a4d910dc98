#pragma once
// A list view that shows, for the item under the pointer, a hint laid over
// the item: by default only when the item's text is cut off, otherwise what
// its owner's handler decides. The hint is drawn in the list's own font.
#include <QListView>
#include <QPointer>
#include <functional>

class QLabel;
class QTimer;

namespace lorvo {

// What a handler may change before an item's hint shows.
struct ItemHint {
  int Row = -1;
  QString Text;        // the item's text unless the handler replaces it
  bool CanShow = false;  // the text is wider than the list
  QPoint At;           // top-left corner in screen coordinates
  QPoint Pointer;      // the pointer in viewport coordinates
  int ShowMs = 10000;  // how long the hint stays
};

class THintListBox : public QListView {
  Q_OBJECT
 public:
  explicit THintListBox(QWidget* parent = nullptr);
  ~THintListBox() override;

  // Item hints instead of the plain tooltip of the control.
  bool ShowItemHint() const { return showItemHint_; }
  void SetShowItemHint(bool on);
  // Called before each item hint; it may replace the text, move the hint or
  // set CanShow false to suppress it.
  void SetItemHintHandler(std::function<void(ItemHint&)> handler) { onShowItemHint_ = std::move(handler); }
  // The hint window while shown, else null.
  QLabel* ShownHint() const;
  void HideItemHint();

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  void ShowHint(const QPoint& pointer);

  bool showItemHint_ = true;
  std::function<void(ItemHint&)> onShowItemHint_;
  QPointer<QLabel> hint_;
  QTimer* hideTimer_ = nullptr;
  int hintRow_ = -1;
};

}  // namespace lorvo
