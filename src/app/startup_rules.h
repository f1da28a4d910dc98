#pragma once
// The decisions taken before any window exists: which folder holds the user's
// data, whether this process runs as a player or hands its command line over.
#include <QString>
#include <QStringList>

namespace lorvo {

// The program folder is the executable's folder when it holds the shipped
// content (a build folder or an unpacked portable copy), else the shared data
// folder of an installed program.
QString ChooseProgramFolder(const QString& executableFolder, const QString& installedDataFolder);

struct DataFolderInputs {
  QString ProgramFolder;   // with a trailing "/"
  int UserMode = 0;        // `Common`/`UserMode` of the program folder's settings file
  QString LoginName;       // empty when it cannot be obtained
  QString ConfigHome;      // $XDG_CONFIG_HOME or ~/.config; empty when unknown
  bool ProgramFolderWritable = true;  // false for an installed program
};

// UserMode 0: the program folder; 1: its "Users/<login>/"; 2: the per-user
// configuration folder. A program folder that cannot be written acts as 2.
QString DataFolderRule(const DataFolderInputs& in);

// "/Reg" anywhere among the arguments (case ignored, whole argument).
bool IsRegistrationRun(const QStringList& arguments);

// Control forces a hand-off; otherwise the first of "/Single" and "/Multiple"
// decides; otherwise the `MultipleInstances` setting, inverted by Shift.
bool MultipleInstancesAllowed(bool controlAtStart, bool shiftAtStart, const QStringList& arguments,
                              bool multipleInstancesSetting);

}  // namespace lorvo
