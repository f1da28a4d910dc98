/*
 * Builds the tool menu's entries anew on each call. Folder macros in each tool's file name are
 * expanded to form its hint, a "-" caption becomes a separator, and every other entry runs its
 * tool by list index through the callback given to SetRun.
 */
#include "tools/tool_menu.h"

#include "settings/tool_section.h"
#include "tools/tool_expander.h"

namespace lorvo {
namespace {

// The first ten tools show the shortcuts of the actions that run them.
constexpr int kToolActions = 10;

}  // namespace

QString ToolHint(const QString& fileName, const ToolFolders& folders) {
  // Pointers to the folder strings avoid copying them. The struct they point into outlives the
  // loop.
  const std::pair<const char*, const QString*> macros[] = {
      {"$IMGDIR", &folders.ImageFolder}, {"$APPDIR", &folders.ProgramFolder}, {"$DATADIR", &folders.DataFolder}};
  QString hint = fileName;
  for (const auto& [macro, folder] : macros) hint.replace(QLatin1String(macro), *folder, Qt::CaseInsensitive);
  return hint;
}

std::vector<MenuEntry> ToolMenu::Entries() {
  // With no folder callback, every macro is replaced by an empty folder.
  const ToolFolders folders = folders_ ? folders_() : ToolFolders();
  std::vector<MenuEntry> entries;
  entries.reserve(tools_.Tools.size());
  for (size_t n = 0; n < tools_.Tools.size(); ++n) {
    const ToolEntry& tool = tools_.Tools[n];
    if (targetsOnly_ && !UsesTargets(tool)) continue;
    MenuEntry entry;
    if (tool.Caption == QLatin1String("-")) {
      entry.Type = MenuEntry::Kind::Separator;
    } else {
      entry.Caption = tool.Caption;
      entry.Hint = ToolHint(tool.FileName, folders);
      entry.Enabled = static_cast<bool>(run_);
      // The captured index is the tool's place in the full list. Skipping non-target tools
      // therefore never changes which tool an entry runs.
      if (run_) entry.Choose = [run = run_, n] { run(static_cast<int>(n)); };
      // Shortcut names use the full-list index too, so tools 0 to 9 map to "Tool0Action" to
      // "Tool9Action" even when some are hidden.
      if (n < kToolActions) entry.ShortcutOf = QStringLiteral("Tool%1Action").arg(n);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace lorvo
