#pragma once
// The folder box: a plain combo box that shows where the list came from and
// offers its sibling folders or play lists. Its rules live in SubBoxControl.
#include <QComboBox>

#include "playlist/sub_box_control.h"

namespace lorvo {

class SubBox : public QComboBox {
  Q_OBJECT
 public:
  explicit SubBox(QWidget* parent = nullptr);
  void Bind(SubBoxControl& control);

  // ShowListSource: the control's text as the only item.
  void ShowListSource(const QString& listSource);
  // The name of an item (its full path).
  QString Name(int row) const;

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Fill(const QStringList& names, int selected);

  SubBoxControl* control_ = nullptr;
};

}  // namespace lorvo
