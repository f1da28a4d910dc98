// Measures the engine against bare GStreamer on a generated 1080p30 H.264 file:
// (a) open to first frame painted, (b) CPU seconds per second of playback with
// the widget renderer, (c) a burst of 100 seek requests until the last
// target's frame is shown; and the resident memory while playing.
// Usage: engine_bench [--seconds N] [--screenshot file.png] [--renderer code --mode mode]
//                     [--pattern videotestsrc-pattern]
// (run under Xvfb or offscreen)
#include <gst/gst.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <cstdio>

#include "engine/filter_graph.h"
#include "engine/gst_backend.h"
#include "engine/seek_control.h"
#include "engine/ui/video_display.h"

namespace {

using namespace lorvo;

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  status.open(QIODevice::ReadOnly);
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

void Wait(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    QThread::usleep(200);
  }
}

// CPU seconds of a gst-launch-1.0 run, and its wall time.
std::pair<double, double> RunLaunch(const QStringList& arguments) {
  const double before = CpuSeconds(RUSAGE_CHILDREN);
  QElapsedTimer timer;
  timer.start();
  QProcess::execute(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + arguments);
  return {CpuSeconds(RUSAGE_CHILDREN) - before, timer.elapsed() / 1000.0};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gst_init(&argc, &argv);
  int seconds = 10;
  QString screenshot;
  int renderer = vrVideoMixingRenderer9;
  int mode = rmWindowless;
  QString pattern = QStringLiteral("ball");
  for (int i = 1; i + 1 < argc; i += 2) {
    if (QByteArray(argv[i]) == "--seconds") seconds = QByteArray(argv[i + 1]).toInt();
    if (QByteArray(argv[i]) == "--screenshot") screenshot = QString::fromLocal8Bit(argv[i + 1]);
    if (QByteArray(argv[i]) == "--renderer") renderer = QByteArray(argv[i + 1]).toInt();
    if (QByteArray(argv[i]) == "--mode") mode = QByteArray(argv[i + 1]).toInt();
    if (QByteArray(argv[i]) == "--pattern") pattern = QString::fromLocal8Bit(argv[i + 1]);
  }
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("1080p.mp4"));
  std::printf("making %d s of 1080p30 H.264...\n", seconds);
  QProcess::execute(QStringLiteral("gst-launch-1.0"),
                    {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=%1").arg(seconds * 30),
                     QStringLiteral("pattern=%1").arg(pattern), QStringLiteral("!"),
                     QStringLiteral("video/x-raw,format=I420,width=1920,height=1080,framerate=30/1"), QStringLiteral("!"),
                     QStringLiteral("x264enc"), QStringLiteral("speed-preset=ultrafast"), QStringLiteral("!"),
                     QStringLiteral("mp4mux"), QStringLiteral("!"), QStringLiteral("filesink"),
                     QStringLiteral("location=%1").arg(file)});
  const QString uri = QStringLiteral("uri=file://%1").arg(file);

  GstBackend::Options options;
  options.makeAudioSink = [] { return gst_element_factory_make("fakeaudiosink", nullptr); };
  GstBackend backend(options);
  TFilterGraph graph(backend);
  VideoDisplay display;
  display.resize(960, 540);
  display.show();
  graph.SetVideoRenderer(renderer);
  graph.SetRenderingMode(mode);
  graph.SetDisplayControl(&display);
  graph.SetFileName(file);
  Wait([] { return false; }, 300);

  // (a) open to first frame painted.
  QElapsedTimer timer;
  timer.start();
  if (!graph.Render()) {
    std::printf("render failed: %08x\n", unsigned(graph.LastResult()));
    return 1;
  }
  Wait([&] { return !display.Frames().Current().isNull(); }, 5000);
  display.repaint();
  const double firstFrame = timer.elapsed() / 1000.0;
  if (display.Frames().Current().isNull())
    std::printf("(a) not measured: the sink draws itself\n");
  else
    std::printf("(a) open to first frame painted: %.3f s (gst-play-1.0: about 0.3 s)\n", firstFrame);

  // (b) CPU per second of playback; the loop sleeps between events so that
  // only the player's own work is counted.
  QEventLoop loop;
  QObject::connect(&graph, &TFilterGraph::Complete, &loop, &QEventLoop::quit);
  long resident = 0;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    resident = std::max(resident, ResidentKb());
    if (!screenshot.isEmpty() && !QFile::exists(screenshot)) {
      // Sinks that draw themselves are only seen on the screen.
      const QPixmap shown = display.CanEmbedWindows() ? display.screen()->grabWindow(display.winId()) : display.grab();
      shown.save(screenshot);
    }
  });
  sampler.start(1000);
  QTimer::singleShot(500, [&] {
    display.resize(800, 600);  // a sink that draws itself must follow
    graph.RepaintVideo();
  });
  QTimer::singleShot((seconds + 10) * 1000, &loop, &QEventLoop::quit);
  const double cpuBefore = CpuSeconds(RUSAGE_SELF);
  graph.Run();
  loop.exec();
  sampler.stop();
  const double ours = (CpuSeconds(RUSAGE_SELF) - cpuBefore) / seconds;
  const auto bare = RunLaunch({QStringLiteral("playbin"), uri, QStringLiteral("video-sink=fakesink sync=true"),
                               QStringLiteral("audio-sink=fakeaudiosink")});
  const auto converted = RunLaunch({QStringLiteral("playbin"), uri,
                                    QStringLiteral("video-sink=videoconvert ! video/x-raw,format=BGRx ! fakesink sync=true"),
                                    QStringLiteral("audio-sink=fakeaudiosink")});
  std::printf("(b) CPU s per media s: engine %.3f, bare playbin %.3f (ratio %.2f), with BGRx conversion %.3f (ratio %.2f)\n",
              ours, bare.first / seconds, ours / (bare.first / seconds), converted.first / seconds,
              ours / (converted.first / seconds));
  std::printf("    resident memory while playing: %ld MB\n", resident / 1024);

  // (c) a burst of 100 seek requests until the last target's frame is shown.
  TSeekControl control;
  control.SetFilterGraph(&graph);
  graph.Pause();
  graph.SetCurrentPosition(0);
  graph.GetState(2000);
  timer.restart();
  control.BeginSeek(false);
  const EngineTime step = EngineTime(seconds) * kEngineUnitsPerSecond / 120;
  for (int i = 1; i <= 100; ++i) {
    control.Seek(step * i);
    QCoreApplication::processEvents();
  }
  control.EndSeek();
  graph.GetState(5000);
  Wait([] { return false; }, 1);
  display.repaint();
  std::printf("(c) 100 seek requests to the last frame shown: %.3f s (position %.3f s, target %.3f s)\n",
              timer.elapsed() / 1000.0, graph.GetCurrentPosition() / 1e7, step * 100 / 1e7);
  control.SetFilterGraph(nullptr);
  graph.Close();
  return 0;
}
