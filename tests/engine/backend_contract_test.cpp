// One suite for both backends, so the fake cannot drift from GStreamer.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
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

constexpr EngineTime kSecond = kEngineUnitsPerSecond;
constexpr EngineTime kFrame = EngineTime(kFrameDuration * kEngineUnitsPerSecond);

struct GstTraits {
  static std::unique_ptr<MediaBackend> Make() {
    GstBackend::Options options;
    options.makeAudioSink = [] { return gst_element_factory_make("fakeaudiosink", nullptr); };
    return std::make_unique<GstBackend>(options);
  }
};

struct FakeTraits {
  static std::unique_ptr<MediaBackend> Make() {
    auto backend = std::make_unique<FakeBackend>();
    backend->AddMedia(MediaFile(Media::Video), {kMediaLength, kFrameDuration, QSize(320, 240)});
    backend->AddMedia(MediaFile(Media::Audio), {kMediaLength, 0.0, QSize()});
    backend->AddMedia(MediaFile(Media::Picture), {-1, 0.0, QSize(320, 240)});
    return backend;
  }
};

template <typename Traits>
class BackendContract : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = Traits::Make();
    QObject::connect(backend_.get(), &MediaBackend::Complete, [this] { ++completes_; });
    QObject::connect(backend_.get(), &MediaBackend::StepComplete, [this] { ++steps_; });
  }

  int32_t Render(const QString& fileName, const QList<CommonFilter>& filters = {}) {
    RenderRequest request;
    request.fileName = fileName;
    request.filters = filters;
    request.video = SinkProfileFor(vrVideoMixingRenderer9, rmWindowless, false);
    request.frames = &frames_;
    return backend_->Render(request);
  }

  // Seeks and waits until the paused graph shows the new position.
  void SeekTo(EngineTime position) {
    ASSERT_TRUE(backend_->SetPositions(position, -1, false));
    backend_->GetState(2000);
  }

  FrameStore frames_;
  std::unique_ptr<MediaBackend> backend_;
  int completes_ = 0;
  int steps_ = 0;
};

using Backends = ::testing::Types<GstTraits, FakeTraits>;
class BackendNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, GstTraits> ? "Gst" : "Fake";
  }
};
TYPED_TEST_SUITE(BackendContract, Backends, BackendNames);

TYPED_TEST(BackendContract, VideoRendersStoppedAtTheStartWithItsLengthSizeAndFrames) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  EXPECT_TRUE(this->backend_->HasGraph());
  EXPECT_EQ(this->backend_->GetState(0), GraphState::Stopped);
  EXPECT_NEAR(double(this->backend_->Duration()), double(kMediaLength), double(kFrame));
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), 0.0, double(kFrame));
  EXPECT_EQ(this->backend_->VideoSize(), QSize(320, 240));
  EXPECT_EQ(this->backend_->PictureAspect(), QSize(4, 3));
  EXPECT_NEAR(this->backend_->FrameDuration(), kFrameDuration, 1e-9);
  EXPECT_TRUE(this->backend_->CanFrameStep());
  EXPECT_DOUBLE_EQ(this->backend_->Rate(), 1.0);
  EXPECT_TRUE(this->backend_->ColorAvailable());
  EXPECT_TRUE(this->backend_->SetColor({1000, 6000, 0, 4000}));
  // Frames kept for capture never stop the picture adjustments here.
  EXPECT_FALSE(this->backend_->CaptureFilterBlocksColor());
}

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
  EXPECT_LE(this->backend_->Duration(), 0);
  EXPECT_FALSE(this->backend_->CanFrameStep());
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_FALSE(WaitUntil([this] { return this->completes_ > 0; }, 600));
  EXPECT_EQ(this->backend_->GetState(1000), GraphState::Running);
}

// The capture sources: the frame a keeping filter saw, and the one shown.
TYPED_TEST(BackendContract, PicturesAreCapturedFromAKeepingFilterAndFromTheSink) {
  const CommonFilter keeper{QStringLiteral("SampleGrabber"), QStringLiteral("identity"), true};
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
    ASSERT_EQ(this->Render(MediaFile(c.media), c.keeps ? QList{keeper} : QList<CommonFilter>{}), result::kOk);
    // The widget renderer's first frame reaches the display's store after
    // the preroll.
    WaitUntil([this] { return !this->backend_->CurrentImage().isNull(); }, c.shown.isEmpty() ? 0 : 3000);
    const QImage kept = this->backend_->KeptFrame(), shown = this->backend_->CurrentImage();
    EXPECT_EQ(kept.size(), c.kept);
    EXPECT_EQ(shown.size(), c.shown);
    if (!kept.isNull()) {
      EXPECT_EQ(kept.pixel(5, 5), shown.pixel(5, 5));
    }
    this->backend_->Close();
    EXPECT_TRUE(this->backend_->KeptFrame().isNull());
    EXPECT_TRUE(this->backend_->CurrentImage().isNull());
  }
}

TYPED_TEST(BackendContract, BrokenMediaGiveTheirResultAndNoGraph) {
  test::TempFolder folder;
  const QString pipe = folder.File(QStringLiteral("pipe.ogg"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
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
  }
}

TYPED_TEST(BackendContract, RunningAdvancesThePositionAndCompletesAtTheEnd) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
  test::Spin(500);
  const EngineTime position = this->backend_->CurrentPosition();
  EXPECT_GT(position, 3 * kSecond / 10);
  EXPECT_LT(position, 12 * kSecond / 10);
  ASSERT_TRUE(WaitUntil([this] { return this->completes_ > 0; }, 4000));
  EXPECT_EQ(this->completes_, 1);
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(kMediaLength), double(2 * kFrame));
}

TYPED_TEST(BackendContract, AccurateSeekLandsOnTheTarget) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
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
    EXPECT_EQ(this->backend_->CurrentPosition(), target);
    this->backend_->GetState(2000);
    EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(target), double(kFrame));
  }
}

TYPED_TEST(BackendContract, RateSetsTheSpeedAndSurvivesALaterSeek) {
  for (double rate : {2.0, 0.5}) {
    SCOPED_TRACE(rate);
    ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
    ASSERT_TRUE(this->backend_->SetRate(rate));
    EXPECT_DOUBLE_EQ(this->backend_->Rate(), rate);
    for (int pass = 0; pass < 2; ++pass) {
      this->SeekTo(kSecond / 5);
      const EngineTime start = this->backend_->CurrentPosition();
      ASSERT_TRUE(this->backend_->Run());
      this->backend_->GetState(2000);
      test::Spin(600);
      ASSERT_TRUE(this->backend_->Pause());
      this->backend_->GetState(2000);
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
  EXPECT_FALSE(this->backend_->SetRate(0.0));
  EXPECT_DOUBLE_EQ(this->backend_->Rate(), 1.0);
}

TYPED_TEST(BackendContract, FrameStepMovesOneFrameAndReportsCompletion) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  this->SeekTo(kSecond);
  const EngineTime before = this->backend_->CurrentPosition();
  ASSERT_TRUE(this->backend_->FrameStep(1));
  ASSERT_TRUE(WaitUntil([this] { return this->steps_ > 0; }, 3000));
  this->backend_->GetState(2000);
  EXPECT_NEAR(double(this->backend_->CurrentPosition() - before), double(kFrame), double(kFrame) / 4);
}

TYPED_TEST(BackendContract, StopKeepsPositionAndLengthAndReportsStopped) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  ASSERT_TRUE(this->backend_->Pause());
  this->SeekTo(kSecond);
  ASSERT_TRUE(this->backend_->Stop());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Stopped);
  EXPECT_NEAR(double(this->backend_->CurrentPosition()), double(kSecond), double(kFrame));
  EXPECT_NEAR(double(this->backend_->Duration()), double(kMediaLength), double(kFrame));
  ASSERT_TRUE(this->backend_->Run());
  EXPECT_EQ(this->backend_->GetState(2000), GraphState::Running);
}

TYPED_TEST(BackendContract, EventsOfAClosedGraphAreDropped) {
  ASSERT_EQ(this->Render(MediaFile(Media::Video)), result::kOk);
  this->SeekTo(kMediaLength - 2 * kFrame);
  ASSERT_TRUE(this->backend_->Run());
  this->backend_->GetState(2000);
  QThread::msleep(300);  // the end is reached; its event waits in the queue
  this->backend_->Close();
  test::Spin(300);
  EXPECT_EQ(this->completes_, 0);
  EXPECT_FALSE(this->backend_->HasGraph());
  EXPECT_EQ(this->backend_->GetState(0), GraphState::None);
}

}  // namespace
}  // namespace lorvo
