/*
 * Looks the program up on PATH, runs it on the folder with its output discarded, and kills it if
 * it outlives the timeout; nothing is reported back.
 */
#include "system/desktop_tool.h"

#include <QProcess>
#include <QStandardPaths>

namespace lorvo {

void RunDesktopTool(const QString& program, const QString& folder, int timeoutMs) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return;
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(path, {folder});
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(1000);
  }
}

}  // namespace lorvo
