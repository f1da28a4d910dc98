// Reads the tags of 10,000 tagged MP3 files in one folder, as the list hints
// and the list window do, beside gst-discoverer-1.0 on a sample of the same
// files (and the in-process discoverer that reads files without ID3 tags).
#include <gst/gst.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/track_tag_source.h"
#include "bench_timer.h"
#include "engine/container_tags.h"

namespace {

constexpr int kFiles = 10000;
// Only the first 200 files go through the discoverers, which take much longer per file than
// ReadTags.
constexpr int kSample = 200;

bool MakeTaggedMp3(const QString& path) {
  // 100 buffers of 960 samples at 48,000 Hz make 2 seconds of stereo audio; the tags are set on
  // the stream before id3v2mux writes them into the file.
  const QString description = QStringLiteral(
      "audiotestsrc num-buffers=100 samplesperbuffer=960 ! audio/x-raw,rate=48000,channels=2 ! lamemp3enc ! "
      "taginject tags=\"title=\\\"夜明け\\\",artist=\\\"テスト\\\",album=Album,track-number=(uint)3\" ! "
      "id3v2mux ! filesink location=\"%1\"").arg(path);
  // Without an error pointer a parse failure leaves no detail, only a null pipeline.
  GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), nullptr);
  if (!pipeline) return false;
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  // Waits up to 30 s for end of stream or an error; a timeout returns no message, which also
  // counts as failure.
  GstMessage* message =
      gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  // The pipeline is brought down to NULL before its last reference is dropped.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  gst_init(&argc, &argv);
  QTemporaryDir root;
  const QString source = root.filePath(QStringLiteral("source.mp3"));
  if (!MakeTaggedMp3(source)) {
    std::fprintf(stderr, "could not make the MP3 with GStreamer\n");
    return 1;
  }
  QStringList files;
  for (int i = 0; i < kFiles; ++i) {
    // Numbers are zero-padded to five digits, so file 42 is "track 00042.mp3" and the names sort
    // in creation order.
    files << root.filePath(QStringLiteral("track %1.mp3").arg(i, 5, 10, QLatin1Char('0')));
    QFile::copy(source, files.back());
  }
  std::printf("%d copies of a %lld-byte MP3 with an ID3v2.4 tag\n", kFiles,
              static_cast<long long>(QFile(source).size()));

  int titled = 0;
  const Timing ours = Best(3, [&] {
    titled = 0;
    // A file counts only when the title it read back is not empty.
    for (const QString& file : files) titled += !lorvo::ReadTags(file).Title().isEmpty();
  });
  const QStringList sample = files.mid(0, kSample);
  int discovered = 0;
  const Timing inProcess = Best(1, [&] {
    discovered = 0;
    for (const QString& file : sample) discovered += bool(lorvo::ReadContainerTags(file));
  });
  QString commandLine = QStringLiteral("gst-discoverer-1.0");
  // Each path is single-quoted because the names contain spaces and the line goes through /bin/sh.
  for (const QString& file : sample) commandLine += QStringLiteral(" '%1'").arg(file);
  // One process for all 200 files, so its start-up cost is paid once, not per file.
  const Timing tool = CommandTiming(1, commandLine);

  std::printf("%d of %d files gave a title; %d of %d read by the discoverer\n", titled, kFiles, discovered, kSample);
  Report("ReadTags, 10,000 MP3 files", ours);
  // Throughput is the file count over the best time: 10,000 files in 2 s would print 5000 files/s.
  std::printf("  %.0f files/s (wall), %.0f files/s (cpu)\n", kFiles / ours.wall, kFiles / ours.cpu);
  Report("ReadContainerTags, 200 of them", inProcess, "gst-discoverer", tool);
  std::printf("  discoverer in process %.0f files/s, gst-discoverer-1.0 %.0f files/s (wall)\n",
              kSample / inProcess.wall, kSample / tool.wall);
  // Exit status is 0 only when every copy gave a title and every sampled file was read by the
  // discoverer.
  return titled == kFiles && discovered == kSample ? 0 : 1;
}
