// One suite for both backends, so the fake cannot drift from GStreamer.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QSet>
#include <QThread>
#include <memory>

#include "engine/fake_backend.h"
#include "engine/frame_store.h"
#include "engine/gst_backend.h"
#include "support/temp_folder.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::kFrameDuration;
using test::kMediaLength;
using test::Media;
using test::MediaFile;
using test::WaitUntil;

// One second in engine units; the positions and lengths below are compared in these units.
constexpr EngineTime kSecond = kEngineUnitsPerSecond;
// One frame of the test video in engine units, the frame duration in seconds scaled by units per
// second; most position checks allow this much error.
constexpr EngineTime kFrame = EngineTime(kFrameDuration * kEngineUnitsPerSecond);

// Builds the real GStreamer backend with its audio sink replaced by the fakeaudiosink element, so
// sound is discarded and no audio device is needed.
struct GstTraits {
  static std::unique_ptr<MediaBackend> Make() {
    GstBackend::Options options;
    options.makeAudioSink = [] { return gst_element_factory_make("fakeaudiosink", nullptr); };
    return std::make_unique<GstBackend>(options);
  }
};

// Builds the fake backend and registers a description of each test file it will be asked to
// render, with the lengths, sizes, streams, tags and facts the shared assertions below expect of
// those files.
struct FakeTraits {
  static std::unique_ptr<MediaBackend> Make() {
    auto backend = std::make_unique<FakeBackend>();
    // One enabled audio stream and no text stream, which is why the subtitle test counts two
    // streams once a subtitle file is added.
    FakeMedia video{kMediaLength, kFrameDuration, QSize(320, 240)};
    video.streams = {{StreamKind::Audio, {}, {}, true}};
    backend->AddMedia(MediaFile(Media::Video), video);
    // A length of -1 and a frame duration of 0 make this a still image: no positive duration, no
    // frame step and no completion while running.
    backend->AddMedia(MediaFile(Media::Picture), {-1, 0.0, QSize(320, 240)});
    FakeMedia languages{kMediaLength, kFrameDuration, QSize(320, 240)};
    // Two languages per kind, the first of each enabled, matching the start state the stream test
    // expects.
    languages.streams = {{StreamKind::Audio, "ja", {}, true},
                         {StreamKind::Audio, "en", {}, false},
                         {StreamKind::Text, "ja", {}, true},
                         {StreamKind::Text, "en", {}, false}};
    backend->AddMedia(MediaFile(Media::Languages), languages);
    // No frame duration and an empty size make this audio only, carrying just a title tag.
    FakeMedia tagged{kMediaLength, 0.0, QSize()};
    tagged.content.title = QStringLiteral("テスト");
    backend->AddMedia(MediaFile(Media::Mp3), tagged);
    FakeMedia mp4{kMediaLength, kFrameDuration, QSize(320, 240)};
    // Codec names, a bit rate of 160000, 25 frames per second, one channel and 48000 Hz, the
    // values the facts test checks.
    mp4.facts = {QStringLiteral("H.264 (Constrained Baseline Profile)"), QStringLiteral("MPEG-1 Layer 3 (MP3)"),
                 160000, 25.0, 1, 48000};
    backend->AddMedia(MediaFile(Media::Mp4), mp4);
    FakeMedia wav{kMediaLength, 0.0, QSize()};
    // Plain samples: no codecs, no frame rate, and a bit rate of 768176, inside the 1% band around
    // 48000 × 16 = 768000 that the facts test allows.
    wav.facts = {{}, {}, 768176, 0.0, 1, 48000};
    backend->AddMedia(MediaFile(Media::Audio), wav);
    return backend;
  }
};

// Fixture for the typed suite: each test gets a fresh backend from Traits and counts its Complete
// and StepComplete signals, which the tests poll with WaitUntil.
template <typename Traits>
class BackendContract : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = Traits::Make();
    QObject::connect(backend_.get(), &MediaBackend::Complete, [this] { ++completes_; });
    QObject::connect(backend_.get(), &MediaBackend::StepComplete, [this] { ++steps_; });
  }

  // Renders a file through the VMR9 windowless profile with the fixture's frame store as the frame
  // destination, and returns the backend's result code unchanged so tests can compare it with the
  // result constants.
  int32_t Render(const QString& fileName, const QList<CommonFilter>& filters = {}, const QString& subtitleFile = {}) {
    RenderRequest request;
    request.fileName = fileName;
    request.filters = filters;
    request.subtitleFile = subtitleFile;
    request.video = SinkProfileFor(vrVideoMixingRenderer9, rmWindowless, false);
    request.frames = &frames_;
    return backend_->Render(request);
  }

  // Seeks and waits until the paused graph shows the new position.
  void SeekTo(EngineTime position) {
    // A fatal assertion here ends only this helper, not the calling test, which then goes on from
    // the old position.
    ASSERT_TRUE(backend_->SetPositions(position, -1, false));
    // The returned state is ignored; the call is made only for its wait of up to 2000.
    backend_->GetState(2000);
  }

  FrameStore frames_;
  std::unique_ptr<MediaBackend> backend_;
  int completes_ = 0;
  int steps_ = 0;
};

using Backends = ::testing::Types<GstTraits, FakeTraits>;
// Names each instantiation Gst or Fake instead of by its index, so a failure shows which backend
// broke the shared contract.
class BackendNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, GstTraits> ? "Gst" : "Fake";
  }
};
TYPED_TEST_SUITE(BackendContract, Backends, BackendNames);

// A fresh render leaves the graph stopped at the start; length, position and frame duration are
// compared with a tolerance of one frame or 1e-9.
TYPED_TEST(BackendContract, VideoRendersStoppedAtTheStartWithItsLengthSizeAndFrames) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  EXPECT_TRUE(this->backend_->HasGraph());
  EXPECT_EQ(this->backend_->GetState(0), GraphState::Stopped);
  EXPECT_NEAR(double(this->backend_->Duration()), double(kMediaLength), double(kFrame));
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), 0.0, double(kFrame));
  EXPECT_EQ(this->backend_->VideoSize(), QSize(320, 240));
  // 320×240 reduces to the 4:3 picture aspect.
  EXPECT_EQ(this->backend_->PictureAspect(), QSize(4, 3));
  EXPECT_NEAR(this->backend_->FrameDuration(), kFrameDuration, 1e-9);
  EXPECT_TRUE(this->backend_->CanFrameStep());
  EXPECT_DOUBLE_EQ(this->backend_->Rate(), 1.0);
  EXPECT_TRUE(this->backend_->ColorAvailable());
  EXPECT_TRUE(this->backend_->SetColor({1000, 6000, 0, 4000}));
  // Frames kept for capture never stop the picture adjustments here.
  EXPECT_FALSE(this->backend_->CaptureFilterBlocksColor());
}

// Without a video stream the size and aspect are empty, and a frame step is refused even though a
// graph exists.
TYPED_TEST(BackendContract, AudioHasNoPictureAndCannotStep) {
  ASSERT_EQ(this->Render(MediaFile(Media::Audio)), result::kOk);
  EXPECT_NEAR(double(this->backend_->Duration()), double(kMediaLength), double(kFrame));
  EXPECT_TRUE(this->backend_->VideoSize().isEmpty());
  EXPECT_TRUE(this->backend_->PictureAspect().isEmpty());
  EXPECT_FALSE(this->backend_->CanFrameStep());
  EXPECT_FALSE(this->backend_->FrameStep(1));
}

TYPED_TEST(BackendContract, StillImageStaysWithoutLengthOrEnd) {
  ASSERT_EQ(this->Render(MediaFile(Media::Picture)), result::kOk);
  EXPECT_EQ(this->backend_->VideoSize(), QSize(320, 240));
  // A still image reports no positive length.
  EXPECT_LE(this->backend_->Duration(), 0);
  EXPECT_FALSE(this->backend_->CanFrameStep());
  ASSERT_TRUE(this->backend_->Run());
  // WaitUntil returns false on timeout, so this passes only if no Complete arrives within 600
  // while the picture runs.
  EXPECT_FALSE(WaitUntil([this] { return this->completes_ > 0; }, 600));
  EXPECT_EQ(this->backend_->GetState(1000), GraphState::Running);
}

// The capture sources: the frame a keeping filter saw, and the one shown.
TYPED_TEST(BackendContract, PicturesAreCapturedFromAKeepingFilterAndFromTheSink) {
  // The third field, true here, makes this the keeping filter of the cases below; identity passes
  // frames through unchanged.
  const CommonFilter keeper{QStringLiteral("SampleGrabber"), QStringLiteral("identity"), true};
  // Per medium and filter choice, the expected sizes of the kept and the shown frame, where an
  // empty size stands for a null image. Audio keeps nothing even with the keeper, and video
  // without it still shows 320×240 but keeps nothing.
  const struct {
    Media media;
    bool keeps;
    QSize kept, shown;
  } cases[] = {
      {Media::Video, true, {320, 240}, {320, 240}},
      {Media::Video, false, {0, 0}, {320, 240}},
      {Media::Picture, true, {320, 240}, {320, 240}},
      {Media::Audio, true, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.media) << " keeps " << c.keeps);
    // Each case renders anew after the previous case's Close.
    ASSERT_EQ(this->Render(MediaFile(c.media), c.keeps ? QList{keeper} : QList<CommonFilter>{}), result::kOk);
    // The widget renderer's first frame reaches the display's store after
    // the preroll.
    WaitUntil([this] { return !this->backend_->CurrentImage().isNull(); }, c.shown.isEmpty() ? 0 : 3000);
    const QImage kept = this->backend_->KeptFrame(), shown = this->backend_->CurrentImage();
    EXPECT_EQ(kept.size(), c.kept);
    EXPECT_EQ(shown.size(), c.shown);
    if (!kept.isNull()) {
      // A sample pixel shows the kept and shown frames are the same picture, not merely the same
      // size.
      EXPECT_EQ(kept.pixel(5, 5), shown.pixel(5, 5));
    }
    // Close must drop both images so no later capture returns a frame of the closed file.
    this->backend_->Close();
    EXPECT_TRUE(this->backend_->KeptFrame().isNull());
    EXPECT_TRUE(this->backend_->CurrentImage().isNull());
  }
}

// Every failing input must give its own result code and leave the backend as if nothing had been
// rendered: no graph, state None, -1 for both times, and every command and setting refused.
TYPED_TEST(BackendContract, BrokenMediaGiveTheirResultAndNoGraph) {
  test::TempFolder folder;
  const QString pipe = folder.File(QStringLiteral("pipe.ogg"));
  // mkfifo creates a named pipe readable and writable by its owner; the assertion stops the test
  // if the pipe could not be created.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // The directory and the pipe carry a media extension, so only what they are, not their names,
  // can reject them; an empty name counts as not found.
  const struct {
    QString fileName;
    int32_t result;
  } cases[] = {
      {MediaFile(Media::Missing), result::kNotFound},
      {MediaFile(Media::Empty), result::kUnknownFileType},
      {MediaFile(Media::Random), result::kUnknownFileType},
      {QString(), result::kNotFound},
      {folder.MakeFolder(QStringLiteral("folder.ogg")), result::kCannotLoadSourceFilter},
      {pipe, result::kCannotLoadSourceFilter},  // nothing writes to it: opening it would block
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName.toStdString());
    EXPECT_EQ(this->Render(c.fileName), c.result);
    EXPECT_FALSE(this->backend_->HasGraph());
    EXPECT_EQ(this->backend_->GetState(0), GraphState::None);
    EXPECT_EQ(this->backend_->Duration(), -1);
    EXPECT_EQ(this->backend_->CurrentPosition(), -1);
    EXPECT_FALSE(this->backend_->Run());
    EXPECT_FALSE(this->backend_->SetPositions(0, -1, false));
    EXPECT_FALSE(this->backend_->SetVolume(0));
    EXPECT_FALSE(this->backend_->ColorAvailable());
    EXPECT_FALSE(this->backend_->SetColor({}));
    EXPECT_TRUE(this->backend_->Streams().isEmpty());
    EXPECT_FALSE(this->backend_->EnableStream(0, true));
  }
}

// Which streams are on, as kind and language, from the first stream on.
template <typename Backend>
QStringList EnabledStreams(Backend& backend) {
  // Each entry is the kind as its enum number followed by the language, for example "1 ja" for
  // enabled Japanese audio as the stream test expects.
  QStringList enabled;
  for (const MediaStream& stream : backend.Streams())
    if (stream.Enabled) enabled << QStringLiteral("%1 %2").arg(int(stream.Kind)).arg(stream.Language);
  return enabled;
}

TYPED_TEST(BackendContract, StreamsAreListedWithTheirLanguagesAndSwitchedInTheirGroup) {
  ASSERT_EQ(this->Render(MediaFile(Media::Languages)), result::kOk);
  const QList<MediaStream> streams = this->backend_->Streams();
  ASSERT_EQ(streams.size(), 4);
  const struct {
    StreamKind kind;
    const char* language;
  } expected[] = {{StreamKind::Audio, "ja"}, {StreamKind::Audio, "en"}, {StreamKind::Text, "ja"}, {StreamKind::Text, "en"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(streams[i].Kind, expected[i].kind) << i;
    // Languages are compared as locales, so a backend that reports another code for the same
    // language, such as "jpn" against "ja", still passes.
    EXPECT_EQ(StreamLocale(streams[i].Language), StreamLocale(QLatin1String(expected[i].language))) << i;
  }
  // The first of each group plays at the start.
  EXPECT_EQ(EnabledStreams(*this->backend_), (QStringList{"1 " + streams[0].Language, "2 " + streams[2].Language}));

  // Each step names the stream index, whether to turn it on, the expected return and the indices
  // on afterwards. From {0, 2}: enabling 1 turns 0 off, giving {1, 2}; enabling 3 replaces 2,
  // giving {1, 3}; disabling 3 leaves no text stream; disabling audio 0 fails; indices 4 and -1
  // fail and change nothing.
  const struct {
    int index;
    bool enable, done;
    QList<int> enabledAfter;
  } steps[] = {
      {1, true, true, {1, 2}},
      {3, true, true, {1, 3}},
      {3, false, true, {1}},      // subtitles off
      {0, false, false, {1}},     // audio always plays one stream
      {2, true, true, {1, 2}},    // subtitles on again
      {4, true, false, {1, 2}},   // no such stream
      {-1, true, false, {1, 2}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.index << ' ' << step.enable);
    EXPECT_EQ(this->backend_->EnableStream(step.index, step.enable), step.done);
    const QList<MediaStream> now = this->backend_->Streams();
    QList<int> enabled;
    for (int i = 0; i < now.size(); ++i)
      if (now[i].Enabled) enabled << i;
    EXPECT_EQ(enabled, step.enabledAfter);
  }
  // Switching plays on.
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
  this->backend_->Close();
  // Close also empties the stream list.
  EXPECT_TRUE(this->backend_->Streams().isEmpty());
}

// A subtitle file beside the video is one more subtitle stream; one that is
// no subtitle at all leaves the video playing without it.
TYPED_TEST(BackendContract, ASubtitleFileIsOfferedAsASubtitleStream) {
  test::TempFolder folder;
  const QString subtitles = folder.Write(QStringLiteral("video.srt"), test::SubRipText(QStringLiteral("字幕")));
  ASSERT_EQ(this->Render(MediaFile(Media::Video), {}, subtitles), result::kOk);
  const QList<MediaStream> streams = this->backend_->Streams();
  // The video's one audio stream, then the text stream read from the file.
  ASSERT_EQ(streams.size(), 2);
  EXPECT_EQ(streams[0].Kind, StreamKind::Audio);
  EXPECT_EQ(streams[1].Kind, StreamKind::Text);
  EXPECT_TRUE(streams[1].Enabled);  // shown from the start
  EXPECT_TRUE(this->backend_->EnableStream(1, false));
  EXPECT_FALSE(this->backend_->Streams()[1].Enabled);
  EXPECT_TRUE(this->backend_->EnableStream(1, true));
  EXPECT_TRUE(this->backend_->Streams()[1].Enabled);

  // 4096 bytes of 0x01 in a .sub file hold no readable subtitles, yet Render must still succeed
  // and the video must play.
  const QString noise = folder.Write(QStringLiteral("video.sub"), QByteArray(4096, '\x01'));
  ASSERT_EQ(this->Render(MediaFile(Media::Video), {}, noise), result::kOk);
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
}

TYPED_TEST(BackendContract, RunningAdvancesThePositionAndCompletesAtTheEnd) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
  test::Spin(500);
  const EngineTime position = this->backend_->CurrentPosition();
  // After about half a second of play the position must lie between 0.3 and 1.2 seconds; the wide
  // band absorbs start-up delay.
  EXPECT_GT(position, 3 * kSecond / 10);
  EXPECT_LT(position, 12 * kSecond / 10);
  // Up to 4000 for the end; exactly one Complete must arrive, and the final position must be
  // within two frames of the length.
  ASSERT_TRUE(WaitUntil([this] { return this->completes_ > 0; }, 4000));
  EXPECT_EQ(this->completes_, 1);
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(kMediaLength), double(2 * kFrame));
}

TYPED_TEST(BackendContract, AccurateSeekLandsOnTheTarget) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  // The middle target, half a second plus half a frame, falls between frame starts, so a one-frame
  // tolerance allows landing on either neighbour.
  for (EngineTime target : {kSecond, kSecond / 2 + kFrame / 2, 18 * kFrame}) {
    this->SeekTo(target);
    EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(target), double(kFrame));
  }
}

TYPED_TEST(BackendContract, APausedSeekReadsAsItsTargetAtOnce) {
  // The player shows the position right after asking for it, before the
  // engine has settled on it.
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  for (EngineTime target : {kSecond, 18 * kFrame}) {
    ASSERT_TRUE(this->backend_->SetPositions(target, -1, false));
    // Exact equality: right after SetPositions the requested target is reported, and only after
    // GetState is a one-frame tolerance allowed.
    EXPECT_EQ(this->backend_->CurrentPosition(), target);
    this->backend_->GetState(2000);
    EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(target), double(kFrame));
  }
}

TYPED_TEST(BackendContract, RateSetsTheSpeedAndSurvivesALaterSeek) {
  for (double rate : {2.0, 0.5}) {
    SCOPED_TRACE(rate);
    // Each rate starts from a fresh render, so it is set on a stopped graph before any play.
    ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
    ASSERT_TRUE(this->backend_->SetRate(rate));
    EXPECT_DOUBLE_EQ(this->backend_->Rate(), rate);
    // The second pass seeks again after playing, showing the rate survives a seek rather than
    // holding only once.
    for (int pass = 0; pass < 2; ++pass) {
      this->SeekTo(kSecond / 5);
      const EngineTime start = this->backend_->CurrentPosition();
      ASSERT_TRUE(this->backend_->Run());
      this->backend_->GetState(2000);
      test::Spin(600);
      ASSERT_TRUE(this->backend_->Pause());
      this->backend_->GetState(2000);
      // Media time advanced per wall-clock time over the 600 of play. At 2.0 about 1.2 s of media
      // gives 2, checked within 1.2..3.0; at 0.5 about 0.3 s gives 0.5, within 0.3..0.75, which
      // excludes 1.
      const double speed = double(this->backend_->CurrentPosition() - start) / (0.6 * kSecond);
      // Generous bounds: only 2× against 0.5× and 1× must be told apart.
      EXPECT_GT(speed, rate * 0.6);
      EXPECT_LT(speed, rate * 1.5);
    }
    EXPECT_DOUBLE_EQ(this->backend_->Rate(), rate);
  }
}

TYPED_TEST(BackendContract, RefusedRateKeepsTheGraphsRate) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  // A zero rate is refused and the graph keeps its normal rate.
  EXPECT_FALSE(this->backend_->SetRate(0.0));
  EXPECT_DOUBLE_EQ(this->backend_->Rate(), 1.0);
}

TYPED_TEST(BackendContract, FrameStepMovesOneFrameAndReportsCompletion) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  // Paused at one second so the step has a known start.
  this->SeekTo(kSecond);
  const EngineTime before = this->backend_->CurrentPosition();
  ASSERT_TRUE(this->backend_->FrameStep(1));
  // FrameStep returns before the step is done; completion is seen only through StepComplete.
  ASSERT_TRUE(WaitUntil([this] { return this->steps_ > 0; }, 3000));
  this->backend_->GetState(2000);
  // The step must move one frame to within a quarter frame.
  EXPECT_NEAR(double(this->backend_->CurrentPosition() - before), double(kFrame), double(kFrame) / 4);
}

TYPED_TEST(BackendContract, StopKeepsPositionAndLengthAndReportsStopped) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  this->SeekTo(kSecond);
  ASSERT_TRUE(this->backend_->Stop());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Stopped);
  // After Stop the position and length stay readable at their paused values, and Run can start
  // again from there.
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(kSecond), double(kFrame));
  EXPECT_NEAR(double(this->backend_->Duration()), double(kMediaLength), double(kFrame));
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
}

TYPED_TEST(BackendContract, EventsOfAClosedGraphAreDropped) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  // Two frames before the end, so the end is reached within the 300 below.
  this->SeekTo(kMediaLength - 2 * kFrame);
  ASSERT_TRUE(this->backend_->Run());
  this->backend_->GetState(2000);
  // msleep blocks this thread without processing events, so the end event cannot be delivered yet.
  QThread::msleep(300);  // the end is reached; its event waits in the queue
  this->backend_->Close();
  // Spinning after Close delivers whatever was queued; a zero count shows the closed graph's event
  // was dropped rather than emitted.
  test::Spin(300);
  EXPECT_EQ(this->completes_, 0);
  EXPECT_FALSE(this->backend_->HasGraph());
  EXPECT_EQ(this->backend_->GetState(0), GraphState::None);
}

// The filter list names the source by its file, so the file's own properties
// can be found from it; the common filter is one filter under its name.
TYPED_TEST(BackendContract, FiltersStartAtTheSourceNamedByItsFileAndOfferTheirSettings) {
  // Before any render there is no filter list.
  EXPECT_TRUE(this->backend_->FilterNames().isEmpty());
  const CommonFilter grabber{QStringLiteral("SampleGrabber"), QStringLiteral("identity silent=true"), true};
  ASSERT_EQ(this->Render(MediaFile(Media::Video), {grabber}), result::kOk);
  const QStringList names = this->backend_->FilterNames();
  // At least the source, the common filter and one more element.
  ASSERT_GE(names.size(), 3) << names.join(u'|').toStdString();
  EXPECT_EQ(names.first(), MediaFile(Media::Video));
  EXPECT_EQ(names.count(QStringLiteral("SampleGrabber")), 1);
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "names are unique";
  EXPECT_TRUE(this->backend_->FilterProperties(names.first()).isEmpty()) << "a source offers its file";
  EXPECT_TRUE(this->backend_->FilterProperties(QStringLiteral("no such filter")).isEmpty());
  EXPECT_FALSE(this->backend_->SetFilterProperty(QStringLiteral("no such filter"), QStringLiteral("level"), 1));
  // Some filter after the source offers a number, which takes its own value back.
  bool offered = false;
  for (const QString& name : names.mid(1))
    for (const FilterProperty& property : this->backend_->FilterProperties(name)) {
      if (property.kind != FilterProperty::Kind::Integer || offered) continue;
      offered = true;
      SCOPED_TRACE(name.toStdString() + " " + property.name.toStdString());
      EXPECT_LE(property.minimum, property.value.toDouble());
      EXPECT_GE(property.maximum, property.value.toDouble());
      // Writing back the value just read must succeed, while an unknown name on the same filter
      // fails.
      EXPECT_TRUE(this->backend_->SetFilterProperty(name, property.name, property.value));
      EXPECT_FALSE(this->backend_->SetFilterProperty(name, QStringLiteral("no-such-setting"), property.value));
    }
  EXPECT_TRUE(offered);
  this->backend_->Close();
  EXPECT_TRUE(this->backend_->FilterNames().isEmpty());
}

TYPED_TEST(BackendContract, MediaContentComesFromTheTags) {
  // Before any render all content texts are empty.
  EXPECT_EQ(this->backend_->MediaContent(), MediaContentTexts{});
  ASSERT_EQ(this->Render(MediaFile(Media::Mp3)), result::kOk);
  const MediaContentTexts content = this->backend_->MediaContent();
  EXPECT_EQ(content.title, QStringLiteral("テスト"));
  EXPECT_TRUE(content.author.isEmpty());
  EXPECT_TRUE(content.copyright.isEmpty());
}

TYPED_TEST(BackendContract, FactsTellTheCodecsBitRateAndFormatsOfTheStreamsPlayed) {
  // Facts are empty before a render, and again after Close below.
  EXPECT_EQ(this->backend_->Facts(), MediaFacts{});
  ASSERT_EQ(this->Render(MediaFile(Media::Mp4)), result::kOk);
  const MediaFacts video = this->backend_->Facts();
  EXPECT_TRUE(video.videoCodec.startsWith(QLatin1String("H.264"))) << video.videoCodec.toStdString();
  EXPECT_TRUE(video.audioCodec.contains(QLatin1String("MP3"))) << video.audioCodec.toStdString();
  EXPECT_GT(video.bitRate, 0);
  EXPECT_DOUBLE_EQ(video.frameRate, 25.0);
  EXPECT_EQ(video.channels, 1);
  EXPECT_EQ(video.sampleRate, 48000);

  // Plain samples: no codec and no picture, and the rate the samples take.
  ASSERT_EQ(this->Render(MediaFile(Media::Audio)), result::kOk);
  const MediaFacts audio = this->backend_->Facts();
  EXPECT_TRUE(audio.videoCodec.isEmpty());
  // Mono 16-bit samples at 48000 Hz make 768000 bits per second; the tolerance is 1% of that,
  // 7680.
  EXPECT_NEAR(double(audio.bitRate), 48000.0 * 16, 48000.0 * 16 / 100);
  EXPECT_EQ(audio.frameRate, 0.0);
  EXPECT_EQ(audio.channels, 1);
  EXPECT_EQ(audio.sampleRate, 48000);
  this->backend_->Close();
  EXPECT_EQ(this->backend_->Facts(), MediaFacts{});
}

}  // namespace
}  // namespace lorvo
