#pragma once
// The history dialog ("履歴"): which kind of track and in which order the
// played tracks open as a new list. The list shows what will open; a double
// click opens only that entry.
#include <QDialog>
#include <QStringList>

#include "playlist/history/history_actions.h"

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace lorvo {

class HistoryDialog : public QDialog {
  Q_OBJECT
 public:
  HistoryDialog(HistoryChooser::Texts texts, bool showExt, QWidget* parent = nullptr);

  // After OK every text shown; after a double click the one clicked.
  const QStringList& Chosen() const { return chosen_; }

 private:
  void Fill();

  HistoryChooser::Texts texts_;
  bool showExt_;
  QButtonGroup* kinds_;
  QButtonGroup* orders_;
  QListWidget* entries_;
  QPushButton* ok_;
  QStringList shown_;
  QStringList chosen_;
};

}  // namespace lorvo
