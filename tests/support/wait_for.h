#pragma once
// Runs the event loop until a condition holds or the time is up.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace lorvo::test {

template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 2000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!condition() && elapsed.elapsed() < timeoutMs) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return condition();
}

}  // namespace lorvo::test
