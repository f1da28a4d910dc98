#pragma once
// ASX play lists: the names in "<ref ... />" elements; a file that has none
// is searched as a whole for media names and addresses.
#include <QString>
#include <functional>
#include <optional>

#include "playlist/file_list.h"

namespace lorvo {

class AsxFormat {
 public:
  // Whether an item found in the text names something playable.
  using NameTest = std::function<bool(const QString& item)>;

  // Nothing when no name was found.
  static std::optional<TFileList> Read(QStringView text, const NameTest& isPlayable);
  static QString Write(const TFileList& entries);
};

}  // namespace lorvo
