/*
 * One reusable modal text dialog: Ask sets the caption, message, text and browse state, runs exec
 * and maps its result to Ok, Browse or Cancel. An accepted text is moved to the front of the
 * drop-down by Remember, so History runs newest first without exact duplicates. The showing_ flag
 * turns a second Ask, arriving while exec is running, into an immediate Cancel.
 */
#include "playlist/ui/text_form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/message_table.h"

namespace lorvo {
namespace {

const QString kCaption = QStringLiteral("入力");
const QString kMessage = QStringLiteral("文字列を入力してください。");
// done(2) ends exec with a value distinct from Rejected (0) and Accepted (1).
constexpr int kBrowseResult = 2;  // beside QDialog's Accepted and Rejected

}  // namespace

TTextForm::TTextForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TTextForm"));
  message_ = new QLabel(kMessage, this);
  message_->setObjectName(QStringLiteral("Message"));
  text_ = new QComboBox(this);
  text_->setObjectName(QStringLiteral("TextBox"));
  text_->setEditable(true);
  // Without a completer, typing does not fill in earlier texts on its own.
  text_->setCompleter(nullptr);
  // The list is kept in Remember's order, never by what the user types.
  text_->setInsertPolicy(QComboBox::NoInsert);
  text_->setMinimumWidth(360);
  auto* label = new QLabel(QStringLiteral("文字列(&S):"), this);
  label->setBuddy(text_);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(WordingText(Wording::CancelButton), QDialogButtonBox::RejectRole);
  browse_ = buttons->addButton(QStringLiteral("参照(&B)..."), QDialogButtonBox::ActionRole);
  browse_->setObjectName(QStringLiteral("BrowseButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Browse ends exec with kBrowseResult rather than accepting.
  connect(browse_, &QPushButton::clicked, this, [this] { done(kBrowseResult); });

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(text_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addLayout(field);
  layout->addWidget(buttons);
}

TTextForm::Result TTextForm::Ask(const QString& caption, const QString& message, const QString& text,
                                 bool browseEnabled) {
  if (showing_) return Result::Cancel;
  // The rollback resets showing_ on every return path below.
  QScopedValueRollback showing(showing_, true);
  setWindowTitle(caption.isEmpty() ? kCaption : caption);
  message_->setText(message.isEmpty() ? kMessage : message);
  browse_->setEnabled(browseEnabled);
  text_->setEditText(text);
  // Selecting all lets the first keystroke replace the preset text.
  text_->lineEdit()->selectAll();
  text_->setFocus();
  const int result = exec();
  // Remember runs before returning, so Text() afterwards gives the accepted text, now item 0.
  if (result == QDialog::Accepted) {
    Remember(Text());
    return Result::Ok;
  }
  // Browse keeps the edit text as typed, so the caller can still read it through Text().
  if (result == kBrowseResult) return Result::Browse;
  // Cancel puts the newest remembered text back in the edit; with an empty history the edit stays
  // as typed.
  if (text_->count() > 0) text_->setCurrentIndex(0);
  return Result::Cancel;
}

QString TTextForm::Text() const { return text_->currentText(); }

QStringList TTextForm::History() const {
  QStringList items;
  for (int i = 0; i < text_->count(); ++i) items << text_->itemText(i);
  return items;
}

void TTextForm::Remember(const QString& text) {
  if (text.isEmpty()) return;
  // The match is exact and case-sensitive, so "Abc" and "abc" are both kept; a repeated text is
  // removed and re-inserted at 0, moving it to the front.
  const int earlier = text_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (earlier >= 0) text_->removeItem(earlier);
  text_->insertItem(0, text);
  text_->setCurrentIndex(0);
}

}  // namespace lorvo
