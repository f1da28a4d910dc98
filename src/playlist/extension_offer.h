#pragma once
// After a file of an unregistered extension played, offers to add that
// extension to the list of the kind of media it turned out to be.
#include <QString>

namespace lorvo {

class FileTypes;
enum class FileKind;

// The one question this needs: a warning with Yes and No.
class YesNoQuestion {
 public:
  virtual ~YesNoQuestion() = default;
  virtual bool AskWarning(const QString& text) = 0;
};

class ExtensionOffer {
 public:
  ExtensionOffer(FileTypes& types, YesNoQuestion& question) : types_(types), question_(question) {}

  // The kind a played file is: image when it has video and no duration or an
  // image extension, video when it has video, else audio.
  FileKind KindOf(const QString& fileName, bool hasVideo, bool hasDuration) const;
  // Asks about a file whose extension is in no list; on Yes the extension
  // moves to the list of its kind. True when the lists changed.
  bool OfferExtension(const QString& fileName, FileKind kind);

 private:
  FileTypes& types_;
  YesNoQuestion& question_;
};

}  // namespace lorvo
