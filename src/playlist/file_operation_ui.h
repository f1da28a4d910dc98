#pragma once
// What the file operations ask the user besides Yes/No: whether to replace a
// file that is there already, and the files an operation could not handle.
#include <QString>

namespace lorvo {

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

class FileOperationUi {
 public:
  virtual ~FileOperationUi() = default;
  virtual ReplaceAnswer AskReplace(const QString& text) = 0;
  virtual void ShowError(const QString& text) = 0;
};

}  // namespace lorvo
