/*
 * Checks that a LockFile is held by one object at a time, that Unlock lets another take it, and
 * that a process ending without Unlock leaves the file lockable.
 */
#include "core/lock_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(LockFile, OneHolderAtATimeAndReleasedOnExit) {
  test::TempFolder tmp;
  const QString path = tmp.File(QStringLiteral("x.lock"));
  {
    LockFile first(path), second(path);
    ASSERT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
  }
  // A holder that dies without unlocking leaves nothing behind.
  const pid_t child = fork();
  if (child == 0) {
    LockFile held(path);
    // _exit ends the child without unwinding, so held's destructor never runs.
    _exit(held.TryLock() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  LockFile after(path);
  EXPECT_TRUE(after.TryLock());
}

}  // namespace
}  // namespace lorvo
