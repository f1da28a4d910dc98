/*
 * Pure start-up decisions taken from folders, settings values and arguments. Checking whether the
 * "Preferences" folder exists is the only file-system access.
 */
#include "app/startup_rules.h"

#include <QDir>
#include <QFileInfo>

#include "core/path_rules.h"

namespace lorvo {
namespace {
// Matches the whole argument with case ignored, so "/reg" matches but "/Register" does not.
bool Is(const QString& argument, QLatin1String name) { return argument.compare(name, Qt::CaseInsensitive) == 0; }
}  // namespace

QString ChooseProgramFolder(const QString& executableFolder, const QString& installedDataFolder) {
  const QString own = WithTrailingDelimiter(executableFolder);
  if (QFileInfo(own + QStringLiteral("Preferences")).isDir()) return own;
  return WithTrailingDelimiter(installedDataFolder);
}

QString DataFolderRule(const DataFolderInputs& in) {
  // Only the low byte of UserMode counts, so 257 acts as 1. Any value other than 1 or 2 falls back
  // to the program folder.
  const int mode = in.ProgramFolderWritable ? (in.UserMode & 0xFF) : 2;
  switch (mode) {
    case 1:
      return WithTrailingDelimiter(in.ProgramFolder + QStringLiteral("Users/") + in.LoginName);
    case 2:
      return WithTrailingDelimiter(WithTrailingDelimiter(in.ConfigHome) + QStringLiteral("LorvoPlayer"));
    default:
      return in.ProgramFolder;
  }
}

bool IsRegistrationRun(const QStringList& arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const QString& a) { return Is(a, QLatin1String("/Reg")); });
}

bool MultipleInstancesAllowed(bool controlAtStart, bool shiftAtStart, const QStringList& arguments,
                              bool multipleInstancesSetting) {
  // The first "/Single" or "/Multiple" met in argument order wins. With neither present, Shift
  // flips the setting: a setting of true with Shift held gives false.
  if (controlAtStart) return false;
  for (const QString& a : arguments) {
    if (Is(a, QLatin1String("/Single"))) return false;
    if (Is(a, QLatin1String("/Multiple"))) return true;
  }
  return shiftAtStart ? !multipleInstancesSetting : multipleInstancesSetting;
}

}  // namespace lorvo
