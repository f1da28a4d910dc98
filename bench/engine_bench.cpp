// Measures the engine against bare GStreamer doing the same work on a generated
// 1080p30 H.264 file: (a) open to first frame painted, (b) CPU seconds per
// second of playback, (c) a burst of 100 seek requests until the last target's
// frame is shown; and the resident memory while playing.
// Usage: engine_bench [--seconds N] [--renderer code --mode mode] [--screenshot file.png]
//                     [--pattern videotestsrc-pattern] [--bitrate kbit/s] [--keyint frames]
// (run under Xvfb or on the offscreen platform)
#include <gst/gst.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QEvent>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "bench_timer.h"
#include "engine/filter_graph.h"
#include "engine/gst_backend.h"
#include "engine/seek_control.h"
#include "engine/ui/video_display.h"

namespace {

using namespace lorvo;

constexpr int kRuns = 5;
const QSize kShown(960, 540);  // the display: half the video's size

long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  status.open(QIODevice::ReadOnly);
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

// Processor seconds used so far by each thread of this process, by thread name.
QMap<QString, double> ThreadCpuSeconds() {
  QMap<QString, double> seconds;
  const double tick = double(sysconf(_SC_CLK_TCK));
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // utime and stime are the 14th and 15th fields of the line.
    if (open < 0 || close < 0 || fields.size() < 13) continue;
    seconds[QString::fromUtf8(line.mid(open + 1, close - open - 1))] += (fields[11].toLong() + fields[12].toLong()) / tick;
  }
  return seconds;
}

void Wait(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    QThread::usleep(200);
  }
}

QString MakeClip(const QString& file, int seconds, const QString& pattern, int bitrate, int keyInterval) {
  QProcess::execute(QStringLiteral("gst-launch-1.0"),
                    QStringLiteral("-q videotestsrc num-buffers=%1 pattern=%2 ! "
                                   "video/x-raw,format=I420,width=1920,height=1080,framerate=30/1 ! "
                                   "x264enc speed-preset=ultrafast bitrate=%3 key-int-max=%4 ! mp4mux ! filesink location=%5")
                        .arg(seconds * 30).arg(pattern).arg(bitrate).arg(keyInterval).arg(file).split(u' '));
  return QStringLiteral("file://") + file;
}

// The sinks bare GStreamer is measured with.
struct BareSink {
  const char* label;
  QString description;
};

QList<BareSink> BareSinks() {
  return {
      {"bare playbin, fakesink", QStringLiteral("fakesink sync=true")},
      {"bare playbin, BGRx", QStringLiteral("videoconvert ! video/x-raw,format=BGRx ! fakesink sync=true")},
      {"bare playbin, BGRx at the size shown",
       QStringLiteral("videoconvertscale ! video/x-raw,format=BGRx,width=%1,height=%2 ! fakesink sync=true")
           .arg(kShown.width()).arg(kShown.height())},
  };
}

// A plain playbin as gst-launch-1.0 builds it.
class BarePlaybin {
 public:
  BarePlaybin(const QString& uri, const QString& sink) {
    pipeline_ = gst_element_factory_make("playbin", nullptr);
    GstElement* video = gst_parse_bin_from_description(sink.toUtf8().constData(), TRUE, nullptr);
    g_object_set(pipeline_, "uri", uri.toUtf8().constData(), "video-sink", video, "audio-sink",
                 gst_element_factory_make("fakeaudiosink", nullptr), nullptr);
  }
  ~BarePlaybin() {
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
  }
  // Prerolls: the first frame has reached the sink.
  void Pause() {
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    gst_element_get_state(pipeline_, nullptr, nullptr, 10 * GST_SECOND);
  }
  void Seek(gint64 ns) {
    gst_element_seek_simple(pipeline_, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), ns);
  }

 private:
  GstElement* pipeline_;
};

// Counts the paints of a widget: frames dropped on the way are not painted.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double BestOf(int runs, const std::function<double()>& measure) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) best = std::min(best, measure());
  return best;
}

void Line(const char* what, double ours, const QList<std::pair<const char*, double>>& bare, const char* unit) {
  std::printf("%s: engine %.3f %s\n", what, ours, unit);
  for (const auto& [label, value] : bare)
    std::printf("    %-40s %.3f %s   ratio %.2f\n", label, value, unit, ours / value);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  gst_init(&argc, &argv);
  int seconds = 10;
  QString screenshot;
  int renderer = vrVideoMixingRenderer9;
  int mode = rmWindowless;
  QString pattern = QStringLiteral("ball");
  int bitrate = 2048;  // kbit/s
  int keyInterval = 0;  // frames; x264's own choice (250)
  for (int i = 1; i + 1 < argc; i += 2) {
    const QByteArray option(argv[i]);
    if (option == "--seconds") seconds = QByteArray(argv[i + 1]).toInt();
    if (option == "--screenshot") screenshot = QString::fromLocal8Bit(argv[i + 1]);
    if (option == "--renderer") renderer = QByteArray(argv[i + 1]).toInt();
    if (option == "--mode") mode = QByteArray(argv[i + 1]).toInt();
    if (option == "--pattern") pattern = QString::fromLocal8Bit(argv[i + 1]);
    if (option == "--bitrate") bitrate = QByteArray(argv[i + 1]).toInt();
    if (option == "--keyint") keyInterval = QByteArray(argv[i + 1]).toInt();
  }
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("1080p.mp4"));
  std::printf("making %d s of 1080p30 H.264 (pattern %s, %d kbit/s); display %dx%d on %s; renderer %d mode %d\n",
              seconds, qPrintable(pattern), bitrate, kShown.width(), kShown.height(),
              qPrintable(QGuiApplication::platformName()), renderer, mode);
  const QString uri = MakeClip(file, seconds, pattern, bitrate, keyInterval);

  GstBackend::Options options;
  options.makeAudioSink = [] { return gst_element_factory_make("fakeaudiosink", nullptr); };
  GstBackend backend(options);
  TFilterGraph graph(backend);
  VideoDisplay display;
  display.resize(kShown);
  display.show();
  graph.SetVideoRenderer(renderer);
  graph.SetRenderingMode(mode);
  graph.SetDisplayControl(&display);
  graph.SetFileName(file);
  Wait([] { return false; }, 300);

  // (a) open to first frame painted; the display paints as soon as the frame
  // is there. Sinks that draw themselves have shown it when the preroll ends.
  bool paintedByDisplay = true;
  const double ourOpen = BestOf(kRuns, [&] {
    graph.Close();
    Wait([] { return false; }, 50);
    QElapsedTimer timer;
    timer.start();
    if (!graph.Render()) {
      std::printf("render failed: %08x\n", unsigned(graph.LastResult()));
      std::exit(1);
    }
    paintedByDisplay = !backend.DrawsIntoWindow() && renderer != vrNullRenderer;
    if (paintedByDisplay) {
      Wait([&] { return !display.Frames().Current().IsNull(); }, 5000);
      display.repaint();
    }
    return timer.nsecsElapsed() / 1e9;
  });
  QList<std::pair<const char*, double>> bareOpen;
  for (const BareSink& sink : BareSinks())
    bareOpen.append({sink.label, BestOf(kRuns, [&] {
                       QElapsedTimer timer;
                       timer.start();
                       BarePlaybin bare(uri, sink.description);
                       bare.Pause();
                       return timer.nsecsElapsed() / 1e9;
                     })});
  Line(paintedByDisplay ? "(a) open to first frame painted" : "(a) open to first frame shown by the sink", ourOpen,
       bareOpen, "s");

  // (b) CPU per second of playback, the whole process; the loop sleeps
  // between events so that only the player's own work is counted.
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
  PaintCounter painted;
  display.installEventFilter(&painted);
  QTimer::singleShot((seconds + 10) * 1000, &loop, &QEventLoop::quit);
  graph.SetCurrentPosition(0);
  graph.GetState(2000);
  const QMap<QString, double> threadsBefore = ThreadCpuSeconds();
  const double cpuBefore = ProcessCpuSeconds();
  graph.Run();
  loop.exec();
  sampler.stop();
  const double ourCpu = (ProcessCpuSeconds() - cpuBefore) / seconds;
  const QMap<QString, double> threadsAfter = ThreadCpuSeconds();
  QList<std::pair<const char*, double>> bareCpu;
  for (const BareSink& sink : BareSinks()) {
    const Timing run = CommandTiming(1, QStringLiteral("gst-launch-1.0 -q playbin uri=%1 video-sink='%2' "
                                                       "audio-sink=fakeaudiosink")
                                            .arg(uri, sink.description));
    bareCpu.append({sink.label, run.cpu / seconds});
  }
  Line("(b) CPU s per media s", ourCpu, bareCpu, "");
  std::printf("    by thread (CPU s per media s; threads take their creator's name):");
  for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread) {
    const double used = (thread.value() - threadsBefore.value(thread.key())) / seconds;
    if (used >= 0.002) std::printf(" %s %.3f,", qPrintable(thread.key()), used);
  }
  std::printf("\n");
  display.removeEventFilter(&painted);
  if (paintedByDisplay) std::printf("    frames painted: %d of %d\n", painted.paints, seconds * 30);
  std::printf("    resident memory while playing: %ld MB\n", resident / 1024);

  // (c) a burst of 100 seek requests until the last target's frame is shown.
  const EngineTime step = EngineTime(seconds) * kEngineUnitsPerSecond / 120;
  const double ourSeek = BestOf(3, [&] {
    TSeekControl control;
    control.SetFilterGraph(&graph);
    graph.Pause();
    graph.SetCurrentPosition(0);
    graph.GetState(2000);
    QElapsedTimer timer;
    timer.start();
    control.BeginSeek(false);
    for (int i = 1; i <= 100; ++i) {
      control.Seek(step * i);
      QCoreApplication::processEvents();
    }
    control.EndSeek();
    graph.GetState(5000);
    QCoreApplication::processEvents();
    if (paintedByDisplay) display.repaint();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    control.SetFilterGraph(nullptr);
    return elapsed;
  });
  std::printf("    (engine: position after the burst %.3f s, target %.3f s)\n", graph.GetCurrentPosition() / 1e7,
              step * 100 / 1e7);
  QList<std::pair<const char*, double>> bareSeek;
  for (const BareSink& sink : BareSinks()) {
    BarePlaybin bare(uri, sink.description);
    bare.Pause();
    bareSeek.append({sink.label, BestOf(3, [&] {
                       bare.Seek(0);
                       bare.Pause();
                       QElapsedTimer timer;
                       timer.start();
                       for (int i = 1; i <= 100; ++i) bare.Seek(step * i * 100);
                       bare.Pause();
                       return timer.nsecsElapsed() / 1e9;
                     })});
  }
  {
    // The floor: decoding from the key frame before the last target up to it.
    BarePlaybin bare(uri, BareSinks().back().description);
    bare.Pause();
    bareSeek.append({"bare playbin, the last seek alone", BestOf(3, [&] {
                       bare.Seek(0);
                       bare.Pause();
                       QElapsedTimer timer;
                       timer.start();
                       bare.Seek(step * 100 * 100);
                       bare.Pause();
                       return timer.nsecsElapsed() / 1e9;
                     })});
  }
  Line("(c) 100 seek requests to the last target shown", ourSeek, bareSeek, "s");
  graph.Close();
  return 0;
}
