// Start of the real program to the first frame painted of a generated 1080p
// H.264 file, beside gst-launch-1.0 playing the same file into the same
// kind of sink (BGRx frames at the size shown) from its own start.
// Usage: player_start_bench [--runs N] (run under Xvfb or on the offscreen platform)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Seconds from the start of the program until a line of its output contains
// marker; negative when it never came.
double TimeToLine(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QByteArray& marker) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  QByteArray output;
  double found = -1;
  while (timer.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(5);
    output += process.readAll();
    if (output.contains(marker)) {
      found = timer.nsecsElapsed() / 1e9;
      break;
    }
  }
  process.kill();
  process.waitForFinished();
  if (found < 0) std::printf("no \"%s\" from %s:\n%s\n", marker.constData(), qPrintable(program), output.constData());
  return found;
}

double BestOf(int runs, const std::function<double()>& measure) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) best = std::min(best, measure());
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2)
    if (QByteArray(argv[i]) == "--runs") runs = QByteArray(argv[i + 1]).toInt();

  QTemporaryDir folder;
  const QString clip = folder.filePath(QStringLiteral("media/1080p.mp4"));
  QDir(folder.path()).mkpath(QStringLiteral("media"));
  QProcess::execute(QStringLiteral("gst-launch-1.0"),
                    QStringLiteral("-q videotestsrc num-buffers=150 pattern=ball ! "
                                   "video/x-raw,format=I420,width=1920,height=1080,framerate=30/1 ! "
                                   "x264enc speed-preset=ultrafast ! mp4mux ! filesink location=%1")
                        .arg(clip).split(u' '));

  // A program folder of its own, so its settings and lists stay out of the build.
  const QString program = folder.filePath(QStringLiteral("program/lorvo-player"));
  QDir(folder.path()).mkpath(QStringLiteral("program/Preferences"));
  QFile::copy(QStringLiteral(LORVO_PLAYER_EXE), program);
  QFile::setPermissions(program, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
  const QString runtime = folder.filePath(QStringLiteral("run"));
  QDir(folder.path()).mkpath(QStringLiteral("run"));
  QFile::setPermissions(runtime, QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QDir(folder.path()).mkpath(QStringLiteral("home/.config"));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("home/.config")));
  environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lorvo.display.debug=true"));

  const double ours = BestOf(runs, [&] {
    // Each start finds no running instance and no list of an earlier run.
    QFile::remove(folder.filePath(QStringLiteral("program/LorvoPlayer.ini")));
    QFile::remove(folder.filePath(QStringLiteral("program/Playlist.m3u")));
    return TimeToLine(program, {clip}, environment, "first frame painted");
  });
  // gst-launch-1.0 -v reports the sink's first frame ("preroll") as it arrives.
  const double bare = BestOf(runs, [&] {
    return TimeToLine(QStringLiteral("gst-launch-1.0"),
                      {QStringLiteral("-v"), QStringLiteral("playbin"), QStringLiteral("uri=file://") + clip,
                       QStringLiteral("video-sink=videoconvertscale ! video/x-raw,format=BGRx,width=960,height=540 ! "
                                      "fakesink silent=false sync=true"),
                       QStringLiteral("audio-sink=fakeaudiosink")},
                      environment, "last-message = preroll");
  });
  std::printf("start to first frame painted (best of %d): lorvo-player %.3f s, gst-launch-1.0 playbin %.3f s, "
              "ratio %.2f\n",
              runs, ours, bare, ours / bare);
  return 0;
}
