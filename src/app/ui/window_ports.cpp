/*
 * Implements the logic's display and question ports on the main window. Attach must run first:
 * Modal and the message methods dereference `session_` and `messages_`. Only the status panel and
 * OSD text are checked for null. Each message box, file dialog and custom dialog runs inside a
 * ModalScope on the session's modal depth, limited to the dialog's run. Progress instead keeps its
 * scope in `progressModal_` across calls until the work ends. Messages go to the Messages object;
 * the status-text calls write its slot 0.
 */
#include "app/ui/window_ports.h"

#include <QApplication>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

#include "app/ui/history_dialog.h"
#include "app/ui/status_bar_panels.h"
#include "controls/osd_panel.h"
#include "core/message_table.h"
#include "core/time_text.h"
#include "engine/filter_graph.h"
#include "engine/status_text.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/player.h"
#include "playlist/play_list.h"
#include "playlist/shortcut_resolver.h"
#include "playlist/ui/folder_tree_form.h"
#include "playlist/ui/text_form.h"

Q_DECLARE_LOGGING_CATEGORY(lcWindow)

namespace lorvo {
namespace {

// The application's display name is the caption of every box and dialog opened here.
QString Title() { return QApplication::applicationDisplayName(); }

}  // namespace

WindowPorts::WindowPorts(QMainWindow& form, std::function<bool()> forceForeground)
    : form_(form), forceForeground_(std::move(forceForeground)) {}

WindowPorts::~WindowPorts() = default;

void WindowPorts::Attach(const Parts& parts) {
  session_ = &parts.session;
  messages_ = &parts.messages;
  statusBar_ = &parts.statusBar;
  osd_ = &parts.osd;
  // Parented to the form; each Attach call makes a new one.
  textForm_ = new TTextForm(&form_);
}

// Dereferences `session_` without a check, so no box may open before Attach.
ModalDepth& WindowPorts::Modal() const { return session_->Actions().Modal(); }

void WindowPorts::SetStatusPanel(int panel, const QString& text) {
  qCDebug(lcWindow).noquote() << QStringLiteral("panel %1: %2").arg(panel).arg(text);
  // Before Attach the text is only logged.
  if (statusBar_) statusBar_->SetPanelText(panel, text);
}

void WindowPorts::SetOsdText(const QString& text) {
  if (osd_) osd_->SetText(text);
}

void WindowPorts::SetWindowTitle(const QString& caption) {
  // An unchanged caption is neither logged nor set again.
  if (caption == form_.windowTitle()) return;
  qCDebug(lcWindow).noquote() << "title:" << caption;
  form_.setWindowTitle(caption);
}

void WindowPorts::NotifyTray(const QString&, const QString&) {}

void WindowPorts::Beep() { QApplication::beep(); }

void WindowPorts::ShowMessageBox(const QString& text, MessageBoxKind kind) {
  ModalScope modal(Modal());
  // Any kind other than Information or Warning shows a critical box.
  if (kind == MessageBoxKind::Information)
    QMessageBox::information(&form_, Title(), text);
  else if (kind == MessageBoxKind::Warning)
    QMessageBox::warning(&form_, Title(), text);
  else
    QMessageBox::critical(&form_, Title(), text);
}

Answer WindowPorts::Ask(const QString& question, QuestionButtons buttons) {
  ModalScope modal(Modal());
  const auto choice = QMessageBox::question(&form_, Title(), question,
                                            buttons == QuestionButtons::YesNoCancel
                                                ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                            : buttons == QuestionButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                                   : QMessageBox::Yes | QMessageBox::No);
  // Any other result, such as a box closed without a button, becomes Cancel.
  switch (choice) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

int WindowPorts::PlayerState() const { return session_->Player().State(); }

QString WindowPorts::StateText(int state) const { return DisplayedStateText(state, session_->Graph().LastResult()); }

bool WindowPorts::FullDisplay() const { return form_.isFullScreen(); }

bool WindowPorts::StatusBarVisible() const { return statusBar_ && statusBar_->isVisible(); }

void WindowPorts::ShowMessage(const QString& text) { messages_->SetStatusText(text, 0); }

void WindowPorts::ShowFavoritesChanged() { ShowMessage(NoticeMessage(Notice::FavoritesChanged)); }

void WindowPorts::ShowWarning(const QString& text) {
  ModalScope modal(Modal());
  QMessageBox::warning(&form_, Title(), text);
}

bool WindowPorts::AskAfterFailedExit() {
  qCDebug(lcWindow) << "question: failed exit";
  ModalScope modal(Modal());
  // The box starts with no standard buttons; Ok is added first and made the default, so Enter does
  // not pick the destructive one.
  QMessageBox box(QMessageBox::Information, Title(), WordingText(Wording::FailedExitQuestion), QMessageBox::NoButton,
                  &form_);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  QPushButton* clear = box.addButton(WordingText(Wording::FailedExitClearButton), QMessageBox::DestructiveRole);
  box.setDefaultButton(ok);
  box.exec();
  // True only when the clear button was clicked; Ok or closing the box gives false.
  return box.clickedButton() == clear;
}

bool WindowPorts::ForceForeground() { return forceForeground_(); }

void WindowPorts::ShowMessage(const Message& message) { messages_->Show(message); }

void WindowPorts::AskForAddress() { session_->Actions().Execute(QStringLiteral("OpenAddressAction")); }

void WindowPorts::Quit() { session_->Actions().Execute(QStringLiteral("ExitAction")); }

void WindowPorts::ShowTimeSkip(int32_t amountMs, int32_t positionMs) {
  messages_->Show(SkipTimeMessage(amountMs, positionMs));
}

void WindowPorts::ShowFrameSkip(int frames, int32_t positionMs) {
  messages_->Show(SkipFramesMessage(frames, positionMs));
}

void WindowPorts::ShowAutoSeekTime(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs) {
  messages_->Show(AutoSeekTimeMessage(hint, skippedMs, intervalMs, positionMs));
}

void WindowPorts::ShowAutoSeekFrames(const QString& hint, int frames, int32_t positionMs) {
  messages_->Show(AutoSeekFramesMessage(hint, frames, positionMs));
}

void WindowPorts::ShowSeekToStart() { messages_->Show(NoticeMessage(Notice::SeekToStart)); }

void WindowPorts::ShowThumbPosition(int32_t positionMs) {
  messages_->SetStatusText(WordingText(Wording::PositionLabel) + TimeText(positionMs, true, true), 0);
}

void WindowPorts::RefreshStateDisplay() { messages_->ShowStateMessage(session_->Player().State()); }

std::optional<SaveListUi::Choice> WindowPorts::AskSaveName(const QString& proposedName, const QStringList& filters,
                                                           int selectedFilter) {
  // QStringList::value gives an empty filter when `selectedFilter` is out of range, and the dialog
  // fills `filter` with the one the user picked.
  QString filter = filters.value(selectedFilter);
  QString name;
  {
    ModalScope modal(Modal());
    // The braces end the modal scope before the result is checked.
    name = QFileDialog::getSaveFileName(&form_, QString(), proposedName, filters.join(QStringLiteral(";;")), &filter);
  }
  if (name.isEmpty()) return std::nullopt;
  // The picked filter's index is sent back; -1, when it is not found, is clamped to 0. For
  // example, filters {A, B} with selectedFilter 1 preselect B, and picking A returns 0.
  return SaveListUi::Choice{name, std::max(0, static_cast<int>(filters.indexOf(filter)))};
}

void WindowPorts::ShowSaved() { messages_->Show(NoticeMessage(Notice::Saved)); }

void WindowPorts::ShowError(const QString& text) { ShowWarning(text); }

// Returning true lets the operation go on; false asks it to cancel. Reaching or passing `total`
// deletes the dialog and ends its modal scope, so a total of 0 ends at once. The dialog and the
// scope are made on the first unfinished call only.
bool WindowPorts::Progress(qint64 done, qint64 total) {
  constexpr int kSteps = 1000;
  if (done >= total) {
    delete progress_;
    progressModal_.reset();
    return true;
  }
  if (!progress_) {
    progress_ = new QProgressDialog(&form_);
    progress_->setWindowTitle(Title());
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setRange(0, kSteps);
    // Without this the dialog would reset itself on reaching the maximum.
    progress_->setAutoReset(false);
    // Quick work shows nothing.
    progress_->setMinimumDuration(500);
    progress_->setValue(0);
    progressModal_.emplace(Modal());
  }
  // Its own value change lets the dialog paint and take the cancel.
  progress_->setValue(int(done * kSteps / std::max<qint64>(total, 1)));
  return !progress_->wasCanceled();
}

bool WindowPorts::Confirm(const QString& text) {
  ModalScope modal(Modal());
  return QMessageBox::question(&form_, Title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QStringList> WindowPorts::ChooseHistoryTexts(const Texts& texts) {
  // The dialog gets the list's ShowExt setting.
  HistoryDialog dialog(texts, session_->List().Settings().ShowExt, &form_);
  int result = QDialog::Rejected;
  {
    ModalScope modal(Modal());
    result = dialog.exec();
  }
  // A rejected dialog gives nullopt, unlike an accepted one with nothing chosen.
  if (result != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

ReplaceAnswer WindowPorts::AskReplace(const QString& text) {
  ModalScope modal(Modal());
  // No is the default button; every result other than the four buttons becomes Cancel.
  switch (QMessageBox::question(&form_, Title(), text,
                                QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::No)) {
    case QMessageBox::Yes: return ReplaceAnswer::Yes;
    case QMessageBox::YesToAll: return ReplaceAnswer::YesToAll;
    case QMessageBox::No: return ReplaceAnswer::No;
    default: return ReplaceAnswer::Cancel;
  }
}

bool WindowPorts::AskWarning(const QString& text) {
  ModalScope modal(Modal());
  return QMessageBox::warning(&form_, Title(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

OpenDialogs::TextAnswer WindowPorts::AskText(const TextRequest& request) {
  ModalScope modal(Modal());
  // Ok brings the typed text; Browse brings no text; anything else gives a default-constructed
  // answer.
  switch (textForm_->Ask(request.Caption, request.Message, request.Text, request.BrowseEnabled)) {
    case TTextForm::Result::Ok: return {TextResult::Ok, textForm_->Text()};
    case TTextForm::Result::Browse: return {TextResult::Browse, {}};
    default: return {};
  }
}

QStringList WindowPorts::ChooseFiles(const QStringList& filters) {
  QStringList names;
  {
    ModalScope modal(Modal());
    names = QFileDialog::getOpenFileNames(&form_, QString(), QString(), filters.join(QStringLiteral(";;")));
  }
  // A cancelled dialog gives an empty list; each chosen name goes through ResolveShortcut before
  // it is returned.
  for (QString& name : names) name = ResolveShortcut(name, QString());
  return names;
}

QString WindowPorts::ChooseFolder(const FolderRequest& request) {
  FolderTreeForm dialog(request.Title, request.Text, request.ShowFiles, &form_);
  dialog.SetStart(request.Start);
  int result = QDialog::Rejected;
  {
    ModalScope modal(Modal());
    result = dialog.exec();
  }
  // Rejected or empty choices give an empty string; otherwise the choice passes through
  // ResolveShortcut.
  if (result != QDialog::Accepted || dialog.Chosen().isEmpty()) return {};
  return ResolveShortcut(dialog.Chosen(), QString());
}

}  // namespace lorvo
