#pragma once
// The question before a session action: OK runs it, and so does nobody
// answering before the count-down ends. Built once and reused.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lorvo {

class CountdownDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTotalMs = 30000;
  static constexpr int kTickMs = 100;

  explicit CountdownDialog(QWidget* parent = nullptr, int totalMs = kTotalMs);

  // Takes effect from the next showing.
  void SetTotalMs(int totalMs) { totalMs_ = totalMs; }

  // Asks whether to run the action with this caption and waits for the
  // answer: true for OK or the count-down running out. While the question is
  // already up, a second one is not asked (false).
  bool Confirm(const QString& caption);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Tick();
  void ShowElapsed();

  QLabel* message_;
  QLabel* countdown_;
  QProgressBar* progress_;
  QPushButton* ok_;
  QTimer* timer_;
  int totalMs_;
  int elapsedMs_ = 0;
};

}  // namespace lorvo
