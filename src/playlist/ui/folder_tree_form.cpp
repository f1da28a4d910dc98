/*
 * Builds a dialog around a file system tree rooted at the file system's root, with a message label
 * above it and OK and Cancel buttons below. The constructor sets the model's filter from
 * showFiles, so the tree lists folders only or files as well. SetStart then makes one item current
 * and scrolls to it, and Chosen reads back the path of whatever item is current when the caller
 * asks, which is usually after the dialog has ended.
 */
#include "playlist/ui/folder_tree_form.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/message_table.h"

namespace lorvo {

FolderTreeForm::FolderTreeForm(const QString& title, const QString& message, bool showFiles, QWidget* parent)
    : QDialog(parent), model_(new QFileSystemModel(this)), tree_(new QTreeView(this)) {
  setObjectName(QStringLiteral("FolderTreeForm"));
  setWindowTitle(title);
  // NoDotAndDotDot keeps the "." and ".." entries out of every folder, and AllDirs lists folders
  // in both modes.
  model_->setFilter(showFiles ? QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot : QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  tree_->setObjectName(QStringLiteral("Tree"));
  tree_->setModel(model_);
  tree_->setRootIndex(model_->index(QDir::rootPath()));
  // The name alone, as a folder tree shows it.
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  tree_->setMinimumSize(320, 360);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(WordingText(Wording::CancelButton), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click on a file ends the dialog as OK would. On a folder it does nothing here, so the
  // tree's own double-click handling applies.
  connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!model_->isDir(index)) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(message, this));
  layout->addWidget(tree_, 1);
  layout->addWidget(buttons);
}

void FolderTreeForm::SetStart(const QString& path) {
  // An empty or missing path falls back to the home folder, so the tree always opens on an item
  // that exists.
  const QString start = !path.isEmpty() && QFileInfo::exists(path) ? path : QDir::homePath();
  const QModelIndex index = model_->index(start);
  tree_->setCurrentIndex(index);
  tree_->scrollTo(index);
}

// Empty when no item is current, for example when the user never picked one and SetStart was not
// called.
QString FolderTreeForm::Chosen() const {
  const QModelIndex index = tree_->currentIndex();
  return index.isValid() ? model_->filePath(index) : QString();
}

}  // namespace lorvo
