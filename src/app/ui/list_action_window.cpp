#include "app/ui/list_action_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <algorithm>

#include "app/list_action_wiring.h"
#include "app/messages.h"
#include "app/session.h"
#include "playlist/shortcut_resolver.h"
#include "app/ui/player_form.h"
#include "input/action_catalogue.h"
#include "playlist/extension_offer.h"
#include "playlist/open_dialogs.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/ui/folder_tree_form.h"
#include "playlist/ui/list_busy_cursor.h"
#include "playlist/ui/text_form.h"

namespace lorvo {
namespace {

// Open while it lives: hand-offs wait and global keys are off.
class ModalScope {
 public:
  explicit ModalScope(ModalDepth& modal) : modal_(modal) { modal_.Enter(); }
  ~ModalScope() { modal_.Leave(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalDepth& modal_;
};

}  // namespace

class ListActionWindow::Dialogs : public OpenDialogs, public SaveListUi, public YesNoQuestion {
 public:
  Dialogs(TPlayerForm& form, ModalDepth& modal, Messages& messages)
      : form_(form), modal_(modal), messages_(messages), textForm_(new TTextForm(&form)) {}

  TextAnswer AskText(const TextRequest& request) override {
    ModalScope modal(modal_);
    const TTextForm::Result result = textForm_->Ask(request.Caption, request.Message, request.Text, request.BrowseEnabled);
    switch (result) {
      case TTextForm::Result::Ok: return {TextResult::Ok, textForm_->Text()};
      case TTextForm::Result::Browse: return {TextResult::Browse, {}};
      default: return {};
    }
  }

  QStringList ChooseFiles(const QStringList& filters) override {
    QStringList names;
    {
      ModalScope modal(modal_);
      names = QFileDialog::getOpenFileNames(&form_, QString(), QString(), filters.join(QStringLiteral(";;")));
    }
    for (QString& name : names) name = ResolveShortcut(name, QString());
    return names;
  }

  QString ChooseFolder(const FolderRequest& request) override {
    FolderTreeForm dialog(request.Title, request.Text, request.ShowFiles, &form_);
    dialog.SetStart(request.Start);
    int result = QDialog::Rejected;
    {
      ModalScope modal(modal_);
      result = dialog.exec();
    }
    if (result != QDialog::Accepted || dialog.Chosen().isEmpty()) return {};
    return ResolveShortcut(dialog.Chosen(), QString());
  }

  std::optional<Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                    int selectedFilter) override {
    const auto chosen = AskSaveFileName(form_, modal_, proposedName, filters, selectedFilter);
    if (!chosen) return std::nullopt;
    return Choice{chosen->first, chosen->second};
  }
  void ShowMessage(const QString& text) override { messages_.ShowMessage(text); }
  void ShowError(const QString& text) override { form_.ShowWarningBox(text); }

  bool AskWarning(const QString& text) override {
    ModalScope modal(modal_);
    return QMessageBox::warning(&form_, QApplication::applicationDisplayName(), text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

 private:
  TPlayerForm& form_;
  ModalDepth& modal_;
  Messages& messages_;
  TTextForm* textForm_;  // the window's; one for the run, so its drop-down is shared by every use
};

ListActionWindow::ListActionWindow(Session& session, Messages& messages, TPlayerForm& form)
    : QObject(&form), dialogs_(std::make_unique<Dialogs>(form, session.Actions().Modal(), messages)) {
  wiring_ = std::make_unique<ListActionWiring>(
      session, ListActionPorts{*dialogs_, *dialogs_, *dialogs_, [] { return QGuiApplication::clipboard()->text(); }});
  new ListBusyCursor(session.List(), form);
}

ListActionWindow::~ListActionWindow() = default;

std::optional<std::pair<QString, int>> ListActionWindow::AskSaveFileName(QWidget& parent, ModalDepth& modal,
                                                                         const QString& proposedName,
                                                                         const QStringList& filters,
                                                                         int selectedFilter) {
  QString filter = filters.value(selectedFilter);
  QString name;
  {
    ModalScope scope(modal);
    name = QFileDialog::getSaveFileName(&parent, QString(), proposedName, filters.join(QStringLiteral(";;")), &filter);
  }
  if (name.isEmpty()) return std::nullopt;
  return std::pair{name, std::max(0, static_cast<int>(filters.indexOf(filter)))};
}

}  // namespace lorvo
