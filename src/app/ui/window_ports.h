#pragma once
// The window's side of every port that logic shows or asks through: the
// messages, the session's life cycle, skips, saving lists, the questions and
// dialogs of the lists, the failed-exit question and warning boxes. The window
// makes one and hands it to whoever needs a port; every dialog and message box
// it opens counts as modal while open.
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/message_sink.h"
#include "app/messages.h"
#include "app/session.h"
#include "input/modal_scope.h"
#include "playback/skip_messages.h"
#include "playlist/extension_offer.h"
#include "playlist/file_operation_ui.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/history/history_actions.h"
#include "playlist/list_questions.h"
#include "playlist/open_dialogs.h"

class QMainWindow;

namespace lorvo {

class ModalDepth;
class OsdPanel;
class StatusBarPanels;
class TTextForm;
class TrayWindow;

class WindowPorts : public MessageSink,
                    public MessageContext,
                    public SessionUi,
                    public SkipMessages,
                    public SaveListUi,
                    public ListQuestions,
                    public HistoryChooser,
                    public OpenDialogs,
                    public YesNoQuestion,
                    public FileOperationUi {
 public:
  // `forceForeground` brings the window to the front (the hand-off's token).
  WindowPorts(QMainWindow& form, std::function<bool()> forceForeground);
  ~WindowPorts() override;

  // What the ports show through, made by the window after the ports; nothing
  // is shown or asked before.
  struct Parts {
    Session& session;
    Messages& messages;
    StatusBarPanels& statusBar;
    OsdPanel& osd;
  };
  void Attach(const Parts& parts);
  // The tray icon, told of the announcements once it exists.
  void AttachTray(TrayWindow& tray) { tray_ = &tray; }

  // MessageSink
  void SetStatusPanel(int panel, const QString& text) override;
  void SetOsdText(const QString& text) override;
  void SetWindowTitle(const QString& caption) override;
  void NotifyTray(const QString& text, const QString& balloonTitle) override;
  void Beep() override;
  void ShowMessageBox(const QString& text, MessageBoxKind kind) override;
  Answer Ask(const QString& question, QuestionButtons buttons) override;

  // MessageContext
  int PlayerState() const override;
  QString StateText(int state) const override;
  bool FullDisplay() const override;
  bool StatusBarVisible() const override;

  // SessionUi with the list's and the settings' messages
  void ShowMessage(const QString& text) override;
  void ShowFavoritesChanged() override;
  void ShowWarning(const QString& text) override;
  bool AskAfterFailedExit() override;
  bool ForceForeground() override;
  void ShowMessage(const Message& message) override;
  void AskForAddress() override;
  void Quit() override;

  // SkipMessages
  void ShowTimeSkip(int32_t amountMs, int32_t positionMs) override;
  void ShowFrameSkip(int frames, int32_t positionMs) override;
  void ShowAutoSeekTime(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs) override;
  void ShowAutoSeekFrames(const QString& hint, int frames, int32_t positionMs) override;
  void ShowSeekToStart() override;
  void ShowThumbPosition(int32_t positionMs) override;
  void RefreshStateDisplay() override;

  // SaveListUi
  std::optional<SaveListUi::Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                                int selectedFilter) override;
  void ShowSaved() override;
  // Also FileOperationUi's: the files an operation could not handle.
  void ShowError(const QString& text) override;
  bool Progress(qint64 done, qint64 total) override;

  // ListQuestions, HistoryChooser, YesNoQuestion
  bool Confirm(const QString& text) override;
  std::optional<QStringList> ChooseHistoryTexts(const Texts& texts) override;
  bool AskWarning(const QString& text) override;

  // OpenDialogs
  TextAnswer AskText(const TextRequest& request) override;
  QStringList ChooseFiles(const QStringList& filters) override;
  QString ChooseFolder(const FolderRequest& request) override;

  // FileOperationUi
  ReplaceAnswer AskReplace(const QString& text) override;

 private:
  ModalDepth& Modal() const;

  QMainWindow& form_;
  std::function<bool()> forceForeground_;
  Session* session_ = nullptr;
  Messages* messages_ = nullptr;
  StatusBarPanels* statusBar_ = nullptr;
  OsdPanel* osd_ = nullptr;
  TrayWindow* tray_ = nullptr;
  TTextForm* textForm_ = nullptr;  // the window's; one for the run, so its drop-down is shared by every use
  // The file operation under way, while it has not reached its end.
  QPointer<QProgressDialog> progress_;
  std::optional<ModalScope> progressModal_;
};

}  // namespace lorvo
