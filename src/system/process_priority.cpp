#include "system/process_priority.h"

#include <sys/resource.h>

#include <QDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <vector>

namespace lorvo {

namespace {

constexpr std::array<int, 6> kNiceOfCode{19, 10, 0, -5, -10, -20};

std::vector<id_t> ThreadIds() {
  std::vector<id_t> ids;
  for (const QString& name : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool ok = false;
    const uint id = name.toUInt(&ok);
    if (ok) ids.push_back(id_t(id));
  }
  return ids;
}

}  // namespace

std::optional<int> PriorityNice(int code) {
  if (code < 0 || code >= int(kNiceOfCode.size())) return std::nullopt;
  return kNiceOfCode[size_t(code)];
}

bool ApplyProcessPriority(int code) {
  const std::optional<int> nice = PriorityNice(code);
  if (!nice) return false;
  std::vector<std::pair<id_t, int>> threads;
  for (const id_t thread : ThreadIds()) {
    errno = 0;
    const int before = getpriority(PRIO_PROCESS, thread);
    if (before != -1 || errno == 0) threads.emplace_back(thread, before);  // else it has ended meanwhile
  }
  // Whether nice may be lowered depends only on the value asked for and the
  // process's limits, so the first lowering refused means every one would be:
  // with the lowerings first, a refusal comes before any thread has moved.
  std::stable_partition(threads.begin(), threads.end(), [&](const auto& thread) { return thread.second > *nice; });
  for (const auto& thread : threads) {
    // Linux keeps a nice value per thread; PRIO_PROCESS with a thread id sets that one thread.
    if (setpriority(PRIO_PROCESS, thread.first, *nice) != 0 && errno != ESRCH) return false;
  }
  return true;
}

}  // namespace lorvo
