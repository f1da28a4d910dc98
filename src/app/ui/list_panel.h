#pragma once
// The list panel beside the display: the list's button bar, the folder box
// and the play list, top to bottom. The button bar and the folder box can be
// hidden; the list takes the rest.
#include <QWidget>

class QToolBar;
class QVBoxLayout;

namespace lorvo {

class ActionCatalogue;

class ListPanel : public QWidget {
  Q_OBJECT
 public:
  // `list` becomes the panel's child.
  ListPanel(ActionCatalogue& actions, QWidget& list, QWidget* parent = nullptr);

  QToolBar& ButtonBar() const { return *buttons_; }
  // The folder box goes between the button bar and the list.
  void SetSubBox(QWidget& box);
  void SetButtonBarVisible(bool visible);
  void SetSubBoxVisible(bool visible);

 private:
  QVBoxLayout* column_;
  QToolBar* buttons_;
  QWidget* subBox_ = nullptr;
  bool subBoxVisible_ = true;
};

}  // namespace lorvo
