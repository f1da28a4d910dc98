// Priority codes as nice values on every thread of the test process. CI runs
// as root, who may also lower nice again; the checks hold either way.
#include "system/process_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace lorvo {
namespace {

// The nice value of each thread of the process.
std::vector<int> ThreadNices() {
  std::vector<int> nices;
  for (const QString& name : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    nices.push_back(getpriority(PRIO_PROCESS, id_t(name.toUInt())));
  return nices;
}

// A second thread with a nice value of its own, alive until the test ends.
class Sleeper {
 public:
  explicit Sleeper(std::optional<int> nice = std::nullopt)
      : thread_([this, nice] {
          std::unique_lock lock(mutex_);
          if (nice) niced_ = setpriority(PRIO_PROCESS, 0, *nice) == 0;  // this thread alone
          ready_ = true;
          wake_.notify_all();
          wake_.wait(lock, [this] { return done_; });
        }) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return ready_; });
  }
  ~Sleeper() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool Niced() const { return niced_; }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ready_ = false, done_ = false, niced_ = false;
  std::thread thread_;
};

TEST(ProcessPriorityTest, ARefusedStepLeavesEveryThreadAsItWas) {
  // A later thread already idle: the step to "below normal" raises this
  // thread's nice but lowers the other's, which an ordinary user may not do;
  // then neither moves.
  if (getpriority(PRIO_PROCESS, 0) >= *PriorityNice(1)) GTEST_SKIP() << "this thread is already below normal";
  Sleeper idle(*PriorityNice(0));
  ASSERT_TRUE(idle.Niced());
  const std::vector<int> before = ThreadNices();
  ASSERT_EQ(std::count(before.begin(), before.end(), *PriorityNice(0)), 1);
  if (ApplyProcessPriority(1))
    EXPECT_EQ(ThreadNices(), std::vector<int>(before.size(), *PriorityNice(1))) << "a privileged user";
  else
    EXPECT_EQ(ThreadNices(), before);
  ApplyProcessPriority(kNormalPriority);
}

TEST(ProcessPriorityTest, EveryThreadTakesTheCodesNiceValueAndOtherCodesChangeNothing) {
  EXPECT_EQ(PriorityNice(0), 19);
  EXPECT_EQ(PriorityNice(kNormalPriority), 0);
  for (int code = 0; code < 5; ++code) EXPECT_GT(*PriorityNice(code), *PriorityNice(code + 1)) << code;

  Sleeper sleeper;
  ASSERT_GE(ThreadNices().size(), 2u);
  ASSERT_TRUE(ApplyProcessPriority(1)) << "raising nice is always allowed";
  const std::vector<int> below(ThreadNices().size(), *PriorityNice(1));
  EXPECT_EQ(ThreadNices(), below);

  for (const int code : {-1, 6, 100}) {
    EXPECT_FALSE(ApplyProcessPriority(code)) << code;
    EXPECT_EQ(ThreadNices(), below) << code;
  }

  // Back to normal: only a privileged user may; otherwise nothing changes.
  const bool restored = ApplyProcessPriority(kNormalPriority);  // ends the test at normal where allowed
  EXPECT_EQ(ThreadNices(), std::vector<int>(below.size(), restored ? 0 : *PriorityNice(1)));
}

}  // namespace
}  // namespace lorvo
