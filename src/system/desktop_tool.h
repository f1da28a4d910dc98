#pragma once
// Runs one of the desktop's cache builders (update-mime-database,
// update-desktop-database) on a folder of the user's, waiting at most
// `timeoutMs`. A missing or failing tool only leaves the cache stale: the
// files it is built from are already written, so its failure is not an error.
#include <QString>

namespace lorvo {

inline constexpr int kDesktopToolTimeoutMs = 30000;

void RunDesktopTool(const QString& program, const QString& folder, int timeoutMs = kDesktopToolTimeoutMs);

}  // namespace lorvo
