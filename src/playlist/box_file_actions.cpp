/*
 * Carries out the trash, copy and properties actions of the address box and the folder box on the
 * one path the box names. It goes through ports for the question, the folder dialog, progress and
 * error display, and the desktop's properties window. lastFolder_ keeps the last copy target
 * between calls on the same object, so the next folder dialog starts there.
 */
#include "playlist/box_file_actions.h"

#include <QFileInfo>

#include "core/message_table.h"
#include "core/trash.h"
#include "playlist/file_copier.h"
#include "playlist/file_operation_ui.h"
#include "playlist/list_questions.h"
#include "playlist/open_dialogs.h"

namespace lorvo {
namespace {

// The pixel width the question's caption is cut to, when a measure is given.
constexpr int kQuestionWidth = 500;

struct CopyTexts {
  const char16_t* File;
  const char16_t* Folder;
};
// By BoxKind.
constexpr CopyTexts kCopyTexts[] = {
    {u"アドレスボックスのファイルをコピーします。コピー先のフォルダを指定してください。",
     u"アドレスボックスのフォルダをコピーします。コピー先のフォルダを指定してください。"},
    {u"フォルダボックスのファイルをコピーします。コピー先のフォルダを指定してください。",
     u"フォルダボックスのフォルダをコピーします。コピー先のフォルダを指定してください。"},
};

}  // namespace

QString BoxRecycleQuestion(const QString& fileName, bool folder, bool showExt, const TextMeasure& measure) {
  const QString head = folder ? QStringLiteral("次のフォルダをごみ箱に移しますか？\r\n\r\n")
                              : QStringLiteral("次のファイルをごみ箱に移しますか？\r\n\r\n");
  // A folder always shows its extension; without a measure function the width passed is 0.
  return head + MakeTrackCaption(fileName, folder || showExt, ExtensionMode::DropForExistingFile,
                                 measure ? kQuestionWidth : 0, measure);
}

bool BoxFileActions::Recycle(const QString& fileName, bool showExt, const std::function<void()>& release) {
  const QFileInfo info(fileName);
  // An empty name or a path that does not exist returns false before any question is asked.
  if (fileName.isEmpty() || !info.exists()) return false;
  if (!ports_.Questions.Confirm(BoxRecycleQuestion(fileName, info.isDir(), showExt, ports_.Measure))) return false;
  // `release` runs only after Yes, so answering No leaves whatever holds the file untouched.
  release();
  if (MoveToTrash(fileName)) return true;
  // When the move fails, the path is reported and false is returned.
  ports_.Files.ShowError(WordingText(Wording::FileOperationFailed).arg(fileName));
  return false;
}

void BoxFileActions::Copy(const QString& fileName) {
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.exists()) return;
  // kind_ indexes kCopyTexts, whose rows follow the order of BoxKind.
  const CopyTexts& texts = kCopyTexts[static_cast<int>(kind_)];
  const QString folder = ports_.Dialogs.ChooseFolder(
      {WordingText(Wording::FolderTitle), QString::fromUtf16(info.isDir() ? texts.Folder : texts.File), lastFolder_,
       false});
  // A cancelled dialog leaves lastFolder_ as it was.
  if (folder.isEmpty()) return;
  lastFolder_ = folder;
  FileCopier(ports_.Files).CopyInto({fileName}, folder);
}

void BoxFileActions::ShowProperties(const QString& fileName, std::function<void()> otherwise) {
  // With an empty name nothing happens, and `otherwise` does not run either.
  if (fileName.isEmpty()) return;
  ports_.ShowFileProperties(fileName, std::move(otherwise));
}

}  // namespace lorvo
