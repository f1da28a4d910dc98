#pragma once
// Best-of-n timing for the benchmark programs: wall-clock time, and the
// processor time used, which a busy machine disturbs less.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <sys/resource.h>

struct Timing {
  double wall = std::numeric_limits<double>::max();
  double cpu = std::numeric_limits<double>::max();
};

inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

inline double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <typename Work>
Timing Best(int runs, Work work) {
  Timing best;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    const double cpu = ProcessCpuSeconds();
    timer.start();
    work();
    best.wall = std::min(best.wall, timer.nsecsElapsed() / 1e9);
    best.cpu = std::min(best.cpu, ProcessCpuSeconds() - cpu);
  }
  return best;
}

// Runs a shell command line with its output read through a pipe, as the
// program would read its own results; the processor time is the command's.
inline Timing CommandTiming(int runs, const QString& commandLine) {
  Timing best;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    const double cpu = ChildrenCpuSeconds();
    timer.start();
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
    process.waitForFinished(-1);
    (void)process.readAllStandardOutput();
    best.wall = std::min(best.wall, timer.nsecsElapsed() / 1e9);
    best.cpu = std::min(best.cpu, ChildrenCpuSeconds() - cpu);
  }
  return best;
}

inline void Report(const char* what, Timing ours, const char* reference, Timing theirs) {
  std::printf("%-38s wall %6.3f s  cpu %6.3f s | %-14s wall %6.3f s  cpu %6.3f s | ratio wall %.2f cpu %.2f\n", what,
              ours.wall, ours.cpu, reference, theirs.wall, theirs.cpu, ours.wall / theirs.wall, ours.cpu / theirs.cpu);
}

inline void Report(const char* what, Timing ours) {
  std::printf("%-38s wall %6.3f s  cpu %6.3f s\n", what, ours.wall, ours.cpu);
}
