#pragma once
// Start-up state, recorded once before any window exists.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/instance_start.h"

namespace lorvo {

struct StartupState {
  bool ShiftAtStart = false;
  bool ControlAtStart = false;
  QString ProgramFolder;  // with a trailing "/"
  QString DataFolder;     // with a trailing "/"
  QString WorkingFolder;  // relative arguments resolve here
  QStringList Arguments;  // the process arguments, program path excluded
  bool RegistrationRun = false;
};

// Program and data folders from the executable's folder and the environment.
StartupState DetectStartup(const QString& executableFolder, const QString& installedDataFolder,
                           const QStringList& arguments, const QString& workingFolder, bool shift, bool control);

// `General`/`MultipleInstances` of the data folder's settings file.
bool ReadMultipleInstancesSetting(const QString& dataFolder);

// Where this start stands beside a running player: the first instance, which
// keeps the lock for its hand-off server; a start that handed its command
// line over; or one that runs beside (no private runtime folder, or multiple
// instances allowed).
struct InstanceChoice {
  InstanceRole Role = InstanceRole::Beside;
  std::unique_ptr<InstanceLock> Lock;
};
// `processArguments` start with the program's path, as they are handed over.
InstanceChoice ChooseInstance(const StartupState& startup, const QStringList& processArguments);

// The tokens a hand-off asks the running instance to process, or nothing when
// it asks for nothing: fewer than two tokens (only the sender's own path).
// Control held at the receiver turns the hand-off into an add.
std::optional<QStringList> HandOffTokens(const QString& commandLine, bool controlDown);

}  // namespace lorvo
