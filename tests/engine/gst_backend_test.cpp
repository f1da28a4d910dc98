// What only the real backend can show: pictures, audio levels, size changes.
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio_gain.h"
#include "engine/frame_store.h"
#include "engine/gst_backend.h"
#include "engine/gst_color_balance.h"
#include "support/temp_folder.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::Media;
using test::MediaFile;
using test::WaitUntil;

// Sums the squares of each channel that reach the audio output.
struct ChannelMeter {
  std::mutex mutex;
  double left = 0;
  double right = 0;
  int frames = 0;

  static void OnHandoff(GstElement*, GstBuffer* buffer, GstPad*, gpointer data) {
    auto* meter = static_cast<ChannelMeter*>(data);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
    const auto* samples = reinterpret_cast<const float*>(map.data);
    const gsize count = map.size / sizeof(float) / 2;
    std::lock_guard lock(meter->mutex);
    for (gsize i = 0; i < count; ++i) {
      meter->left += double(samples[2 * i]) * samples[2 * i];
      meter->right += double(samples[2 * i + 1]) * samples[2 * i + 1];
    }
    meter->frames += int(count);
    gst_buffer_unmap(buffer, &map);
  }

  // The sum is read under the lock: the audio thread may still be adding.
  double Rms(double ChannelMeter::*channel) {
    std::lock_guard lock(mutex);
    return frames ? std::sqrt(this->*channel / frames) : 0.0;
  }
  void Reset() {
    std::lock_guard lock(mutex);
    left = right = 0;
    frames = 0;
  }
};

class GstBackendTest : public ::testing::Test {
 protected:
  GstBackendTest() : backend_(Options()) {}

  GstBackend::Options Options() {
    GstBackend::Options options;
    // A plain sink without a volume of its own, so the graph's volume is
    // applied to the samples measured here.
    options.makeAudioSink = [this] {
      GstElement* bin = gst_parse_bin_from_description(
          "capsfilter caps=audio/x-raw,format=F32LE,channels=2,layout=interleaved ! "
          "fakesink name=out sync=true signal-handoffs=true",
          TRUE, nullptr);
      audioSink_ = bin;
      GstElement* out = gst_bin_get_by_name(GST_BIN(bin), "out");
      g_signal_connect(out, "handoff", G_CALLBACK(&ChannelMeter::OnHandoff), &meter_);
      gst_object_unref(out);
      return bin;
    };
    return options;
  }

  int32_t Render(const QString& fileName, int renderer = vrVideoMixingRenderer9, QList<CommonFilter> filters = {}) {
    RenderRequest request;
    request.fileName = fileName;
    request.video = SinkProfileFor(renderer, rmWindowless, false);
    request.frames = &frames_;
    request.filters = std::move(filters);
    return backend_.Render(request);
  }

  // Plays a third of a second from the start and measures it.
  void Measure() {
    backend_.Pause();
    backend_.SetPositions(0, -1, false);
    backend_.GetState(2000);
    meter_.Reset();
    backend_.Run();
    test::Spin(350);
    backend_.Pause();
    backend_.GetState(2000);
  }

  ChannelMeter meter_;
  GstElement* audioSink_ = nullptr;  // owned by the graph
  FrameStore frames_;
  GstBackend backend_;
};

TEST_F(GstBackendTest, WidgetRendererHoldsTheFrameShownAndDropsItOnClose) {
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  const QImage frame = frames_.Current().ToImage();
  ASSERT_EQ(frame.size(), QSize(320, 240));
  // videotestsrc starts with a light grey bar on the left.
  EXPECT_GT(qGray(frame.pixel(5, 5)), 150);
  backend_.Close();
  EXPECT_TRUE(frames_.Current().IsNull());
}

TEST_F(GstBackendTest, AFileRendersWhileThePluginsAreStillBeingPreloaded) {
  backend_.PreloadPlugins();
  // Opening at once races the loading thread for the same plugins.
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  EXPECT_EQ(frames_.Current().ToImage().size(), QSize(320, 240));
  backend_.Close();
  {
    GstBackend second;
    second.PreloadPlugins();
  }  // waits for its loading to end
  GstPlugin* playback = gst_registry_find_plugin(gst_registry_get(), "playback");
  ASSERT_NE(playback, nullptr);
  EXPECT_TRUE(gst_plugin_is_loaded(playback));
  gst_object_unref(playback);
}

TEST_F(GstBackendTest, WidgetRendererScalesFramesToTheSizeShown) {
  frames_.SetTargetSize(QSize(160, 120));
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  EXPECT_EQ(frames_.Current().Size(), QSize(160, 120));
  EXPECT_EQ(backend_.VideoSize(), QSize(320, 240));  // the video's own size stays
  ASSERT_TRUE(backend_.Run());
  frames_.SetTargetSize(QSize(64, 48));
  EXPECT_TRUE(WaitUntil([&] { return frames_.Current().Size() == QSize(64, 48); }, 2000));
}

// The shape comes from the pixel aspect; the frames take whatever shape the
// program gives them, stretched, never bordered.
TEST_F(GstBackendTest, AnamorphicVideoHasItsPictureShapeAndFramesAreStretchedToTheSizeShown) {
  frames_.SetTargetSize(QSize(300, 300));
  ASSERT_EQ(Render(MediaFile(Media::Anamorphic)), result::kOk);
  EXPECT_EQ(backend_.VideoSize(), QSize(720, 480));
  // Matroska stores the shape as a display size rounded to whole pixels.
  const QSize shape = backend_.PictureAspect();
  ASSERT_FALSE(shape.isEmpty());
  EXPECT_NEAR(double(shape.width()) / shape.height(), 16.0 / 9.0, 0.005);
  const QImage frame = frames_.Current().ToImage();
  ASSERT_EQ(frame.size(), QSize(300, 300));
  // videotestsrc's bars reach the top edge: no border was added above them.
  EXPECT_GT(qGray(frame.pixel(5, 2)), 150);
}

TEST_F(GstBackendTest, TheSizeShownChangingWhileFramesFlowNeverFailsNegotiation) {
  QList<int32_t> errors;
  QObject::connect(&backend_, &MediaBackend::ErrorAbort, [&](int32_t code) { errors.append(code); });
  // A window being resized: the display asks for a new size every few
  // milliseconds while the first frames of each start are on their way.
  const QSize sizes[] = {{320, 240}, {161, 121}, {640, 480}, {97, 73}, {400, 300}};
  int next = 0;
  QTimer resize;
  QObject::connect(&resize, &QTimer::timeout, [&] { frames_.SetTargetSize(sizes[next++ % std::size(sizes)]); });
  resize.start(2);
  for (int start = 0; start < 12 && errors.isEmpty(); ++start) {
    SCOPED_TRACE(start);
    ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
    ASSERT_TRUE(backend_.Run());
    test::Spin(250);
    EXPECT_EQ(backend_.GetState(0), GraphState::Running);
  }
  EXPECT_TRUE(errors.isEmpty()) << std::hex << (errors.isEmpty() ? 0 : errors.first());
  // Frames still come at the size asked for last.
  resize.stop();
  frames_.SetTargetSize(QSize(200, 150));
  ASSERT_TRUE(WaitUntil([&] { return frames_.Current().Size() == QSize(200, 150); }, 3000));
}

TEST_F(GstBackendTest, BrightnessChangesTheFrameShownWhilePaused) {
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(backend_.ColorAvailable());
  backend_.Pause();
  backend_.SetPositions(kEngineUnitsPerSecond / 2, -1, false);
  backend_.GetState(2000);
  // videotestsrc's seventh bar (blue) at the right of the top row.
  const QPoint blue(310, 5);
  const int neutral = qGray(frames_.Current().ToImage().pixel(blue));
  ASSERT_LT(neutral, 100);
  ASSERT_TRUE(backend_.SetColor({10000, 5000, 0, 5000}));
  backend_.GetState(2000);
  EXPECT_TRUE(WaitUntil([&] { return qGray(frames_.Current().ToImage().pixel(blue)) > 240; }, 3000));
  ASSERT_TRUE(backend_.SetColor({}));
  backend_.GetState(2000);
  EXPECT_TRUE(WaitUntil([&] { return std::abs(qGray(frames_.Current().ToImage().pixel(blue)) - neutral) < 8; }, 3000));
  // The position is where it was.
  EXPECT_NEAR(double(backend_.CurrentPosition()), kEngineUnitsPerSecond / 2.0, test::kFrameDuration * 1e7);
}

// Pixels of the lower third that differ clearly between two frames.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = a.height() * 2 / 3; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60) ++count;
  return count;
}

// The widget renderer takes frames in the decoder's format; subtitles are
// drawn into them all the same, and go when they are switched off.
TEST_F(GstBackendTest, SubtitlesAreDrawnIntoTheFramesShownAndGoWhenSwitchedOff) {
  test::TempFolder folder;
  const QString subtitles = folder.Write(QStringLiteral("video.srt"), test::SubRipText(QStringLiteral("WWWWWWWW")));
  const auto frameAt = [this](EngineTime position) {
    backend_.Pause();
    backend_.SetPositions(position, -1, false);
    backend_.GetState(2000);
    test::Spin(100);
    return frames_.Current().ToImage();
  };
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  const QImage plain = frameAt(kEngineUnitsPerSecond / 2);
  ASSERT_EQ(plain.size(), QSize(320, 240));

  RenderRequest request;
  request.fileName = MediaFile(Media::Video);
  request.video = SinkProfileFor(vrVideoMixingRenderer9, rmWindowless, false);
  request.frames = &frames_;
  request.subtitleFile = subtitles;
  ASSERT_EQ(backend_.Render(request), result::kOk);
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(frameAt(kEngineUnitsPerSecond / 2), plain) > 100; }, 3000));

  ASSERT_TRUE(backend_.EnableStream(1, false));
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(frameAt(kEngineUnitsPerSecond / 2), plain) < 20; }, 3000));
}

// The filters a user knows, in the order the data runs, with the plumbing of
// playbin (bins, queues, type finders, parsers, converters) left out.
TEST_F(GstBackendTest, FilterListShowsSourceDemuxerDecodersEffectsAndSinks) {
  const CommonFilter grabber{QStringLiteral("SampleGrabber"), QStringLiteral("identity silent=true"), true};
  ASSERT_EQ(Render(MediaFile(Media::Video), vrVideoMixingRenderer9, {grabber}), result::kOk);
  const QStringList expected{MediaFile(Media::Video), "Ogg demuxer", "Theora video decoder", "Vorbis audio decoder",
                             "SampleGrabber", "Video balance", "AppSink", "Scaletempo", "Stereo positioning",
                             "Volume", "Fake Sink"};
  EXPECT_EQ(backend_.FilterNames(), expected);
}

// The settings that may change while playing, of simple types; the rest of an
// element (its name, construct-only and state-bound settings) is not offered.
TEST_F(GstBackendTest, FilterPagesOfferLiveSimpleSettingsAndKeepValuesInRange) {
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  const auto find = [](const QList<FilterProperty>& properties, const QString& name) -> std::optional<FilterProperty> {
    for (const FilterProperty& property : properties)
      if (property.name == name) return property;
    return std::nullopt;
  };
  const QList<FilterProperty> balance = backend_.FilterProperties(QStringLiteral("Video balance"));
  const auto brightness = find(balance, QStringLiteral("brightness"));
  ASSERT_TRUE(brightness);
  EXPECT_EQ(brightness->kind, FilterProperty::Kind::Real);
  EXPECT_EQ(brightness->minimum, -1.0);
  EXPECT_EQ(brightness->maximum, 1.0);
  EXPECT_FALSE(find(balance, QStringLiteral("name")));
  EXPECT_FALSE(find(balance, QStringLiteral("parent")));

  const QList<FilterProperty> panorama = backend_.FilterProperties(QStringLiteral("Stereo positioning"));
  const auto method = find(panorama, QStringLiteral("method"));
  ASSERT_TRUE(method);
  EXPECT_EQ(method->kind, FilterProperty::Kind::Choice);
  EXPECT_EQ(method->value.toLongLong(), 1);
  ASSERT_EQ(method->choices.size(), 2);
  EXPECT_EQ(method->choices[1].second, QStringLiteral("simple"));
  const auto sync = find(backend_.FilterProperties(QStringLiteral("Fake Sink")), QStringLiteral("sync"));
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->kind, FilterProperty::Kind::Bool);
  // The source's location may not change while it reads.
  EXPECT_FALSE(backend_.SetFilterProperty(MediaFile(Media::Video), QStringLiteral("location"), QStringLiteral("/x")));

  ASSERT_TRUE(backend_.SetFilterProperty(QStringLiteral("Stereo positioning"), QStringLiteral("panorama"), 5.0));
  EXPECT_EQ(find(backend_.FilterProperties(QStringLiteral("Stereo positioning")), QStringLiteral("panorama"))->value,
            QVariant(1.0));
  // A choice outside the enumeration falls back to the setting's default.
  ASSERT_TRUE(backend_.SetFilterProperty(QStringLiteral("Stereo positioning"), QStringLiteral("method"), 77));
  EXPECT_EQ(find(backend_.FilterProperties(QStringLiteral("Stereo positioning")), QStringLiteral("method"))->value,
            QVariant(qint64(0)));
}

TEST_F(GstBackendTest, ProfilesWithoutColourTakeNoAdjustments) {
  ASSERT_EQ(Render(MediaFile(Media::Video), vrVideoMixingRenderer), result::kOk);
  EXPECT_FALSE(backend_.ColorAvailable());
  const QRgb before = frames_.Current().ToImage().pixel(310, 5);
  EXPECT_FALSE(backend_.SetColor({10000, 5000, 0, 5000}));
  backend_.GetState(2000);
  test::Spin(100);
  EXPECT_EQ(frames_.Current().ToImage().pixel(310, 5), before);
}

TEST(GstColorBalance, VideobalanceTakesTheValuesInItsOwnRanges) {
  gst_init(nullptr, nullptr);
  GstElement* balance = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("videobalance", nullptr)));
  const struct {
    ColorValues values;
    double brightness, contrast, hue, saturation;
  } cases[] = {
      {{}, 0.0, 1.0, 0.0, 1.0},
      {{5000, 2500, -90000, 0}, 0.5, 0.5, -0.5, 0.0},
      {{-10000, 10000, 180000, 10000}, -1.0, 2.0, 1.0, 2.0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ApplyColorValues(balance, c.values));
    double brightness = 0, contrast = 0, hue = 0, saturation = 0;
    g_object_get(balance, "brightness", &brightness, "contrast", &contrast, "hue", &hue, "saturation", &saturation,
                 nullptr);
    EXPECT_DOUBLE_EQ(brightness, c.brightness);
    EXPECT_DOUBLE_EQ(contrast, c.contrast);
    EXPECT_DOUBLE_EQ(hue, c.hue);
    EXPECT_DOUBLE_EQ(saturation, c.saturation);
  }
  gst_object_unref(balance);
  GstElement* plain = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("identity", nullptr)));
  EXPECT_FALSE(ApplyColorValues(plain, {}));
  EXPECT_FALSE(ApplyColorValues(nullptr, {}));
  gst_object_unref(plain);
}

TEST_F(GstBackendTest, CommonFiltersWorkOnThePictureAndABrokenOneIsLeftOut) {
  const QList<CommonFilter> filters{
      {QStringLiteral("Broken"), QStringLiteral("no-such-element")},
      {QStringLiteral("Mirror"), QStringLiteral("videoflip video-direction=horiz")},
  };
  ASSERT_EQ(Render(MediaFile(Media::Video), vrVideoMixingRenderer9, filters), result::kOk);
  // The white bar of the left edge is now on the right, the blue one on the left.
  EXPECT_LT(qGray(frames_.Current().ToImage().pixel(5, 5)), 100);
  EXPECT_GT(qGray(frames_.Current().ToImage().pixel(315, 5)), 150);
  // A still picture passes the filters too.
  ASSERT_EQ(Render(MediaFile(Media::Picture), vrVideoMixingRenderer9, filters), result::kOk);
  EXPECT_LT(qGray(frames_.Current().ToImage().pixel(5, 5)), 100);
}

TEST_F(GstBackendTest, VolumeAndBalanceReachTheAudio) {
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  Measure();
  const double full = meter_.Rms(&ChannelMeter::left);
  ASSERT_GT(full, 0.1);
  EXPECT_NEAR(meter_.Rms(&ChannelMeter::right), full, full * 0.05);

  ASSERT_TRUE(backend_.SetVolume(DecibelOfVolume(5000)));
  Measure();
  EXPECT_NEAR(meter_.Rms(&ChannelMeter::left), full / 2, full * 0.05);

  ASSERT_TRUE(backend_.SetVolume(0));
  ASSERT_TRUE(backend_.SetBalance(DecibelOfBalance(-10000)));
  Measure();
  EXPECT_NEAR(meter_.Rms(&ChannelMeter::left), full, full * 0.05);
  EXPECT_EQ(meter_.Rms(&ChannelMeter::right), 0.0);

  ASSERT_TRUE(backend_.SetBalance(DecibelOfBalance(5000)));
  Measure();
  EXPECT_NEAR(meter_.Rms(&ChannelMeter::left), full / 2, full * 0.05);
  EXPECT_NEAR(meter_.Rms(&ChannelMeter::right), full, full * 0.05);

  ASSERT_TRUE(backend_.SetVolume(kSilence));
  Measure();
  EXPECT_EQ(meter_.Rms(&ChannelMeter::left), 0.0);
}

TEST_F(GstBackendTest, ReportsAVideoSizeChangeOnceWhilePlaying) {
  QList<QSize> sizes;
  QObject::connect(&backend_, &MediaBackend::VideoSizeChanged,
                   [&](int width, int height) { sizes.append(QSize(width, height)); });
  ASSERT_EQ(Render(MediaFile(Media::Sizes)), result::kOk);
  EXPECT_EQ(backend_.VideoSize(), QSize(320, 240));
  ASSERT_TRUE(backend_.Run());
  ASSERT_TRUE(WaitUntil([&] { return !sizes.isEmpty(); }, 5000));
  test::Spin(200);
  EXPECT_EQ(sizes, QList<QSize>{QSize(160, 120)});
  EXPECT_EQ(backend_.VideoSize(), QSize(160, 120));
}

TEST_F(GstBackendTest, AnErrorWhilePlayingAbortsWithItsResult) {
  QList<int32_t> errors;
  QObject::connect(&backend_, &MediaBackend::ErrorAbort, [&](int32_t code) { errors.append(code); });
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(backend_.Run());
  test::Spin(200);
  // As a decoder reports a corrupt stream, from one of its threads.
  std::thread([sink = audioSink_] {
    GError* error = g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, "corrupt");
    gst_element_post_message(sink, gst_message_new_error(GST_OBJECT(sink), error, "test"));
    g_error_free(error);
  }).join();
  ASSERT_TRUE(WaitUntil([&] { return !errors.isEmpty(); }, 2000));
  EXPECT_EQ(errors, QList<int32_t>{result::kInvalidFileFormat});
}

// A server that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer() { server_.listen(QHostAddress::LocalHost); }
  QString Address() const { return QStringLiteral("http://127.0.0.1:%1/clip.ogg").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
};

TEST_F(GstBackendTest, AnAddressPrerollsWhileTheCallerGoesOnUntilItIsClosedOrGivenUp) {
  SilentServer server;
  QList<int32_t> completions;
  QObject::connect(&backend_, &MediaBackend::RenderComplete, [&](int32_t code) { completions.append(code); });
  // Closed while it waits: nothing more is heard of it.
  ASSERT_EQ(Render(server.Address()), result::kStateIntermediate);
  EXPECT_FALSE(backend_.HasGraph());
  EXPECT_EQ(backend_.GetState(0), GraphState::None);
  EXPECT_FALSE(backend_.Run());
  test::Spin(300);
  backend_.Close();
  test::Spin(300);
  EXPECT_TRUE(completions.isEmpty());

  // The next render gives up the one waiting, and a file renders as ever.
  ASSERT_EQ(Render(server.Address()), result::kStateIntermediate);
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  test::Spin(300);
  EXPECT_TRUE(completions.isEmpty());
  EXPECT_TRUE(backend_.HasGraph());
}

TEST_F(GstBackendTest, AnAddressThatNeverAnswersIsGivenUpAfterTheTimeOut) {
  SilentServer server;
  GstBackend::Options options = Options();
  options.prerollTimeoutMs = 500;
  GstBackend backend(options);
  QList<int32_t> completions;
  QObject::connect(&backend, &MediaBackend::RenderComplete, [&](int32_t code) { completions.append(code); });
  RenderRequest request;
  request.fileName = server.Address();
  request.video = SinkProfileFor(vrVideoMixingRenderer9, rmWindowless, false);
  request.frames = &frames_;
  ASSERT_EQ(backend.Render(request), result::kStateIntermediate);
  ASSERT_TRUE(WaitUntil([&] { return !completions.isEmpty(); }, 10000));
  EXPECT_EQ(completions, QList<int32_t>{result::kAbort});
  EXPECT_FALSE(backend.HasGraph());
}

TEST_F(GstBackendTest, AnAddressThatAnswersRendersWhenItHasPrerolled) {
  // The file as a plain web server gives it, from where each request asks.
  // Not an Ogg file: read from a server, oggdemux seeks to the end for the
  // length while the decoders still read their headers, and GStreamer 1.22
  // loses that race now and then on a loaded machine (theoradec fails to
  // negotiate, or the preroll never ends). WebM prerolls without seeking.
  QFile file(MediaFile(Media::WebM));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray body = file.readAll();
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, &body] {
        *request += socket->readAll();
        if (!request->contains("\r\n\r\n")) return;
        static const QRegularExpression range(QStringLiteral("Range: bytes=(\\d+)-"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch from = range.match(QString::fromLatin1(*request));
        const qsizetype start = from.hasMatch() ? std::min<qsizetype>(from.captured(1).toLongLong(), body.size()) : 0;
        QByteArray head = from.hasMatch() ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " +
                                                QByteArray::number(start) + '-' + QByteArray::number(body.size() - 1) +
                                                '/' + QByteArray::number(body.size()) + "\r\n"
                                          : QByteArray("HTTP/1.1 200 OK\r\n");
        head += "Accept-Ranges: bytes\r\nConnection: close\r\nContent-Type: video/webm\r\nContent-Length: " +
                QByteArray::number(body.size() - start) + "\r\n\r\n";
        socket->write(head + body.mid(start));
        socket->disconnectFromHost();
      });
    }
  });
  QList<int32_t> completions;
  QObject::connect(&backend_, &MediaBackend::RenderComplete, [&](int32_t code) { completions.append(code); });
  ASSERT_EQ(Render(QStringLiteral("http://127.0.0.1:%1/clip.webm").arg(server.serverPort())),
            result::kStateIntermediate);
  ASSERT_TRUE(WaitUntil([&] { return !completions.isEmpty(); }, 20000));
  EXPECT_TRUE(Succeeded(completions.first())) << std::hex << completions.first();
  EXPECT_TRUE(backend_.HasGraph());
  EXPECT_EQ(backend_.GetState(0), GraphState::Stopped);
  EXPECT_EQ(backend_.VideoSize(), QSize(320, 240));
  EXPECT_TRUE(backend_.Run());
}

TEST_F(GstBackendTest, StillImageKeepsItsPictureWhilePlaying) {
  ASSERT_EQ(Render(MediaFile(Media::Picture)), result::kOk);
  ASSERT_TRUE(backend_.Run());
  test::Spin(400);
  EXPECT_EQ(frames_.Current().Size(), QSize(320, 240));
}

TEST_F(GstBackendTest, EveryCommonFormatRendersWithItsLengthAndPicture) {
  const struct {
    Media media;
    bool hasLength;
    QSize size;
  } cases[] = {
      {Media::WebM, true, QSize(320, 240)},  {Media::Matroska, true, QSize(320, 240)},
      {Media::Mp4, true, QSize(320, 240)},   {Media::Mp3, true, QSize()},
      {Media::Jpeg, false, QSize(320, 240)}, {Media::TwoAudio, true, QSize()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MediaFile(c.media).toStdString());
    ASSERT_EQ(Render(MediaFile(c.media)), result::kOk);
    if (c.hasLength)
      EXPECT_NEAR(double(backend_.Duration()), double(test::kMediaLength), 0.1 * kEngineUnitsPerSecond);
    else
      EXPECT_LE(backend_.Duration(), 0);
    EXPECT_EQ(backend_.VideoSize(), c.size);
    EXPECT_EQ(frames_.Current().Size(), c.size.isValid() ? c.size : QSize(0, 0));
  }
}

TEST_F(GstBackendTest, PathsWithUriCharactersAreFilesAndAddressesAreUris) {
  test::TempFolder folder;
  const QString odd = folder.File(QStringLiteral("日本語 #1 %20?.ogg"));
  ASSERT_TRUE(QFile::copy(MediaFile(Media::Video), odd));
  EXPECT_EQ(Render(odd), result::kOk);
  // Addresses preroll on their own: nothing listens at the first, which
  // fails at once instead of hanging; the second is a file's.
  QList<int32_t> completions;
  QObject::connect(&backend_, &MediaBackend::RenderComplete, [&](int32_t code) { completions.append(code); });
  for (const QString& address : {QStringLiteral("http://127.0.0.1:9/movie.ogg"), QStringLiteral("file://") + MediaFile(Media::Video)}) {
    const qsizetype before = completions.size();
    ASSERT_EQ(Render(address), result::kStateIntermediate);
    ASSERT_TRUE(WaitUntil([&] { return completions.size() > before; }, 10000)) << address.toStdString();
  }
  EXPECT_EQ(completions, (QList<int32_t>{result::kCannotLoadSourceFilter, result::kOk}));
}

TEST(GstBackendAudio, UnknownAudioDeviceFallsBackToTheDefaultOutput) {
  GstBackend backend;
  const QStringList names = backend.AudioRendererNames();  // empty without sound hardware
  EXPECT_FALSE(names.contains(QStringLiteral("No such device")));
  RenderRequest request;
  request.fileName = MediaFile(Media::Audio);
  request.audioRenderer = QStringLiteral("No such device");
  EXPECT_EQ(backend.Render(request), result::kOk);
}

TEST_F(GstBackendTest, ReverseRateRunsBackwards) {
  ASSERT_EQ(Render(MediaFile(Media::Video)), result::kOk);
  backend_.SetPositions(kEngineUnitsPerSecond * 3 / 2, -1, false);
  backend_.GetState(2000);
  ASSERT_TRUE(backend_.SetRate(-1.0));
  backend_.GetState(2000);
  ASSERT_TRUE(backend_.Run());
  test::Spin(500);
  backend_.Pause();
  backend_.GetState(2000);
  EXPECT_LT(backend_.CurrentPosition(), kEngineUnitsPerSecond * 13 / 10);
}

}  // namespace
}  // namespace lorvo
