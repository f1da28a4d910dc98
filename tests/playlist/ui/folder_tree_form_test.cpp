/*
 * Checks that FolderTreeForm shows the given title and that SetStart selects an existing file or
 * folder, which Chosen then returns. It also checks that OK accepts with that choice and that a
 * missing start falls back to the home folder.
 */
#include "playlist/ui/folder_tree_form.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(FolderTreeFormTest, OpensAtTheStartAndOkGivesWhatIsChosen) {
  test::TempFolder folder;
  const QString file = folder.Write("sub/a.mp3", "x");
  FolderTreeForm form(QStringLiteral("ファイルの参照"), QStringLiteral("ファイルまたはフォルダを選択してください。"), true);
  EXPECT_EQ(form.windowTitle(), "ファイルの参照");

  form.SetStart(file);
  EXPECT_EQ(form.Chosen(), file);
  form.SetStart(folder.File("sub"));
  // exec runs a nested event loop, so the OK click is queued on a zero-time timer that fires once
  // the dialog is showing.
  QTimer::singleShot(0, &form, [&form] { form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
  EXPECT_EQ(form.exec(), QDialog::Accepted);
  EXPECT_EQ(form.Chosen(), folder.File("sub"));

  // A start that is gone opens at the home folder.
  form.SetStart(folder.File("missing"));
  EXPECT_EQ(form.Chosen(), QDir::homePath());
}

}  // namespace
}  // namespace lorvo
