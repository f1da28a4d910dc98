// The count-down question on Qt's offscreen platform, with totals short
// enough to run out during the test.
#include "system/ui/countdown_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "support/wait_for.h"

namespace lorvo {
namespace {

// Looks the label up by object name; the tests read the ones named message and countdown.
QString Text(const QDialog& dialog, const char* label) {
  return dialog.findChild<QLabel*>(QLatin1String(label))->text();
}
// Compares whole captions and returns the first match, or nullptr, which the tests assert against
// before clicking.
QPushButton* Button(const QDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Runs `whileAsked` once the question is up, then answers with Confirm's result.
bool Confirm(CountdownDialog& dialog, const QString& caption, std::function<void()> whileAsked) {
  // A zero-delay single shot fires only once an event loop runs, here the one dialog.Confirm waits
  // in, so whileAsked acts on the open question.
  QTimer::singleShot(0, &dialog, [&dialog, whileAsked] {
    // If the dialog never shows within WaitFor's wait, whileAsked is skipped and the question is
    // left to end on its own.
    if (!test::WaitFor([&] { return dialog.isVisible(); })) return;
    whileAsked();
  });
  return dialog.Confirm(caption);
}

TEST(CountdownDialogTest, AsksAboutTheActionAndCountsDownTheWholeSeconds) {
  CountdownDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "カウントダウン");
  QPushButton* ok = Button(dialog, QStringLiteral("OK"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  ASSERT_NE(Button(dialog, QStringLiteral("キャンセル")), nullptr);
  auto* progress = dialog.findChild<QProgressBar*>();

  QString title, message, atStart, later;
  int maximum = 0, value = 0;
  const bool confirmed = Confirm(dialog, QStringLiteral("シャットダウン"), [&] {
    title = dialog.windowTitle();
    message = Text(dialog, "message");
    atStart = Text(dialog, "countdown");
    maximum = progress->maximum();
    // 1.1 s gone: 28.9 s left show as 28.
    test::WaitFor([&] { return progress->value() >= 1100; }, 10000);
    later = Text(dialog, "countdown");
    value = progress->value();
    Button(dialog, QStringLiteral("キャンセル"))->click();
  });
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(title, "シャットダウン");
  EXPECT_EQ(message, "シャットダウンをしてよろしいですか？");
  EXPECT_EQ(atStart, "操作を行わなかった場合 30 秒後に自動的に実行します。");
  EXPECT_EQ(maximum, CountdownDialog::kTotalMs);
  // Exactly 1100, so the bar counts elapsed milliseconds in steps that land on 1100 rather than
  // past it.
  EXPECT_EQ(value, 1100);
  EXPECT_EQ(later, "操作を行わなかった場合 28 秒後に自動的に実行します。");
}

TEST(CountdownDialogTest, NobodyAnsweringConfirmsAtTheEndAndEachShowingStartsAgain) {
  // A 300 ms total, given as the second constructor argument, runs out during the test.
  CountdownDialog dialog(nullptr, 300);
  auto* progress = dialog.findChild<QProgressBar*>();
  QString line;
  // The callback does nothing, so the count reaches its end, and running out answers true.
  EXPECT_TRUE(Confirm(dialog, QStringLiteral("休止"), [] {}));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(progress->value(), 300);
  EXPECT_EQ(Text(dialog, "countdown"), "操作を行わなかった場合 0 秒後に自動的に実行します。");

  // Shown again, the count starts from nothing; and closing it is no.
  dialog.SetTotalMs(60000);
  // Starts at -1 so a callback that never runs fails the check below.
  int shownAt = -1;
  EXPECT_FALSE(Confirm(dialog, QStringLiteral("ログオフ"), [&] {
    shownAt = progress->value();
    line = Text(dialog, "countdown");
    // Closing the window answers false, just as Cancel does.
    dialog.close();
  }));
  EXPECT_EQ(shownAt, 0);
  EXPECT_EQ(line, "操作を行わなかった場合 60 秒後に自動的に実行します。");
  // Closed, the count stands still.
  const int stopped = progress->value();
  // An always-false condition makes WaitFor a plain 300 ms pause.
  test::WaitFor([] { return false; }, 300);
  EXPECT_EQ(progress->value(), stopped);
}

TEST(CountdownDialogTest, ASecondQuestionWhileOneIsUpIsNotAsked) {
  CountdownDialog dialog;
  bool second = true;
  QString title;
  EXPECT_TRUE(Confirm(dialog, QStringLiteral("スタンバイ"), [&] {
    // Asked while the first question is up, this Confirm returns false at once and leaves the
    // title as it was.
    second = dialog.Confirm(QStringLiteral("シャットダウン"));
    title = dialog.windowTitle();
    Button(dialog, QStringLiteral("OK"))->click();
  }));
  EXPECT_FALSE(second);
  EXPECT_EQ(title, "スタンバイ");
}

}  // namespace
}  // namespace lorvo
