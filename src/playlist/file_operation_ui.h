#pragma once
// What the file operations ask the user besides Yes/No: whether to replace a
// file that is there already, the files an operation could not handle, and
// how far a long operation has come.
#include <QString>

namespace lorvo {

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

class FileOperationUi {
 public:
  virtual ~FileOperationUi() = default;
  virtual ReplaceAnswer AskReplace(const QString& text) = 0;
  virtual void ShowError(const QString& text) = 0;
  // The work done so far out of `total` (bytes or files); false when the user
  // cancelled. The last call has done == total. Work over within half a
  // second shows nothing.
  virtual bool Progress(qint64 done, qint64 total) = 0;
};

}  // namespace lorvo
