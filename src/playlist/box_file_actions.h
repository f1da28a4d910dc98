#pragma once
// The file actions of the address box and the folder box, on the one file or
// folder the box names: move it to the trash after a question, copy it into a
// chosen folder, show its properties.
#include <QString>
#include <functional>

#include "playlist/track_caption.h"

namespace lorvo {

class FileOperationUi;
class ListQuestions;
class OpenDialogs;

// The question before a box's file or folder goes to the trash: its caption,
// cut to 500 pixels (extensions shown for a folder, as ShowExt says for a file).
QString BoxRecycleQuestion(const QString& fileName, bool folder, bool showExt, const TextMeasure& measure);

// Which box the copy's folder dialog speaks of.
enum class BoxKind { AddressBox, FolderBox };

struct BoxFilePorts {
  ListQuestions& Questions;
  OpenDialogs& Dialogs;
  FileOperationUi& Files;
  // The desktop's properties window; `otherwise` runs when there is none.
  std::function<void(const QString& fileName, std::function<void()> otherwise)> ShowFileProperties;
  TextMeasure Measure;  // the message box font, for the question's caption
};

class BoxFileActions {
 public:
  BoxFileActions(BoxKind kind, BoxFilePorts ports) : kind_(kind), ports_(std::move(ports)) {}

  // For an existing file or folder: asks, and on Yes runs `release` (which
  // lets go of the file) and moves it to the trash. True when it went.
  bool Recycle(const QString& fileName, bool showExt, const std::function<void()>& release);
  void Copy(const QString& fileName);
  void ShowProperties(const QString& fileName, std::function<void()> otherwise);

 private:
  BoxKind kind_;
  BoxFilePorts ports_;
  QString lastFolder_;
};

}  // namespace lorvo
