#pragma once
// "FileExt": the four extension lists (video, audio, still images, play
// lists), each stored as one comma list in a text value, and LinkIcon.
#include <QStringList>

#include <array>

#include "settings/owned_section.h"

namespace lorvo {

struct FileExtSettings {
  // In the order video, audio, still images, play lists. The file types own
  // the built-in lists; a list whose key is missing is left as it is.
  std::array<QStringList, 4> Lists;
  bool LinkIcon = true;
  bool operator==(const FileExtSettings&) const = default;
};

class FileExtSection : public OwnedSection<FileExtSettings> {
 public:
  explicit FileExtSection(FileExtSettings& values, SectionOwner<FileExtSettings>* owner = nullptr)
      : OwnedSection("FileExt", values, owner) {}

 private:
  void ReadValues(const IniFile& ini) override;
  void WriteValues(IniFile& ini) const override;
};

}  // namespace lorvo
