#pragma once
// The address box: an editable combo box with the address image in its left
// margin, completion over the file system and a drop-down filled each time it
// opens. Its rules live in AddressBoxControl; it shows and forwards.
#include <QComboBox>
#include <QLabel>
#include <QPoint>

#include "playlist/address_box_control.h"

namespace lorvo {

class AddressItemsModel;

// The image beside the box's text: a click runs what it shows, and with a
// file it can be dragged to other controls.
class AddressImageLabel : public QLabel {
  Q_OBJECT
 public:
  explicit AddressImageLabel(QWidget* parent);
  void Bind(AddressBoxControl& control) { control_ = &control; }
  AddressImage Image() const { return image_; }
  void Show(AddressImage image, const QIcon& icon);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  AddressBoxControl* control_ = nullptr;
  AddressImage image_ = AddressImage::Open;
  QPoint pressedAt_;
  bool pressed_ = false;
};

class AddressBox : public QComboBox, public AddressBoxView {
  Q_OBJECT
 public:
  static constexpr int kImageMargin = 18;

  explicit AddressBox(QWidget* parent = nullptr);
  ~AddressBox() override;
  // The control follows the box from here on.
  void Bind(AddressBoxControl& control);
  AddressImageLabel& ImageLabel() const { return *image_; }

  // AddressBoxView
  QString Text() const override;
  void SetText(const QString& text) override;
  void ShowImage(AddressImage image, const QString& fileName) override;
  void KeepFocus(const std::function<void()>& search) override;

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The drop-down's items, the current one selected; the text stays.
  void SetItems(AddressDropDown items);
  bool Dropped(QDropEvent* event);
  // Enter, Up and Down; false for keys the box handles as any combo box.
  bool KeyPressed(const QKeyEvent& key);
  bool HasFocus() const;

  AddressBoxControl* control_ = nullptr;
  AddressImageLabel* image_ = nullptr;
  AddressItemsModel* model_ = nullptr;
  AddressDropDown items_;
};

}  // namespace lorvo
