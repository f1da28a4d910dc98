#pragma once
// The tool actions: the ten numbered tools, adding a program as a tool and
// clearing the list, and launching a tool on the targets of the moment.
#include <QObject>
#include <functional>

#include "tools/tool_launcher.h"

namespace lorvo {

class ActionCatalogue;
class OpenDialogs;
class SaveListUi;
struct ToolSettings;

struct ToolPorts {
  // Writes the settings and the session as at exit, the live position first,
  // so that a tool reading them sees the current state.
  std::function<void()> SaveAll;
  // The targets and numbers of the moment: the focused list's selection or
  // box, else the current track.
  std::function<ToolValues()> Values;
  OpenDialogs& Dialogs;
  SaveListUi& SaveDialog;
  // A Yes/No question whose default answer is No; true on Yes.
  std::function<bool(const QString&)> Confirm;
  std::function<bool()> FileOpen;
  std::function<void()> CloseTrack;
  // Opens the current track again, resuming where it was left.
  std::function<void()> ReopenTrack;
  std::function<void()> Exit;
  // A filter of the playing graph by that name shows its properties; false
  // when there is none.
  std::function<bool(const QString&)> ShowFilterProperties;
  ToolPlaces Places;
};

class ToolActions : public QObject {
  Q_OBJECT

 public:
  ToolActions(ActionCatalogue& actions, ToolSettings& tools, ToolPorts ports, ToolStarter& starter,
              QObject* parent = nullptr);

  // The numbered actions take the tools' captions; call after every change
  // of the list.
  void Refresh();
  // Runs tool `index` of the list (nothing for a separator or no such tool).
  void Launch(int index);

 signals:
  // The user added or removed tools.
  void ToolsChanged();

 private:
  void Add();
  void Clear();
  // The dialogs' answers; false when one was cancelled.
  bool AskDialogs(const ToolEntry& tool, ToolValues& values);
  void Ended();

  ActionCatalogue& actions_;
  ToolSettings& tools_;
  ToolPorts ports_;
  ToolStarter& starter_;
  QString lastFolder_;  // where the folder dialog starts
};

// A tool's hint: its caption without a trailing "(&X)".
QString ToolCaptionHint(const QString& caption);

}  // namespace lorvo
