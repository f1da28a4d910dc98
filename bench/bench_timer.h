#pragma once
// Best-of-n wall-clock timing for the benchmark programs.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>

template <typename Work>
double BestSeconds(int runs, Work work) {
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    work();
    best = std::min(best, timer.nsecsElapsed() / 1e9);
  }
  return best;
}

// Runs a shell command line with its output read through a pipe, as the
// program would read its own results.
inline double CommandSeconds(int runs, const QString& commandLine) {
  return BestSeconds(runs, [&] {
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
    process.waitForFinished(-1);
    (void)process.readAllStandardOutput();
  });
}

inline void Report(const char* what, double ours, const char* reference, double theirs) {
  std::printf("%-40s %8.3f s   %-16s %8.3f s   ratio %.2f\n", what, ours, reference, theirs, ours / theirs);
}
