/*
 * Decides how an expanded tool is started and starts it. ResolveToolRun turns the stored explorer
 * and player names into special runs, otherwise looks for an executable and falls back to opening
 * the name through the desktop. ToolStarter carries out a ToolRun: ShowItems goes to the callback
 * given at construction, Open to QDesktopServices, Execute to a detached QProcess, optionally
 * watched through a pidfd so a callback runs once the program has exited.
 */
#include "tools/tool_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <sys/syscall.h>
#include <unistd.h>

#include "playlist/track_text.h"
#include "settings/tool_section.h"

namespace lorvo {
namespace {

Q_LOGGING_CATEGORY(lcTools, "lorvo.tools")

// Names stored by the settings' Windows form, and what they mean here.
constexpr char kFileExplorer[] = "explorer.exe";
constexpr char kPlayerProgram[] = "LorvoPlayer.exe";
// The file explorer's switches in front of the folder or file it shows.
constexpr const char* kExplorerSwitches[] = {"/e,", "/n,", "/root,", "/select,"};

// Trimmed and in any case, so " Explorer.EXE" matches.
bool Named(const QString& fileName, const char* name) {
  return fileName.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Leading switches are stripped again and again, in any order and case, until none is left.
// Example: {"/e,/root,/music"} gives "/music"; nothing left gives the home folder.
QString ExplorerFolder(const QStringList& arguments) {
  QString text = arguments.join(u' ').trimmed();
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const char* item : kExplorerSwitches)
      if (text.startsWith(QLatin1String(item), Qt::CaseInsensitive)) {
        text.remove(0, static_cast<qsizetype>(strlen(item)));
        stripped = true;
      }
  }
  return text.isEmpty() ? QDir::homePath() : text;
}

// With "/select," in the parameters, targets that are absolute local paths are shown as items;
// otherwise, or when none qualifies, the folder left in the arguments is opened.
ToolRun ExplorerRun(const ToolEntry& tool, const ExpandedTool& expanded, const ToolValues& values) {
  if (tool.Parameters.contains(QLatin1String("/select,"), Qt::CaseInsensitive)) {
    QStringList files;
    for (const ToolTarget& target : values.Targets) {
      const QString file = TrackFileName(target.Address);
      if (QDir::isAbsolutePath(file)) files << file;
    }
    if (!files.isEmpty()) return {ToolRun::Kind::ShowItems, QString(), files, QString()};
  }
  return {ToolRun::Kind::Open, ExplorerFolder(expanded.Arguments), {}, QString()};
}

QString WorkingFolder(const ExpandedTool& expanded, const ToolPlaces& places) {
  // A working folder goes only with a program named by its full path.
  if (expanded.Directory.isEmpty() || !QDir::isAbsolutePath(expanded.FileName)) return {};
  // A relative working folder is taken from the program folder.
  return QDir(places.ProgramFolder).absoluteFilePath(expanded.Directory);
}

bool IsProgram(const QString& file) {
  const QFileInfo info(file);
  return info.isFile() && info.isExecutable();
}

// An executable by its full path, then in the program folder, then on the search path.
QString FindProgram(const QString& name, const QString& programFolder) {
  if (name.isEmpty()) return {};
  if (QDir::isAbsolutePath(name)) return IsProgram(name) ? name : QString();
  const QString local = QDir(programFolder).absoluteFilePath(name);
  if (IsProgram(local)) return local;
  // A relative name containing a slash is looked for only in the program folder, never on the
  // search path.
  return name.contains(u'/') ? QString() : QStandardPaths::findExecutable(name);
}

// Addresses and absolute paths stay; a relative name becomes a program-folder path only when that
// file exists there.
QString OpenedName(const QString& name, const QString& programFolder) {
  if (name.indexOf(QLatin1String("://")) >= 1 || QDir::isAbsolutePath(name)) return name;
  const QString local = QDir(programFolder).absoluteFilePath(name);
  return QFileInfo::exists(local) ? local : name;
}

QUrl UrlOf(const QString& target) {
  if (QDir::isAbsolutePath(target)) return QUrl::fromLocalFile(target);
  const QUrl url(target, QUrl::TolerantMode);
  // A scheme of a single character, such as a drive letter before ':', does not count as an
  // address; such text becomes a path under the current folder.
  return url.scheme().size() > 1 ? url : QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

}  // namespace

ToolRun ResolveToolRun(const ToolEntry& tool, const ExpandedTool& expanded, const ToolValues& values,
                       const ToolPlaces& places) {
  // Order matters: the stored names win first, a program is searched only without OpenOnly, and
  // anything not found is opened.
  if (Named(tool.FileName, kFileExplorer)) return ExplorerRun(tool, expanded, values);
  // The stored player name runs the player's own program with the expanded arguments.
  if (Named(tool.FileName, kPlayerProgram))
    return {ToolRun::Kind::Execute, places.OwnProgram, expanded.Arguments, QString()};
  if (!expanded.OpenOnly) {
    const QString program = FindProgram(expanded.FileName, places.ProgramFolder);
    if (!program.isEmpty())
      return {ToolRun::Kind::Execute, program, expanded.Arguments, WorkingFolder(expanded, places)};
  }
  return {ToolRun::Kind::Open, OpenedName(expanded.FileName, places.ProgramFolder), {}, QString()};
}

ToolStarter::ToolStarter(std::function<void(const QStringList&)> showItems, QObject* parent)
    : QObject(parent), showItems_(std::move(showItems)) {}

ToolStarter::~ToolStarter() = default;

bool ToolStarter::Start(const ToolRun& run, std::function<void()> ended) {
  switch (run.How) {
    case ToolRun::Kind::ShowItems:
      showItems_(run.Arguments);
      return true;
    case ToolRun::Kind::Open: {
      // An empty target is not opened and counts as a failure.
      const bool opened = !run.Target.isEmpty() && QDesktopServices::openUrl(UrlOf(run.Target));
      qCInfo(lcTools) << "open" << run.Target << opened;
      return opened;
    }
    case ToolRun::Kind::Execute: break;
  }
  // Detached, so that the program lives on when the player exits first.
  qint64 pid = 0;
  const bool started = QProcess::startDetached(run.Target, run.Arguments, run.WorkingFolder, &pid);
  qCInfo(lcTools) << "execute" << run.Target << run.Arguments << started;
  // No watch is set without ended or after a failed start.
  if (!started || !ended) return started;
  // Its end is watched through a process file descriptor, which becomes
  // readable when the process has ended; one that ended already ends now.
  const int fd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
  // With no pidfd, ended is queued rather than called, so it still runs after Start has returned.
  if (fd < 0) {
    QMetaObject::invokeMethod(this, std::move(ended), Qt::QueuedConnection);
    return true;
  }
  // The notifier is a child of the starter; its handler disables it so it cannot fire twice,
  // deletes it later and closes the descriptor before running ended once.
  auto* watch = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(watch, &QSocketNotifier::activated, this, [watch, fd, ended = std::move(ended)] {
    watch->setEnabled(false);
    watch->deleteLater();
    ::close(fd);
    ended();
  });
  return true;
}

}  // namespace lorvo
