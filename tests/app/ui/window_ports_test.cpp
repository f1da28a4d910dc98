// The window's ports over a real session, on the offscreen platform: what the
// list's messages show, and every dialog and message box counting as modal.
#include "app/ui/window_ports.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/messages.h"
#include "app/session.h"
#include "app/ui/status_bar_panels.h"
#include "controls/osd_panel.h"
#include "core/message_table.h"
#include "engine/fake_backend.h"
#include "input/action_catalogue.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Acts on the first modal dialog that opens, noting the modal depth it saw.
class ModalWatcher {
 public:
  // Polls every 5 ms for an active modal widget; the timer only ticks while an event loop runs,
  // which here is the one the opened dialog spins, so the action lands inside that dialog's
  // lifetime.
  ModalWatcher(const ModalDepth& modal, std::function<void(QWidget&)> act) : modal_(modal), act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      // Stopping first makes the action run once, even if the dialog stays open for another tick
      // or a second one opens.
      timer_.stop();
      depthSeen = modal_.Depth();
      act_(*dialog);
    });
    timer_.start(5);
  }

  // Stays -1 when no modal widget was ever found, so a dialog that never opened fails the depth
  // check.
  int depthSeen = -1;

 private:
  // Held by reference, so the ModalDepth must outlive the watcher.
  const ModalDepth& modal_;
  std::function<void(QWidget&)> act_;
  QTimer timer_;
};

// QMessageBox derives from QDialog, so reject() answers every box here as a cancel; widgets that
// are not dialogs stay open.
void Dismiss(QWidget& dialog) {
  if (auto* box = qobject_cast<QDialog*>(&dialog)) box->reject();
}

class WindowPortsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so form exists before ports is handed it, and ports
  // before the session that takes it.
  WindowPortsTest() : ports(form, [] { return true; }) {
    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder.Path();
    // ports is passed twice, once for each of two interfaces it serves.
    session = std::make_unique<Session>(startup, backend, ports, ports);
    session->Create();
    messages = std::make_unique<Messages>(ports, ports);
    // bar and osd are owned by form as their Qt parent, which is why they are plain pointers.
    bar = new StatusBarPanels(&form);
    form.setStatusBar(bar);
    osd = new OsdPanel(&form);
    // Attached only after the session, messages and both panels exist, since ports is given
    // references to all four.
    ports.Attach({*session, *messages, *bar, *osd});
    messages->SetMessagesOn(true);
  }

  // Valid only after the constructor has created the session.
  const ModalDepth& Modal() const { return session->Actions().Modal(); }

  test::TempFolder folder;
  FakeBackend backend;
  QMainWindow form;
  WindowPorts ports;
  std::unique_ptr<Session> session;
  std::unique_ptr<Messages> messages;
  StatusBarPanels* bar = nullptr;
  OsdPanel* osd = nullptr;
};

TEST_F(WindowPortsTest, ListLoadingStaysInTheStatusBarOnly) {
  messages->SetOsdMode(1);
  ListMessages& list = ports;
  list.ShowMessage(WordingText(Wording::ListSearching));
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("ファイル検索..."));
  // An idle timer means the searching text is not cleared after a while.
  EXPECT_FALSE(messages->StatusBarTimer().isActive());
  EXPECT_TRUE(messages->OsdText().isEmpty());
  // A saved list is a row of the table: for a while, and over the video.
  SaveListUi& saving = ports;
  saving.ShowSaved();
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("保存しました"));
  EXPECT_TRUE(messages->StatusBarTimer().isActive());
  EXPECT_EQ(messages->OsdText(), QStringLiteral("保存しました"));
}

TEST_F(WindowPortsTest, EveryDialogIsModalWhileOpenAndLeavesWhenDismissed) {
  const QString folderName = folder.Path();
  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"confirm", [this] { EXPECT_FALSE(ports.Confirm(QStringLiteral("?"))); }},
      {"warning question", [this] { EXPECT_FALSE(ports.AskWarning(QStringLiteral("?"))); }},
      {"warning", [this] { ports.ShowWarning(QStringLiteral("!")); }},
      {"save error", [this] { ports.ShowError(QStringLiteral("!")); }},
      {"message box", [this] { ports.ShowMessageBox(QStringLiteral("!"), MessageBoxKind::Error); }},
      {"question", [this] { EXPECT_EQ(ports.Ask(QStringLiteral("?"), QuestionButtons::OkCancel), Answer::Cancel); }},
      {"failed exit", [this] { EXPECT_FALSE(ports.AskAfterFailedExit()); }},
      {"history", [this] { EXPECT_FALSE(ports.ChooseHistoryTexts([](HistoryKind, bool) { return QStringList(); })); }},
      {"text", [this] { EXPECT_EQ(ports.AskText({}).Result, OpenDialogs::TextResult::Cancel); }},
      {"folder", [this, folderName] { EXPECT_TRUE(ports.ChooseFolder({{}, {}, folderName, false}).isEmpty()); }},
  };
  // Each dialog gets a fresh watcher, and it must see depth 1 while the dialog is open and 0 after
  // it closes.
  for (const auto& [name, open] : dialogs) {
    ModalWatcher watcher(Modal(), Dismiss);
    open();
    EXPECT_EQ(watcher.depthSeen, 1) << name;
    EXPECT_EQ(Modal().Depth(), 0) << name;
  }
}

TEST_F(WindowPortsTest, TheFailedExitQuestionOffersToClearTheHistory) {
  QString text;
  // The cast holds only because this question is shown as a QMessageBox.
  ModalWatcher watcher(Modal(), [&text](QWidget& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    text = box.text();
    for (QAbstractButton* button : box.buttons())
      if (button->text() == QStringLiteral("削除(&C)")) button->click();
  });
  // Clicking the clear button is what makes the call return true.
  EXPECT_TRUE(ports.AskAfterFailedExit());
  EXPECT_EQ(text, WordingText(Wording::FailedExitQuestion));
  // Depth also returns to 0 when the box is accepted, not only when it is rejected.
  EXPECT_EQ(Modal().Depth(), 0);
}

}  // namespace
}  // namespace lorvo
