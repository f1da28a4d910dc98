#pragma once
// The text dialog: a message line, a text field with a drop-down of the texts
// given earlier in this run, and OK, cancel and browse. One dialog serves the
// whole run, so every use shares the drop-down.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace lorvo {

class TTextForm : public QDialog {
  Q_OBJECT
 public:
  enum class Result { Ok, Cancel, Browse };

  explicit TTextForm(QWidget* parent = nullptr);

  // Shows the dialog modally; an empty caption or message shows the default
  // one. A request while the dialog is shown gives Cancel at once.
  Result Ask(const QString& caption, const QString& message, const QString& text, bool browseEnabled);
  QString Text() const;
  // The earlier texts, newest first.
  QStringList History() const;

 private:
  void Remember(const QString& text);

  QLabel* message_;
  QComboBox* text_;
  QPushButton* browse_;
  bool showing_ = false;
};

}  // namespace lorvo
