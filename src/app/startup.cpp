/*
 * Gathers the start-up state and decides whether this process becomes the player or hands its
 * command line to one already running. DetectStartup settles the program folder first, reads
 * UserMode from that folder's settings file and derives the data folder from it. ChooseInstance
 * then reads MultipleInstances from the data folder's settings file, so it needs DetectStartup's
 * result. HandOffTokens runs on the receiving side and turns a forwarded command line back into
 * arguments.
 */
#include "app/startup.h"

#include <pwd.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStandardPaths>

#include "app/forwarded_text.h"
#include "app/startup_rules.h"
#include "core/path_rules.h"
#include "settings/ini_file.h"

namespace lorvo {
namespace {

constexpr char kSettingsFile[] = "LorvoPlayer.ini";

// Returns an empty string when the user database has no entry for the real user id, or when that
// entry has no name; DataFolderRule then appends no login part after "Users/".
QString LoginName() {
  const passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

}  // namespace

StartupState DetectStartup(const QString& executableFolder, const QString& installedDataFolder,
                           const QStringList& arguments, const QString& workingFolder, bool shift, bool control) {
  StartupState state;
  state.ShiftAtStart = shift;
  state.ControlAtStart = control;
  state.Arguments = arguments;
  state.WorkingFolder = WithTrailingDelimiter(workingFolder);
  state.RegistrationRun = IsRegistrationRun(arguments);
  // The program folder must be known before the settings file is read, because UserMode is taken
  // from the program folder's copy.
  state.ProgramFolder = ChooseProgramFolder(executableFolder, installedDataFolder);

  IniFile common;
  common.Load(state.ProgramFolder + QLatin1String(kSettingsFile));
  DataFolderInputs in;
  in.ProgramFolder = state.ProgramFolder;
  in.UserMode = common.ReadInteger(u"Common", u"UserMode", 0);
  in.LoginName = LoginName();
  in.ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Counts as writable only when the executable's own folder was chosen. A program folder taken
  // from the installed data folder is treated as not writable even if the process could write to
  // it, which makes DataFolderRule pick the per-user folder.
  in.ProgramFolderWritable = state.ProgramFolder == WithTrailingDelimiter(executableFolder) &&
                             QFileInfo(state.ProgramFolder).isWritable();
  state.DataFolder = DataFolderRule(in);
  return state;
}

bool ReadMultipleInstancesSetting(const QString& dataFolder) {
  IniFile settings;
  settings.Load(dataFolder + QLatin1String(kSettingsFile));
  return settings.ReadBool(u"General", u"MultipleInstances", false);
}

InstanceChoice ChooseInstance(const StartupState& startup, const QStringList& processArguments) {
  const QString runtime = RuntimeFolder();
  InstanceChoice choice;
  choice.Lock = std::make_unique<InstanceLock>(runtime);
  // The lock exists even without a runtime folder, but the role stays Beside, so such a start runs
  // as its own player.
  if (runtime.isEmpty()) return choice;
  HandOffMessage message;
  message.CommandLine = JoinForwardedText(processArguments);
  message.WorkingFolder = startup.WorkingFolder;
  // XDG_ACTIVATION_TOKEN wins. DESKTOP_STARTUP_ID is the fallback, and the token is empty when
  // neither is set.
  message.ActivationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN", qEnvironmentVariable("DESKTOP_STARTUP_ID"));
  const bool multiple = MultipleInstancesAllowed(startup.ControlAtStart, startup.ShiftAtStart, startup.Arguments,
                                                 ReadMultipleInstancesSetting(startup.DataFolder));
  choice.Role = TakeOrHandOff(*choice.Lock, multiple, message);
  return choice;
}

std::optional<QStringList> HandOffTokens(const QString& commandLine, bool controlDown) {
  QStringList tokens = SplitForwardedText(commandLine);
  // A command line that splits into nothing but the sender's own path asks for nothing. Otherwise
  // the first token is that path and is dropped.
  if (tokens.size() < 2) return std::nullopt;
  tokens.removeFirst();
  // Appended last, so it comes after everything the sender passed.
  if (controlDown) tokens << QStringLiteral("/Add");
  return tokens;
}

}  // namespace lorvo
