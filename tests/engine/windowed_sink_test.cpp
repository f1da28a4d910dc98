// Sinks that draw into a native child window of the display, on an X server
// of the test's own. Qt can run on X only in a process of its own, so the
// test starts this executable again on that server and runs there.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include "engine/filter_graph.h"
#include "engine/gst_backend.h"
#include "engine/ui/video_display.h"
#include "support/private_x_server.h"
#include "test_media.h"

namespace lorvo {
namespace {

constexpr char kOnXServer[] = "LORVO_ENGINE_TEST_ON_X";

// The picture seen on the screen: videotestsrc's white bar at the left of
// the top row and its blue bar at the right.
QImage Screen(VideoDisplay& display) { return display.screen()->grabWindow(display.winId()).toImage(); }

bool PictureOnScreen(VideoDisplay& display) {
  const QImage shown = Screen(display);
  return !shown.isNull() && qGray(shown.pixel(5, 5)) > 200 && qGray(shown.pixel(shown.width() - 5, 5)) < 100;
}

// Full brightness turns the blue bar white.
bool BrightOnScreen(VideoDisplay& display) {
  const QImage shown = Screen(display);
  return !shown.isNull() && qGray(shown.pixel(shown.width() - 5, 5)) > 240;
}

void PlayOnThisServer() {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  GstBackend::Options options;
  options.makeAudioSink = [] { return gst_element_factory_make("fakeaudiosink", nullptr); };
  GstBackend backend(options);
  TFilterGraph graph(backend);
  VideoDisplay display;
  display.resize(320, 240);
  display.show();
  ASSERT_TRUE(test::WaitUntil([&] { return display.windowHandle() && display.windowHandle()->isExposed(); }, 20000));
  graph.SetDisplayControl(&display);
  graph.SetFileName(test::MediaFile(test::Media::Video));
  const struct {
    int renderer;
    bool drawsIntoWindow;
    bool colour;
  } cases[] = {
      {vrVideoRenderer, true, false},         // ximagesink
      {vrVideoMixingRenderer, true, false},   // ximagesink
      {vrOverlayMixer, false, true},          // XVideo has no adaptor here: the widget renderer
      {vrVideoMixingRenderer9, true, true},   // glimagesink behind videobalance
      {vrDefault, true, false},               // GStreamer's own choice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    graph.SetVideoRenderer(c.renderer);
    graph.SetRenderingMode(rmWindowed);
    ASSERT_TRUE(graph.Render()) << std::hex << graph.LastResult();
    EXPECT_EQ(backend.DrawsIntoWindow(), c.drawsIntoWindow);
    EXPECT_EQ(display.Frames().Current().IsNull(), c.drawsIntoWindow);
    EXPECT_EQ(graph.ColorAvailable(), c.colour);
    // A sink given its window only after the preroll would have shown the
    // first frame in a window of its own.
    EXPECT_TRUE(test::WaitUntil([&] { return PictureOnScreen(display); }, 20000));
    if (c.colour) {
      graph.SetColorControl({10000, 5000, 0, 5000});
      EXPECT_TRUE(test::WaitUntil([&] { return BrightOnScreen(display); }, 20000));
      graph.SetColorControl({});
      EXPECT_TRUE(test::WaitUntil([&] { return PictureOnScreen(display); }, 20000));
    }
    ASSERT_TRUE(graph.Run());
    EXPECT_TRUE(test::WaitUntil([&] { return graph.GetCurrentPosition() > kEngineUnitsPerSecond / 2; }, 20000));
    display.resize(200, 150);  // the native window follows the display
    graph.RepaintVideo();
    EXPECT_TRUE(test::WaitUntil([&] { return PictureOnScreen(display); }, 20000));
    display.resize(320, 240);
    graph.Close();
  }
  graph.SetDisplayControl(nullptr);
}

TEST(WindowedSinks, DrawIntoTheDisplaysWindowOrGiveWayToTheWidgetRenderer) {
  if (qEnvironmentVariableIsSet(kOnXServer)) return PlayOnThisServer();
  if (!test::PrivateXServer::Installed({})) GTEST_SKIP() << "Xvfb is needed";
  test::PrivateXServer server;
  ASSERT_TRUE(server.Start());
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.Display()));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QString::fromLatin1(kOnXServer), QStringLiteral("1"));
  // A sink built wrongly shows itself as a GStreamer critical warning.
  environment.insert(QStringLiteral("G_DEBUG"), QStringLiteral("fatal-criticals"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=WindowedSinks.DrawIntoTheDisplaysWindowOrGiveWayToTheWidgetRenderer")});
  ASSERT_TRUE(child.waitForFinished(240000));
  const QByteArray output = child.readAll();
  EXPECT_EQ(child.exitCode(), 0) << output.constData();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.constData();
}

}  // namespace
}  // namespace lorvo
