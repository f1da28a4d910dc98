#pragma once
// How an expanded tool reaches the desktop: a program is executed directly
// (never through a shell), anything else — a document, a folder, an address —
// is handed to the desktop to open, and the stored "explorer.exe" tool shows
// the targets in the file manager.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "tools/tool_expander.h"

namespace lorvo {

struct ToolRun {
  enum class Kind { Execute, Open, ShowItems };
  Kind How = Kind::Open;
  QString Target;          // the executable, or what is opened
  QStringList Arguments;   // Execute: its arguments; ShowItems: the files shown
  QString WorkingFolder;   // Execute; empty: the player's own
};

struct ToolPlaces {
  QString ProgramFolder;  // relative names are looked up here first
  QString OwnProgram;     // the player itself, for the stored player tool
};

ToolRun ResolveToolRun(const ToolEntry& tool, const ExpandedTool& expanded, const ToolValues& values,
                       const ToolPlaces& places);

// Starts tool runs; a program it executes may be waited for.
class ToolStarter : public QObject {
  Q_OBJECT

 public:
  // `showItems` asks the file manager to show files (falling back to their folder).
  explicit ToolStarter(std::function<void(const QStringList&)> showItems, QObject* parent = nullptr);
  ~ToolStarter() override;

  // True when it started. With `ended`, a program executed is watched and
  // `ended` runs once it has ended; documents handed to the desktop cannot be
  // waited for, so `ended` never runs for them. The program outlives the
  // player when the player exits first.
  bool Start(const ToolRun& run, std::function<void()> ended = {});

 private:
  std::function<void(const QStringList&)> showItems_;
};

}  // namespace lorvo
