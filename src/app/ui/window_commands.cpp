/*
 * Registers the handlers of the system menu, help, about and web site actions, and runs the system
 * menu and the about box. The system menu is built afresh from the window's current state for each
 * showing and is deleted after it closes. The about box is created once and reused. Both run
 * inside a ModalScope on the catalogue's modal counter.
 */
#include "app/ui/window_commands.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <QWindow>

#include "core/program_version.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "app/ui/window_states.h"

namespace lorvo {

WindowCommands::WindowCommands(QMainWindow& form, ActionCatalogue& actions, WindowStates& states,
                               QString programFolder)
    : QObject(&form), form_(form), actions_(actions), states_(states), programFolder_(std::move(programFolder)) {
  // Without an update page the command has nothing to do and stays disabled.
  const QString updatePage = UpdatePageAddress(QLatin1String(kProgramComments), QLatin1String(kProgramInternalName),
                                               QLatin1String(kProgramVersion));
  // The web site row gets an empty Handler when UpdatePageAddress returns an empty string. The
  // page is captured by value, so the lambda keeps it after the constructor returns.
  const ActionCatalogue::HandlerRow rows[] = {
      {"SystemMenuAction", [this](QAction*) { ShowSystemMenu(); }},
      {"HelpAction",
       [this](QAction*) { QDesktopServices::openUrl(QUrl::fromLocalFile(programFolder_ + QLatin1String(kHelpFile))); }},
      {"AboutAction", [this](QAction*) { ShowAbout(); }},
      {"WebSiteAction", updatePage.isEmpty() ? ActionCatalogue::Handler()
                                             : [updatePage](QAction*) { QDesktopServices::openUrl(QUrl(updatePage)); }},
  };
  actions_.SetHandlers(rows);
}

void WindowCommands::ShowSystemMenu() {
  QMenu* menu = BuildSystemMenu();
  {
    // The inner block ends the ModalScope as soon as exec returns, before the menu is deleted.
    ModalScope modal(actions_.Modal());
    menu->exec(QCursor::pos());
  }
  delete menu;
}

QMenu* WindowCommands::BuildSystemMenu() {
  auto* menu = new QMenu(&form_);
  menu->setObjectName(QStringLiteral("SystemMenu"));
  // The first item is the menu bar toggle, or play and pause while minimised.
  const bool minimised = form_.isMinimized();
  menu->addAction(actions_.Find(minimised ? QStringLiteral("PlayOrPauseAction") : QStringLiteral("MainMenuBarAction")));
  menu->addSeparator();

  // Restore is enabled only outside the normal state; move and resize are enabled only inside it.
  const bool normal = !minimised && !form_.isMaximized() && !form_.isFullScreen();
  // windowHandle can be null, so the move and resize lambdas check the pointer when they run.
  QWindow* window = form_.windowHandle();
  const struct {
    const char* caption;
    bool enabled;
    std::function<void()> run;
  } items[] = {
      {"元のサイズに戻す(&R)", !normal, [this] { states_.Restore(); }},
      {"移動(&M)", normal, [window] { if (window) window->startSystemMove(); }},
      {"サイズ変更(&S)", normal,
       [window] { if (window) window->startSystemResize(Qt::RightEdge | Qt::BottomEdge); }},
      {"最小化(&N)", !minimised, [this] { form_.showMinimized(); }},
      {"最大化(&X)", !form_.isMaximized(), [this] {
         // Full screen is left through states_ first, and then the window maximises.
         states_.SetFullScreen(false);
         form_.showMaximized();
       }},
  };
  for (const auto& item : items) {
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setEnabled(item.enabled);
    // With this as context, the connection goes away when WindowCommands is destroyed.
    connect(action, &QAction::triggered, this, item.run);
  }
  menu->addSeparator();
  QAction* close = menu->addAction(QStringLiteral("閉じる(&C)"));
  close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(close, &QAction::triggered, &form_, &QWidget::close);
  return menu;
}

void WindowCommands::ShowAbout() {
  // about_ is a QPointer, so it reads null once the box is destroyed, and a new box is then built.
  // A box that is already visible is not shown twice.
  if (about_ && about_->isVisible()) return;
  if (!about_) {
    about_ = new QMessageBox(&form_);
    about_->setWindowTitle(QStringLiteral("バージョン情報"));
    about_->setIconPixmap(form_.windowIcon().pixmap(48, 48));
    about_->setText(QStringLiteral("<b>Lorvo Player</b>"));
    about_->setInformativeText(QStringLiteral("バージョン ") + QLatin1String(kProgramVersion) +
                               QStringLiteral("<br>Copyright © Lorvo Player の開発者"));
    about_->setStandardButtons(QMessageBox::Ok);
  }
  ModalScope modal(actions_.Modal());
  about_->exec();
}

}  // namespace lorvo
