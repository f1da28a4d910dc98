#pragma once
// The dialogs the open and add actions ask for: the text dialog, the
// open-file dialog and the folder dialog.
#include <QString>
#include <QStringList>

namespace lorvo {

class OpenDialogs {
 public:
  // How the text dialog ended; Browse asks for the open-file dialog instead.
  enum class TextResult { Ok, Cancel, Browse };
  struct TextRequest {
    QString Caption;
    QString Message;
    QString Text;  // proposed
    bool BrowseEnabled = false;
  };
  struct TextAnswer {
    TextResult Result = TextResult::Cancel;
    QString Text;
  };
  struct FolderRequest {
    QString Title;
    QString Text;
    QString Start;
    bool ShowFiles = false;  // files can be chosen as well as folders
  };

  virtual ~OpenDialogs() = default;
  virtual TextAnswer AskText(const TextRequest& request) = 0;
  // Several files may be chosen; every name has passed shortcut resolution.
  // Empty when cancelled.
  virtual QStringList ChooseFiles(const QStringList& filters) = 0;
  // The chosen folder (or file), shortcut resolved; empty when cancelled.
  virtual QString ChooseFolder(const FolderRequest& request) = 0;
};

}  // namespace lorvo
