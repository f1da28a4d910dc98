#pragma once
// A tool's command from its template and the values of the moment. File
// names and tags are outside input: the template is split into arguments
// first, and every argument is expanded in one pass, so nothing a value
// brings (blanks, quotes, "$(…)", another macro's name, a leading "-") can
// become a further argument, an option or a command. No shell is involved.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace lorvo {

struct ToolEntry;

// One file, folder or address a tool works on, with its tags.
struct ToolTarget {
  QString Address;  // as the list holds it; options after the name are dropped
  QString Title;
  QString Artist;
  QString Album;
};

struct ToolValues {
  std::vector<ToolTarget> Targets;
  // Milliseconds; below 0 means none.
  int64_t Position = -1;
  int64_t Start = -1;
  int64_t End = -1;
  // Frame numbers; 0 or below means none.
  int64_t PositionFrame = 0;
  int64_t StartFrame = 0;
  int64_t EndFrame = 0;
  QString ListFile;
  QString ImageFolder;
  QString ProgramFolder;
  QString DataFolder;
  // The answers of the dialogs the tool asks for.
  QString TextDialog;
  QString SaveDialog;
  QString OpenDialog;
  QString BrowseDialog;
};

// A position of 0 or less falls back to the selection's bounds when it lies
// outside them (the frame position likewise at 1 or less).
void AdjustToolPositions(ToolValues& values);

// The dialogs a tool asks for before it runs, in the order they are asked.
enum class ToolDialog { Text, Save, Open, Browse };
std::vector<ToolDialog> ToolDialogsOf(const ToolEntry& tool);

// The macros of the help list, in its order: name and description; an empty
// name is a separator.
struct ToolMacroHelp {
  const char* Name;
  const char* Description;
};
const std::vector<ToolMacroHelp>& ToolMacroHelpList();

struct ExpandedTool {
  QString FileName;
  QStringList Arguments;
  QString Directory;
  // The file name named a target (or is an address): it is opened, never run.
  bool OpenOnly = false;
};

// Whether a tool's parameters name one of the targets (exact case, as the
// list's and folder box's menus show only such tools).
bool UsesTargets(const ToolEntry& tool);

ExpandedTool ExpandTool(const ToolEntry& tool, const ToolValues& values);

}  // namespace lorvo
