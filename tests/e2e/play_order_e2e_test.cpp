// The real program deciding what plays next and where it resumes: a list
// played through to the end of the program, a restart that continues where
// the track was left, and the way back through the play history.
#include "program_fixture.h"

namespace lorvo {
namespace {

class PlayOrderE2E : public test::ProgramE2E {
 protected:
  // The position logged with the first change to `state` after the first
  // `from` characters of the log, -1 when there was none.
  int PositionAt(QProcess& p, int state, qsizetype from = 0) {
    const QString log = Log(p);
    const QString mark = QStringLiteral("state: %1 position: ").arg(state);
    const qsizetype at = log.indexOf(mark, from);
    return at < 0 ? -1 : log.mid(at + mark.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  }

  // Pauses the instance by a later start; where it paused, -1 when it did not.
  int PausedAt(QProcess& p) {
    const qsizetype from = Log(p).size();
    if (RunSender({QStringLiteral("/Pause")}) != 0 || !WaitForLog(p, QStringLiteral("state: 5"), 10000, from)) return -1;
    return PositionAt(p, 5, from);
  }

  static QList<QByteArray> Lines(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& line : lines) line = line.trimmed();
    lines.removeAll(QByteArray());
    return lines;
  }
};

TEST_F(PlayOrderE2E, ListModeThenExitPlaysTheFolderInOrderAndClosesTheProgram) {
  for (const char* name : {"a", "b", "c"})
    ASSERT_FALSE(MakeClip(QStringLiteral("list/%1.webm").arg(QLatin1String(name)), 25).isEmpty());
  // Sorted by path: a folder is listed in whatever order the file system gives.
  WriteGeneral("PlayMode=5\r\nSortMode=2");

  QProcess& run = Start({QStringLiteral("list/a.webm")});
  ASSERT_TRUE(run.waitForFinished(90000)) << Log(run).toStdString();
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0);

  // Each clip opened and played, in the folder's order.
  const QString log = Log(run);
  qsizetype from = 0;
  for (const char* name : {"a", "b", "c"}) {
    const QString opened = QStringLiteral("opening: ") + media_ + QStringLiteral("list/%1.webm").arg(QLatin1String(name));
    const qsizetype at = log.indexOf(opened, from);
    ASSERT_GE(at, from) << name << "\n" << log.toStdString();
    from = log.indexOf(QStringLiteral("state: 6"), at);
    ASSERT_GE(from, 0) << name << "\n" << log.toStdString();
  }

  // The history holds the three, newest first; the list of the run was saved.
  const QList<QByteArray> history = Lines(tmp_.Read(QStringLiteral("program/History.his")));
  ASSERT_EQ(history.size(), 3) << tmp_.Read(QStringLiteral("program/History.his")).toStdString();
  EXPECT_TRUE(history[0].contains("c.webm"));
  EXPECT_TRUE(history[1].contains("b.webm"));
  EXPECT_TRUE(history[2].contains("a.webm"));
  // Each ended by itself and the list moved on: kept to start from the beginning.
  for (const QByteArray& line : history) EXPECT_FALSE(line.contains(" /p")) << line.toStdString();
  const QByteArray list = tmp_.Read(QStringLiteral("program/Playlist.m3u"));
  for (const char* name : {"a.webm", "b.webm", "c.webm"}) EXPECT_TRUE(list.contains(name)) << list.toStdString();
  EXPECT_TRUE(Settings().contains("ExitSuccess=1"));
}

TEST_F(PlayOrderE2E, OpeningTheSameFileAgainResumesWhereItWasLeft) {
  const QString clip = MakeClip(QStringLiteral("resume/long.webm"), 250);
  ASSERT_FALSE(clip.isEmpty());
  WriteGeneral("ResumeMode=2");

  QProcess& first = Start({QStringLiteral("resume/long.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(first, QStringLiteral("state: 6")); }, 60000))
      << Log(first).toStdString();
  ASSERT_EQ(RunSender({QStringLiteral("/Pause"), QStringLiteral("4500")}), 0);
  ASSERT_TRUE(WaitForLog(first, QStringLiteral("state: 5"), 10000)) << Log(first).toStdString();
  ASSERT_TRUE(Exit(first)) << Log(first).toStdString();

  // Named again on the command line, not restored from the last run: the
  // history brings back the position, and a restored track plays.
  QProcess& again = Start({QStringLiteral("resume/long.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(again, QStringLiteral("state: 6")); }, 60000))
      << Log(again).toStdString();
  // Playing on from 4.5 s; a start from the beginning would be far below.
  const int paused = PausedAt(again);
  EXPECT_GE(paused, 4200) << Log(again).toStdString();
  EXPECT_LT(paused, 10000) << Log(again).toStdString();
  EXPECT_TRUE(Exit(again));
}

TEST_F(PlayOrderE2E, HistoryBackReturnsToThePreviousFileWhereItWasLeft) {
  ASSERT_FALSE(MakeClip(QStringLiteral("first/one.webm"), 250).isEmpty());
  const QString two = MakeClip(QStringLiteral("second/two.webm"), 250, QStringLiteral("ball"));
  ASSERT_FALSE(two.isEmpty());

  QProcess& run = Start({QStringLiteral("first/one.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(run, QStringLiteral("state: 6")); }, 60000))
      << Log(run).toStdString();
  ASSERT_EQ(RunSender({QStringLiteral("/Pause"), QStringLiteral("3000")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 5"), 10000)) << Log(run).toStdString();

  // Another file, from another folder, plays.
  qsizetype from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("second/two.webm")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 30000, from)) << Log(run).toStdString();
  EXPECT_GE(Log(run).indexOf(QStringLiteral("opening: ") + two, from), 0) << Log(run).toStdString();

  // Back: the first file again, at the position it was left, playing.
  from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("/PreviousHistoryAction")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 30000, from)) << Log(run).toStdString();
  EXPECT_GE(Log(run).indexOf(QStringLiteral("opening: ") + media_ + QStringLiteral("first/one.webm"), from), 0)
      << Log(run).toStdString();
  const int paused = PausedAt(run);
  EXPECT_GE(paused, 2700) << Log(run).toStdString();
  EXPECT_LT(paused, 10000) << Log(run).toStdString();

  // And forward again to the second.
  from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("/NextHistoryAction")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 30000, from)) << Log(run).toStdString();
  EXPECT_GE(Log(run).indexOf(QStringLiteral("opening: ") + two, from), 0) << Log(run).toStdString();
  EXPECT_TRUE(Exit(run));
}

TEST_F(PlayOrderE2E, ATrackReachedByPlayingOnKeepsItsPlaceInTheHistory) {
  ASSERT_FALSE(MakeClip(QStringLiteral("pair/a.webm"), 25).isEmpty());
  ASSERT_FALSE(MakeClip(QStringLiteral("pair/b.webm"), 250, QStringLiteral("ball")).isEmpty());
  WriteGeneral("PlayMode=3\r\nSortMode=2");

  // The short clip ends and the list moves on to the long one, which is
  // paused at 3 s.
  QProcess& run = Start({QStringLiteral("pair/a.webm")});
  const QString b = QStringLiteral("opening: ") + media_ + QStringLiteral("pair/b.webm");
  ASSERT_TRUE(WaitFor([&] { return Listening() && Log(run).indexOf(QStringLiteral("state: 6"), Log(run).indexOf(b)) > 0 && Logged(run, b); }, 60000))
      << Log(run).toStdString();
  ASSERT_EQ(RunSender({QStringLiteral("/Pause"), QStringLiteral("3000")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 5"), 10000)) << Log(run).toStdString();

  // Back to the short clip and forward again: the long one is where it was left.
  qsizetype from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("/PreviousHistoryAction")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 30000, from)) << Log(run).toStdString();
  from = Log(run).size();
  ASSERT_EQ(RunSender({QStringLiteral("/NextHistoryAction")}), 0);
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 30000, from)) << Log(run).toStdString();
  EXPECT_GE(Log(run).indexOf(b, from), 0) << Log(run).toStdString();
  const int paused = PausedAt(run);
  EXPECT_GE(paused, 2700) << Log(run).toStdString();
  EXPECT_LT(paused, 10000) << Log(run).toStdString();
  EXPECT_TRUE(Exit(run));
}

}  // namespace
}  // namespace lorvo
