#pragma once
// The folder dialog: a tree of the file system with a message line, showing
// folders only or files as well, opening at a given folder or file.
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace lorvo {

class FolderTreeForm : public QDialog {
  Q_OBJECT
 public:
  FolderTreeForm(const QString& title, const QString& message, bool showFiles, QWidget* parent = nullptr);

  // The item shown chosen when the dialog opens; missing names show the home folder.
  void SetStart(const QString& path);
  // The chosen folder or file; empty when nothing is chosen.
  QString Chosen() const;

 private:
  QFileSystemModel* model_;
  QTreeView* tree_;
};

}  // namespace lorvo
