#pragma once
// The external tools as menu items, given each time a tool menu opens: one
// item per tool in list order, a "-" caption as a separator; choosing an item
// runs its tool.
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
  // `targetsOnly`: the menus of the list and the folder box show only the
  // tools that work on targets.
  ToolMenu(const ToolSettings& tools, std::function<ToolFolders()> folders, bool targetsOnly = false)
      : tools_(tools), folders_(std::move(folders)), targetsOnly_(targetsOnly) {}

  void SetRun(std::function<void(int index)> run) { run_ = std::move(run); }

  std::vector<MenuEntry> Entries() override;

 private:
  const ToolSettings& tools_;
  std::function<ToolFolders()> folders_;
  bool targetsOnly_;
  std::function<void(int)> run_;
};

// An item's hint: the file name with the folder macros replaced (any case).
QString ToolHint(const QString& fileName, const ToolFolders& folders);

}  // namespace lorvo
