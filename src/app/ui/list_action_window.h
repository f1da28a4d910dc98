#pragma once
// The window's side of the play list's actions: the text dialog, the file
// and folder dialogs, the save dialog, the extension question and the
// clipboard, each modal while open; and the busy cursor while the list changes.
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace lorvo {

class ListActionWiring;
class Messages;
class ModalDepth;
class Session;
class TPlayerForm;

class ListActionWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; messages show what saving reports.
  ListActionWindow(Session& session, Messages& messages, TPlayerForm& form);
  ~ListActionWindow() override;

  // The save dialog: the chosen name and the index of the chosen filter.
  static std::optional<std::pair<QString, int>> AskSaveFileName(QWidget& parent, ModalDepth& modal,
                                                                const QString& proposedName,
                                                                const QStringList& filters, int selectedFilter);

 private:
  class Dialogs;

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<ListActionWiring> wiring_;
};

}  // namespace lorvo
