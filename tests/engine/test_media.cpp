#include "test_media.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <stdexcept>

namespace lorvo::test {

namespace {

void Make(const QString& description) {
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
  if (!pipeline) throw std::runtime_error(error ? error->message : "pipeline");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                   GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  if (!ok) throw std::runtime_error(description.toStdString());
}

QString Video(int width, int height, int frames) {
  return QStringLiteral("videotestsrc num-buffers=%3 ! video/x-raw,width=%1,height=%2,framerate=25/1 ! theoraenc")
      .arg(width).arg(height).arg(frames);
}

const QString kTone = QStringLiteral(
    "audiotestsrc num-buffers=100 samplesperbuffer=960 ! audio/x-raw,rate=48000,channels=1");

}  // namespace

const TestMedia& TestMedia::Get() {
  static const TestMedia media;
  return media;
}

TestMedia::TestMedia() {
  gst_init(nullptr, nullptr);
  video = folder_.File(QStringLiteral("video.ogg"));
  Make(QStringLiteral("%1 ! oggmux name=mux ! filesink location=\"%2\" %3 ! vorbisenc ! mux.")
           .arg(Video(320, 240, 50), video, kTone));
  audio = folder_.File(QStringLiteral("audio.wav"));
  Make(QStringLiteral("%1 ! wavenc ! filesink location=\"%2\"").arg(kTone, audio));
  picture = folder_.File(QStringLiteral("picture.png"));
  Make(QStringLiteral("videotestsrc num-buffers=1 ! video/x-raw,width=320,height=240 ! pngenc ! "
                      "filesink location=\"%1\"").arg(picture));
  const QString first = folder_.File(QStringLiteral("first.ogg"));
  const QString second = folder_.File(QStringLiteral("second.ogg"));
  Make(QStringLiteral("%1 ! oggmux ! filesink location=\"%2\"").arg(Video(320, 240, 25), first));
  Make(QStringLiteral("%1 ! oggmux ! filesink location=\"%2\"").arg(Video(160, 120, 25), second));
  sizes = folder_.Write(QStringLiteral("sizes.ogg"), folder_.Read(first) + folder_.Read(second));
  empty = folder_.Write(QStringLiteral("empty.avi"), {});
  QByteArray noise(65536, '\0');
  QRandomGenerator generator(4);
  for (char& byte : noise) byte = char(generator.bounded(256));
  random = folder_.Write(QStringLiteral("random.avi"), noise);
  missing = folder_.File(QStringLiteral("missing.ogg"));
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

void Spin(int ms) {
  WaitUntil([] { return false; }, ms);
}

}  // namespace lorvo::test
