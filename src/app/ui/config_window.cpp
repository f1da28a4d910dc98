/*
 * Connects the save and load configuration actions and the preset menu to the session's
 * ConfigTransfer, with the file dialogs, questions and messages around them. Every import, preset
 * or style read goes through Held. Held counts nesting, so window updates are switched off once
 * and come back on when the outermost read ends, and it calls replaced_ after a successful read.
 * Preset and style reads also go through Quietly, which silences messages while they run and then
 * restores the earlier setting.
 */
#include "app/ui/config_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QScopeGuard>

#include "app/messages.h"
#include "app/preset_menu.h"
#include "app/session.h"
#include "app/ui/menus/main_menus.h"
#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/sorting/sort_mode_control.h"
#include "settings/config_transfer.h"

namespace lorvo {
namespace {

constexpr char kPresetFolder[] = "Preferences";

QString Title() { return QApplication::applicationDisplayName(); }

}  // namespace

ConfigWindow::ConfigWindow(QMainWindow& form, Session& session, Messages& messages, MainMenus& menus,
                           std::function<void()> replaced, QObject* parent)
    : QObject(parent), form_(form), session_(session), messages_(messages), replaced_(std::move(replaced)) {
  ActionCatalogue& actions = session_.Actions();
  actions.SetHandler(u"SaveConfigAction", [this](QAction*) { Export(); });
  actions.SetHandler(u"LoadConfigAction", [this](QAction*) { Import(); });
  // Presets come from the Preferences folder under the program folder. The settings are given as a
  // callback, so the sort compare, the extension setting and the menu font are read when it is
  // called, not now.
  presets_ = std::make_unique<PresetMenu>(
      session_.Startup().ProgramFolder + QLatin1String(kPresetFolder),
      [this] {
        const QFont font = QApplication::font("QMenu");
        return PresetMenuSettings{session_.Sort().SortCompare, session_.List().Settings().ShowExt,
                                  [metrics = QFontMetrics(font)](const QString& text) {
                                    return metrics.horizontalAdvance(text);
                                  }};
      },
      [this](const QString& path) { ApplyPreset(path); });
  menus.SetFiller(MenuPlace::Presets, presets_.get());
}

ConfigWindow::~ConfigWindow() = default;

void ConfigWindow::Export() {
  ModalScope modal(session_.Actions().Modal());
  const QStringList filters = ConfigTransfer::ExportFilters();
  QString filter = filters.first();
  const QString chosen = QFileDialog::getSaveFileName(&form_, QString(), QString(), filters.join(QStringLiteral(";;")),
                                                      &filter);
  if (chosen.isEmpty()) return;
  // The chosen filter's position gives the kind, counting from 1, so the second filter gives kind
  // 2; a filter that is not found counts as the first.
  const auto kind = static_cast<ConfigKind>(std::max(0, static_cast<int>(filters.indexOf(filter))) + 1);
  const QString path = ConfigTransfer::ExportName(chosen, kind);
  // The dialog asked about the name typed; a name that changed with its
  // extension is asked about again rather than emptied unasked.
  if (path != chosen && QFileInfo::exists(path) &&
      QMessageBox::question(&form_, Title(), QStringLiteral("%1 は既に存在します。\n上書きしますか？").arg(path),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  if (!session_.Transfer().Export(path, kind))
    QMessageBox::critical(&form_, Title(), QStringLiteral("%1 に書き込めませんでした。").arg(path));
}

void ConfigWindow::Import() {
  QString path;
  int kind = 0;
  {
    ModalScope modal(session_.Actions().Modal());
    const QStringList filters = ConfigTransfer::ImportFilters(session_.Types().List(FileKind::PlayList));
    // The last import filter chosen is offered again, falling back to the first when its index is
    // out of range.
    QString filter = filters.value(importFilter_, filters.first());
    path = QFileDialog::getOpenFileName(&form_, QString(), QString(), filters.join(QStringLiteral(";;")), &filter,
                                        QFileDialog::DontResolveSymlinks);
    if (path.isEmpty()) return;
    importFilter_ = std::max(0, static_cast<int>(filters.indexOf(filter)));
    kind = importFilter_ + 1;
  }
  // Only a full import asks first and shows a notice on success.
  if (kind == static_cast<int>(ConfigKind::All) && !Confirmed(path)) return;
  if (!Held([&] { return session_.Transfer().Import(path, static_cast<ConfigKind>(kind)); })) {
    QMessageBox::warning(&form_, Title(), QStringLiteral("%1 を読み込めませんでした。").arg(path));
    return;
  }
  if (kind == static_cast<int>(ConfigKind::All)) messages_.Show(NoticeMessage(Notice::SettingsImported));
}

void ConfigWindow::ApplyPreset(const QString& path) {
  if (!QFileInfo::exists(path) || !Confirmed(path)) return;
  Quietly([&] { return session_.Transfer().ApplyPreset(path); });
  // The notice comes after Quietly has restored the messages setting, so it can be shown.
  messages_.Show(NoticeMessage(Notice::Changed));
}

void ConfigWindow::ApplyStyle(const IniFile& settings) {
  Quietly([&] {
    session_.Transfer().ReadSettings(settings);
    return true;
  });
}

void ConfigWindow::Quietly(const std::function<bool()>& read) {
  const bool messagesOn = messages_.MessagesOn();
  messages_.SetMessagesOn(false);
  // The guard restores the setting even if the read throws.
  const auto restore = qScopeGuard([this, messagesOn] { messages_.SetMessagesOn(messagesOn); });
  Held(read);
}

bool ConfigWindow::Confirmed(const QString& path) {
  const QString question = ConfigTransfer::Confirmation(path);
  if (question.isEmpty()) return true;
  ModalScope modal(session_.Actions().Modal());
  return QMessageBox::question(&form_, Title(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool ConfigWindow::Held(const std::function<bool()>& read) {
  // The window draws once, with every setting in place.
  if (held_++ == 0) form_.setUpdatesEnabled(false);
  const auto release = qScopeGuard([this] {
    if (--held_ == 0) form_.setUpdatesEnabled(true);
  });
  const bool done = read();
  // replaced_ runs before the guard switches updates back on, while the window is still frozen.
  if (done && replaced_) replaced_();
  return done;
}

}  // namespace lorvo
