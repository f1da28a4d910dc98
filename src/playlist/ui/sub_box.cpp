/*
 * A combo box that shows where the list came from and hands every decision to a bound
 * SubBoxControl. Bind stores the control and shows its text as the only item; opening the popup
 * refills the items from the control's DropDown. Activation, plain Up/Down keys and dropped
 * addresses or list entries are passed on to the control. Each item stores its full path as data,
 * while its display text is a track caption. Without a bound control the box only shows items and
 * drops do nothing.
 */
#include "playlist/ui/sub_box.h"

#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include "playlist/address_text.h"
#include "playlist/track_caption.h"

namespace lorvo {
namespace {

// A null MIME object is refused; either of the two formats is enough.
bool CarriesTexts(const QMimeData* data) {
  return data && (data->hasFormat(QLatin1String(kAddressMime)) || data->hasFormat(QLatin1String(kListEntriesMime)));
}

// The address format wins when both are present. List entries are newline-separated UTF-8 with
// empty lines dropped: "a\n\nb\n" gives "a" and "b".
QStringList DroppedTexts(const QMimeData& data) {
  if (data.hasFormat(QLatin1String(kAddressMime)))
    return {QString::fromUtf8(data.data(QLatin1String(kAddressMime)))};
  return QString::fromUtf8(data.data(QLatin1String(kListEntriesMime))).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

SubBox::SubBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("SubBox"));
  setAcceptDrops(true);
  setFocusPolicy(Qt::ClickFocus);
  setMaxVisibleItems(20);
  setMinimumContentsLength(16);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setIconSize(QSize(16, 16));
  // A chosen item opens once the box's own selection handling is done.
  connect(this, &QComboBox::activated, this, [this](int row) {
    // The name is taken at activation time, so a refill before the deferred call runs does not
    // change what is chosen. Choose gives the row to show, or a negative value to keep the current
    // one.
    QTimer::singleShot(0, this, [this, name = Name(row)] {
      if (!control_) return;
      const int back = control_->Choose(name);
      if (back >= 0) setCurrentIndex(back);
    });
  });
}

void SubBox::Bind(SubBoxControl& control) {
  control_ = &control;
  ShowListSource(control.Text());
}

void SubBox::Fill(const QStringList& names, int selected) {
  // Blocking signals keeps clear() and setCurrentIndex() from reporting index changes during a
  // refill.
  const QSignalBlocker blocker(this);
  clear();
  const QFileIconProvider icons;
  // With no control bound, extensions are shown.
  const bool showExt = !control_ || control_->ShowExt();
  for (const QString& name : names)
    addItem(icons.icon(QFileInfo(name)), MakeTrackCaption(name, showExt, ExtensionMode::DropForExistingFile), name);
  setCurrentIndex(selected);
}

void SubBox::ShowListSource(const QString& listSource) {
  if (control_) control_->ShowListSource(listSource);
  // An empty source leaves no items and index -1; otherwise it becomes item 0 and is selected.
  Fill(listSource.isEmpty() ? QStringList() : QStringList{listSource}, listSource.isEmpty() ? -1 : 0);
  setToolTip(control_ ? control_->Hint() : QString());
}

QString SubBox::Name(int row) const { return itemData(row).toString(); }

void SubBox::showPopup() {
  if (control_) {
    const SubBoxItems items = control_->DropDown();
    Fill(items.Names, items.Selected);
  }
  QComboBox::showPopup();
}

void SubBox::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is ignored so keypad arrows count as plain; any other modifier leaves the key
  // to the base class.
  const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
  if (control_ && plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    // The argument is true for Up and false for Down.
    control_->Step(event->key() == Qt::Key_Up);
    return;
  }
  QComboBox::keyPressEvent(event);
}

void SubBox::dragEnterEvent(QDragEnterEvent* event) {
  if (CarriesTexts(event->mimeData())) event->acceptProposedAction();
}

void SubBox::dragMoveEvent(QDragMoveEvent* event) {
  if (CarriesTexts(event->mimeData())) event->acceptProposedAction();
}

void SubBox::dropEvent(QDropEvent* event) {
  if (!control_ || !CarriesTexts(event->mimeData())) return;
  event->acceptProposedAction();
  control_->DropTexts(DroppedTexts(*event->mimeData()));
}

}  // namespace lorvo
