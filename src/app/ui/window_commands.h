#pragma once
// The window's own commands: the system menu (the window manager owns the
// title bar, so this is our own menu of the same commands), the help pages
// and the about box.
#include <QObject>
#include <QPointer>
#include <QString>

class QMainWindow;
class QMenu;
class QMessageBox;

namespace lorvo {

class ActionCatalogue;
class WindowStates;

class WindowCommands : public QObject {
  Q_OBJECT
 public:
  static constexpr char kHelpFile[] = "help/index.html";

  // `programFolder` ends with "/" and holds the help pages.
  WindowCommands(QMainWindow& form, ActionCatalogue& actions, WindowStates& states, QString programFolder);

  // Built afresh for each showing, so its first item and enabled states
  // match the window at that moment.
  QMenu* BuildSystemMenu();
  void ShowSystemMenu();
  void ShowAbout();

 private:
  QMainWindow& form_;
  ActionCatalogue& actions_;
  WindowStates& states_;
  QString programFolder_;
  QPointer<QMessageBox> about_;
};

}  // namespace lorvo
