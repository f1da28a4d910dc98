#pragma once
// The external tools as menu items, given each time a tool menu opens: one
// item per tool in list order, a "-" caption as a separator. Tools cannot be
// run from the menu yet, so their items are shown disabled.
#include <functional>

#include "input/menu_filler.h"

namespace lorvo {

struct ToolSettings;

// The folders that a tool's file name may name by macro, without a trailing "/".
struct ToolFolders {
  QString ImageFolder;    // $IMGDIR
  QString ProgramFolder;  // $APPDIR
  QString DataFolder;     // $DATADIR
};

class ToolMenu : public MenuFiller {
 public:
  // The folders are asked for each time, as the image folder can change.
  ToolMenu(const ToolSettings& tools, std::function<ToolFolders()> folders)
      : tools_(tools), folders_(std::move(folders)) {}

  std::vector<MenuEntry> Entries() override;

 private:
  const ToolSettings& tools_;
  std::function<ToolFolders()> folders_;
};

// An item's hint: the file name with the folder macros replaced (any case).
QString ToolHint(const QString& fileName, const ToolFolders& folders);

}  // namespace lorvo
