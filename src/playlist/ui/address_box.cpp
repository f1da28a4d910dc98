/*
 * Implements the address combo box and its image label, both of which pass user actions to an
 * AddressBoxControl set by Bind; until then the control_ checks make most handlers do nothing.
 * showPopup asks the control for the drop-down each time it opens and keeps it in items_.
 * AddressItemsModel shows those rows by pointer, without copying them. Keys and drops reach the
 * box either directly or through an event filter on its line edit, and both paths share KeyPressed
 * and Dropped. The label drags the control's DragText or reports a click. A chosen row is handled
 * later through a zero-delay timer.
 */
#include "playlist/ui/address_box.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCompleter>
#include <QDrag>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QStyle>
#include <QTimer>

namespace lorvo {

// The drop-down's items over one AddressDropDown: a window of up to 100,000
// entries stays one model, never a widget item per entry.
class AddressItemsModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // The pointer often stays the same while the contents change, so the box calls this after each
  // replacement of items_ to make views reread every row.
  void Reset(const AddressDropDown* items) {
    beginResetModel();
    items_ = items;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    // A flat list has no children, so a valid parent has no rows; without items the model is
    // empty.
    return parent.isValid() || !items_ ? 0 : static_cast<int>(items_->Texts.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!items_ || !index.isValid() || index.row() >= items_->Texts.size()) return {};
    const QString& text = items_->Texts[index.row()];
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: {
        // Line breaks are shown as blanks in the one-line rows, while the tooltip keeps the text
        // exactly as it is.
        QString shown = text;
        return shown.replace(u'\r', u' ').replace(u'\n', u' ');
      }
      case Qt::ToolTipRole: return text;
      case Qt::FontRole:
        if (index.row() == items_->Current) {
          QFont font;
          font.setBold(true);
          return font;
        }
        return {};
      default: return {};
    }
  }

 private:
  const AddressDropDown* items_ = nullptr;
};

namespace {

// Search and Open use theme icons with style fallbacks. File shows the system icon of an existing
// file, and otherwise a clear icon.
QIcon ImageIcon(AddressImage image, const QString& fileName, const QWidget& widget) {
  QStyle& style = *widget.style();
  switch (image) {
    case AddressImage::Search:
      return QIcon::fromTheme(QStringLiteral("edit-find"), style.standardIcon(QStyle::SP_FileDialogContentsView));
    case AddressImage::Open:
      return QIcon::fromTheme(QStringLiteral("document-open"), style.standardIcon(QStyle::SP_DialogOpenButton));
    case AddressImage::File: break;
  }
  const QFileInfo info(fileName);
  if (!fileName.isEmpty() && info.exists()) return QFileIconProvider().icon(info);
  return QIcon::fromTheme(QStringLiteral("edit-clear"), style.standardIcon(QStyle::SP_DialogResetButton));
}

QStringList ListEntries(const QMimeData& data) {
  // The list entries format carries one UTF-8 entry per line; empty lines are dropped.
  return QString::fromUtf8(data.data(QLatin1String(kListEntriesMime))).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

AddressImageLabel::AddressImageLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("AddressImage"));
  // Matches the 16 by 16 pixmap that Show draws; the label sits in the edit's left text margin set
  // in the AddressBox constructor.
  setFixedSize(16, 16);
  // Without its own cursor the label would take the text cursor of its parent edit.
  setCursor(Qt::ArrowCursor);
}

void AddressImageLabel::Show(AddressImage image, const QIcon& icon) {
  image_ = image;
  setPixmap(icon.pixmap(16, 16));
}

void AddressImageLabel::mousePressEvent(QMouseEvent* event) {
  // Only a left press can start a drag or a click; other buttons go to QLabel.
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  pressed_ = true;
  pressedAt_ = event->position().toPoint();
}

void AddressImageLabel::mouseMoveEvent(QMouseEvent* event) {
  // A drag starts only once the press has moved the platform's drag distance, and at most once per
  // press, because pressed_ is cleared.
  if (!pressed_ || !control_ ||
      (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  pressed_ = false;
  const QString text = control_->DragText();
  if (text.isEmpty()) return;
  // The text is offered in the address format, which AddressBox::Dropped reads, and as plain text
  // for other targets; the QDrag takes ownership of the data.
  auto* data = new QMimeData;
  data->setData(QLatin1String(kAddressMime), text.toUtf8());
  data->setText(text);
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  if (pixmap().isNull() == false) drag->setPixmap(pixmap());
  drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

void AddressImageLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts only when the left press was not used for a drag and the release is still over
  // the label.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && control_) control_->ImageClicked();
}

AddressBox::AddressBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("AddressBox"));
  setEditable(true);
  // NoInsert keeps typed text out of the model, which is filled only from the control.
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(20);
  setMinimumContentsLength(24);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  model_ = new AddressItemsModel(this);
  setModel(model_);
  // Uniform item sizes let the view skip measuring each row, which matters for windows of up to
  // 100,000 entries.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);

  // Paths complete from the file system as they are typed.
  auto* files = new QFileSystemModel(this);
  // An empty root path lets completion start from the top of the file system.
  files->setRootPath(QString());
  files->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
  auto* completer = new QCompleter(files, this);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  setCompleter(completer);

  QLineEdit* edit = lineEdit();
  // The box takes the focus when clicked or asked for (Alt+D), never as the
  // window's first control, where keys belong to the player.
  setFocusPolicy(Qt::ClickFocus);
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setTextMargins(kImageMargin, 0, 0, 0);
  edit->installEventFilter(this);
  // The label is a child of the edit, and resizeEvent places it in the margin above.
  image_ = new AddressImageLabel(edit);
  // A chosen item is acted on once the box's own selection handling is done.
  connect(this, &QComboBox::activated, this, [this](int row) {
    // The row and a copy of items_ are captured when the row is activated, because a SetItems
    // before the timer fires may replace items_.
    QTimer::singleShot(0, this, [this, row, items = items_] {
      if (control_) control_->Choose(items, row);
    });
  });
}

AddressBox::~AddressBox() = default;

void AddressBox::Bind(AddressBoxControl& control) {
  control_ = &control;
  image_->Bind(control);
  // This is connected only on Bind, and textEdited fires only for user edits, so SetText and
  // SetItems never reach the control through it.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { control_->TextEdited(text); });
  ShowImage(AddressImageFor(control.SearchMode(), Text()), QString());
}

QString AddressBox::Text() const { return lineEdit()->text(); }

void AddressBox::SetText(const QString& text) {
  lineEdit()->setText(text);
  setToolTip(text);
}

void AddressBox::ShowImage(AddressImage image, const QString& fileName) {
  image_->Show(image, ImageIcon(image, fileName, *this));
}

bool AddressBox::HasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  // True when the focus is on the box or any widget inside it, such as the line edit.
  return focus && (focus == this || isAncestorOf(focus));
}

void AddressBox::KeepFocus(const std::function<void()>& search) {
  const bool focused = HasFocus();
  search();
  // Focus is given back only when the box had it and the search took it; a box without focus is
  // left alone.
  if (focused && !HasFocus()) setFocus(Qt::OtherFocusReason);
}

void AddressBox::SetItems(AddressDropDown items) {
  // The text is saved because setCurrentIndex on an editable box overwrites the edit with the
  // row's text.
  const QString text = Text();
  // Blocking signals keeps the reset and the index change from emitting the box's index signals.
  const QSignalBlocker blocker(this);
  items_ = std::move(items);
  model_->Reset(&items_);
  setCurrentIndex(items_.Current);
  lineEdit()->setText(text);
}

void AddressBox::showPopup() {
  // The items are fetched each time the popup opens, so they reflect the control at that moment.
  if (control_) SetItems(control_->DropDown());
  QComboBox::showPopup();
  // Centres the current row so that it shows even deep in a long list.
  if (items_.Current >= 0) view()->scrollTo(model_->index(items_.Current, 0), QAbstractItemView::PositionAtCenter);
}

void AddressBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  const QLineEdit* edit = lineEdit();
  // Keeps the label at the edit's left edge and centred vertically after every resize.
  image_->move(1, (edit->height() - image_->height()) / 2);
}

bool AddressBox::Dropped(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data || !control_) return false;
  const bool address = data->hasFormat(QLatin1String(kAddressMime));
  const bool entries = data->hasFormat(QLatin1String(kListEntriesMime));
  if (!address && !entries) return false;
  // Accepting the drag on enter and move shows the drop as allowed; only the final Drop event
  // below acts on it.
  event->acceptProposedAction();
  if (event->type() != QEvent::Drop) return true;
  // When both formats are present, the address wins over the list entries.
  if (address)
    control_->ShowAddress(QString::fromUtf8(data->data(QLatin1String(kAddressMime))));
  else
    control_->DropEntries(ListEntries(*data));
  return true;
}

bool AddressBox::KeyPressed(const QKeyEvent& key) {
  // Any modifier other than the keypad one leaves the key to QComboBox, so combinations like
  // Alt+Down keep their combo box meaning.
  if (!control_ || (key.modifiers() & ~Qt::KeypadModifier)) return false;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: control_->Execute(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // A drop-down of more than one row is emptied before stepping, so none of the earlier rows
      // remain in the box.
      if (count() > 1) SetItems({});
      control_->Step(key.key() == Qt::Key_Up);
      return true;
    default: return false;
  }
}

void AddressBox::keyPressEvent(QKeyEvent* event) {
  if (!KeyPressed(*event)) QComboBox::keyPressEvent(event);
}

bool AddressBox::eventFilter(QObject* watched, QEvent* event) {
  // Only the line edit is filtered, and only once a control is bound.
  if (watched != lineEdit() || !control_) return QComboBox::eventFilter(watched, event);
  switch (event->type()) {
    // The box passes its keys on to its edit field; keys sent to the field
    // itself (an input method, a test) come here.
    case QEvent::KeyPress:
      if (KeyPressed(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Returning true here keeps the edit from handling a drop that Dropped has already taken.
      if (Dropped(static_cast<QDropEvent*>(event))) return true;
      break;
    default: break;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace lorvo
