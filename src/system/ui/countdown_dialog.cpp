/*
 * A modal OK/cancel question. A 100 ms timer advances a progress bar and a seconds-left label, and
 * clicks OK itself once the total has run out. Showing the dialog resets and starts the count and
 * hiding it stops the timer, so each Confirm starts from zero.
 */
#include "system/ui/countdown_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace lorvo {

CountdownDialog::CountdownDialog(QWidget* parent, int totalMs)
    : QDialog(parent),
      message_(new QLabel(this)),
      countdown_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      timer_(new QTimer(this)),
      totalMs_(totalMs) {
  setWindowTitle(QStringLiteral("カウントダウン"));
  message_->setObjectName(QStringLiteral("message"));
  countdown_->setObjectName(QStringLiteral("countdown"));
  progress_->setTextVisible(false);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(progress_);
  layout->addWidget(countdown_);
  layout->addWidget(buttons);
  timer_->setInterval(kTickMs);
  connect(timer_, &QTimer::timeout, this, &CountdownDialog::Tick);
}

bool CountdownDialog::Confirm(const QString& caption) {
  // A request while the dialog is up returns false at once rather than nesting a second exec().
  if (isVisible()) return false;
  setWindowTitle(caption);
  message_->setText(caption + QStringLiteral("をしてよろしいですか？"));
  return exec() == QDialog::Accepted;
}

void CountdownDialog::showEvent(QShowEvent* event) {
  elapsedMs_ = 0;
  // At least 1, so a total of zero still gives a valid range; Tick then accepts at the first tick.
  progress_->setRange(0, std::max(totalMs_, 1));
  ShowElapsed();
  timer_->start();
  QDialog::showEvent(event);
}

void CountdownDialog::hideEvent(QHideEvent* event) {
  timer_->stop();
  QDialog::hideEvent(event);
}

void CountdownDialog::Tick() {
  elapsedMs_ += kTickMs;
  ShowElapsed();
  if (elapsedMs_ < totalMs_) return;
  timer_->stop();
  // The click goes through the button box's accepted signal, so exec() returns Accepted just as
  // for the user's own click.
  ok_->click();
}

void CountdownDialog::ShowElapsed() {
  const int remainingMs = std::max(totalMs_ - elapsedMs_, 0);
  progress_->setValue(std::min(elapsedMs_, totalMs_));
  // Seconds are rounded down: with a total of 30000, after 251 ticks 4900 ms remain and the label
  // shows 4.
  countdown_->setText(
      QStringLiteral("操作を行わなかった場合 %1 秒後に自動的に実行します。").arg(remainingMs / 1000));
}

}  // namespace lorvo
