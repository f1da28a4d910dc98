/*
 * Tests TFilterGraph, which stores player settings and applies them to a MediaBackend, and
 * TSampleGrabber, against a FakeBackend whose recorded calls read as strings such as "SetVolume
 * -602". Settings made without a graph are only stored; Render builds a graph from a
 * RenderRequest, then sends the stored rate, balance, volume and colour in that order, and later
 * setters go straight to the live graph. FakeDisplay stands in for the display so tests can see
 * which sink, frame store and native window a render chose.
 */
#include "engine/filter_graph.h"
#include "engine/sample_grabber.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "engine/fake_backend.h"
#include "engine/fake_display.h"
#include "support/temp_folder.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::FakeDisplay;

// The fixture registers this path with the fake backend, which answers for it by name.
const QString kMovie = QStringLiteral("/media/movie.ogg");

class FilterGraphTest : public ::testing::Test {
 protected:
  FilterGraphTest() : graph_(backend_) {
    // 0.04-second frames make 25 frames per second; the step test shows 0.04 s is 400000 units,
    // making this length 60 seconds.
    backend_.AddMedia(kMovie, {600000000, 0.04, QSize(640, 360)});
    // A maximum of 4 gives the rate tests a value the graph refuses.
    backend_.SetMaximumRate(4.0);
    graph_.SetFileName(kMovie);
  }

  // What a render set on the graph it built.
  QStringList CallsOfRender() {
    // Clearing first leaves only the render's own calls; keeping the Set calls lets their order be
    // compared as one list.
    backend_.ClearCalls();
    EXPECT_TRUE(graph_.Render());
    return backend_.Calls().filter(QRegularExpression(QStringLiteral("^Set")));
  }

  FakeBackend backend_;
  TFilterGraph graph_;
};

TEST_F(FilterGraphTest, WithoutAGraphEveryQueryFailsAndSettersOnlyStore) {
  EXPECT_EQ(graph_.LastResult(), result::kFail);
  EXPECT_EQ(graph_.GetState(0), 0);
  EXPECT_EQ(graph_.GetDuration(), -1);
  EXPECT_EQ(graph_.GetCurrentPosition(), -1);
  EXPECT_FALSE(graph_.Run());
  EXPECT_FALSE(graph_.Pause());
  EXPECT_FALSE(graph_.Stop());
  EXPECT_FALSE(graph_.StopWhenReady());
  EXPECT_FALSE(graph_.CanFrameStep());
  EXPECT_FALSE(graph_.FrameStep(1));
  EXPECT_EQ(graph_.FrameDuration(), 0.0);
  EXPECT_EQ(graph_.FramesPerSecond(), 0.0);
  EXPECT_TRUE(graph_.VideoSize().isEmpty());
  graph_.SetVolume(5000);
  graph_.SetBalance(-300);
  graph_.SetRate(2.0);
  graph_.SetCurrentPosition(1000);
  graph_.RepaintVideo();
  EXPECT_EQ(graph_.Volume(), 5000);
  EXPECT_EQ(graph_.Balance(), -300);
  EXPECT_EQ(graph_.Rate(), 2.0);
  // Nothing at all reaches the backend until a graph exists.
  EXPECT_TRUE(backend_.Calls().isEmpty());
}

// The stream selector: failure values without a graph, the graph's streams
// with one, and a subtitle file beside the film offered to the graph.
TEST_F(FilterGraphTest, StreamsAreTheGraphsAndASubtitleFileBesideTheFilmIsOffered) {
  test::TempFolder folder;
  const QString film = folder.Write(QStringLiteral("film.mkv"), "x");
  FakeMedia media{600000000, 0.04, QSize(640, 360)};
  // One Japanese audio stream on, and one with no language.
  media.streams = {{StreamKind::Audio, "jpn", {}, true}, {StreamKind::Audio, {}, {}, false}};
  backend_.AddMedia(film, media);
  graph_.SetFileName(film);
  EXPECT_EQ(graph_.StreamCount(), 0);
  EXPECT_EQ(graph_.StreamName(0), QString());
  EXPECT_EQ(graph_.StreamLocale(0), 0);
  EXPECT_EQ(graph_.StreamGroup(0), -1);
  EXPECT_FALSE(graph_.StreamEnabled(0));
  graph_.EnableStream(0, true);
  EXPECT_TRUE(backend_.Calls().isEmpty());

  ASSERT_TRUE(graph_.Render());
  // No subtitle file lies beside the film yet.
  EXPECT_EQ(backend_.LastRequest().subtitleFile, QString());
  EXPECT_EQ(graph_.StreamCount(), 2);
  EXPECT_EQ(graph_.StreamName(0), QStringLiteral("Japanese"));
  // A stream without a language is named by its kind and number.
  EXPECT_EQ(graph_.StreamName(1), QStringLiteral("音声 2"));
  EXPECT_EQ(graph_.StreamLocale(0), StreamLocale(QStringLiteral("ja")));
  EXPECT_EQ(graph_.StreamGroup(1), 1);
  EXPECT_TRUE(graph_.StreamEnabled(0));
  // Both audio streams share a group, so enabling one turns the other off.
  graph_.EnableStream(1, true);
  EXPECT_FALSE(graph_.StreamEnabled(0));
  EXPECT_TRUE(graph_.StreamEnabled(1));
  EXPECT_EQ(graph_.StreamGroup(2), -1);

  // A subtitle file with the film's base name, written after the first render, is found at the
  // next one and passed in the request; the graph then offers it as a third stream in a group of
  // its own.
  const QString subtitles = folder.Write(QStringLiteral("film.ass"), "x");
  ASSERT_TRUE(graph_.Render());
  EXPECT_EQ(backend_.LastRequest().subtitleFile, subtitles);
  EXPECT_EQ(graph_.StreamCount(), 3);
  EXPECT_EQ(graph_.StreamName(2), QStringLiteral("字幕 1"));
  EXPECT_EQ(graph_.StreamGroup(2), 2);
}

TEST_F(FilterGraphTest, RenderAppliesTheStoredPropertiesInOrder) {
  graph_.SetRate(2.0);
  graph_.SetBalance(-5000);
  graph_.SetVolume(5000);
  graph_.SetColorControl({100, 200, 300, 400});
  // Rate, balance, volume, colour, in that order. Volume 5000 becomes -602, as the expected values
  // fit 2000·log10(volume/10000); balance -5000 maps to the same magnitude with its sign.
  EXPECT_EQ(CallsOfRender(),
            (QStringList{"SetRate 2", "SetBalance -602", "SetVolume -602", "SetColor 100 200 300 400"}));
  EXPECT_EQ(graph_.LastResult(), result::kOk);
  graph_.SetMute(true);
  // While muted, a render sends the floor of -10000 instead of the stored volume.
  EXPECT_EQ(CallsOfRender(),
            (QStringList{"SetRate 2", "SetBalance -602", "SetVolume -10000", "SetColor 100 200 300 400"}));
}

TEST_F(FilterGraphTest, NormalRateIsNotSentToANewGraph) {
  // At rate 1 no SetRate is sent; the rest are the defaults: volume 0 dB, centred balance, default
  // colour.
  EXPECT_EQ(CallsOfRender(), (QStringList{"SetBalance 0", "SetVolume 0", "SetColor 0 5000 0 5000"}));
}

TEST_F(FilterGraphTest, RefusedRateFallsBackToTheGraphsRate) {
  ASSERT_TRUE(graph_.Render());
  graph_.SetRate(3.0);
  EXPECT_EQ(graph_.Rate(), 3.0);
  // 8 is above the fake's maximum of 4, so the current rate of 3 stays.
  graph_.SetRate(8.0);
  EXPECT_EQ(graph_.Rate(), 3.0);
  graph_.Close();
  graph_.SetRate(8.0);  // stored without a graph, refused by the next one
  ASSERT_TRUE(graph_.Render());
  // The refused rate gives way to the new graph's own rate of 1.
  EXPECT_EQ(graph_.Rate(), 1.0);
}

TEST_F(FilterGraphTest, VolumeAndBalanceAreClampedAndSentInDecibels) {
  ASSERT_TRUE(graph_.Render());
  // Volume is clamped to 0..10000 and balance to -10000..10000 before storing, and each setter
  // sends one call. Volume 1 gives 2000·log10(1/10000) = -8000 and 0 falls to -10000; balance 5000
  // gives 602 and -1 rounds to 0.
  const struct {
    int volume, storedVolume;
    QString sentVolume;
    int balance, storedBalance;
    QString sentBalance;
  } cases[] = {
      {12000, 10000, "SetVolume 0", 20000, 10000, "SetBalance 10000"},
      {-5, 0, "SetVolume -10000", -20000, -10000, "SetBalance -10000"},
      {1000, 1000, "SetVolume -2000", 5000, 5000, "SetBalance 602"},
      {1, 1, "SetVolume -8000", -1, -1, "SetBalance 0"},
  };
  for (const auto& c : cases) {
    backend_.ClearCalls();
    graph_.SetVolume(c.volume);
    graph_.SetBalance(c.balance);
    EXPECT_EQ(graph_.Volume(), c.storedVolume);
    EXPECT_EQ(graph_.Balance(), c.storedBalance);
    EXPECT_EQ(backend_.Calls(), (QStringList{c.sentVolume, c.sentBalance}));
  }
}

TEST_F(FilterGraphTest, MuteSilencesAndKeepsTheVolume) {
  ASSERT_TRUE(graph_.Render());
  graph_.SetVolume(5000);
  backend_.ClearCalls();
  graph_.SetMute(true);
  graph_.SetVolume(1000);  // while muted the graph stays silent
  EXPECT_EQ(graph_.Volume(), 1000);
  graph_.SetMute(false);
  // Three sends: the mute, the change while muted (still silent), and the unmute with the stored
  // 1000, which is -2000.
  EXPECT_EQ(backend_.Calls(), (QStringList{"SetVolume -10000", "SetVolume -10000", "SetVolume -2000"}));
}

TEST_F(FilterGraphTest, ColourIsClampedAndPushedOnlyWhenEnabled) {
  const struct {
    // The cases show the ranges: first value -10000..10000, second and fourth 0..10000, third
    // -180000..180000.
    ColorValues given, stored;
  } cases[] = {
      {{12000, -1, -200000, 10001}, {10000, 0, -180000, 10000}},
      {{-10001, 10001, 180001, -5}, {-10000, 10000, 180000, 0}},
      {{-10000, 0, 180000, 10000}, {-10000, 0, 180000, 10000}},
  };
  for (const auto& c : cases) {
    graph_.SetColorControl(c.given);
    EXPECT_EQ(graph_.ColorControl().Values(), c.stored);
  }
  EXPECT_FALSE(graph_.ColorAvailable());  // no graph: stored only
  EXPECT_TRUE(backend_.Calls().isEmpty());

  graph_.SetColorEnabled(false);
  // With colour disabled a render sends no colour.
  EXPECT_EQ(CallsOfRender().filter(QStringLiteral("SetColor")), QStringList());
  graph_.SetColorControl({1, 2, 3, 4});
  graph_.SetColorEnabled(true);  // no effect until the next write or graph
  EXPECT_EQ(backend_.Calls().filter(QStringLiteral("SetColor")), QStringList());
  graph_.SetColorControl({5, 6, 7, 8});
  // Only a write made while enabled pushes the current values.
  EXPECT_EQ(backend_.Calls().filter(QStringLiteral("SetColor")), QStringList{"SetColor 5 6 7 8"});
}

TEST_F(FilterGraphTest, ColourCopiesSixValuesAndAWriteOnTheOwnObjectIsPushed) {
  TColorControl given;
  given.SetBrightness(100);
  given.SetSharpness(70);
  given.SetGamma(0);
  given.SetColorEnable(false);  // the engine's own object keeps its own
  graph_.SetColorControl(given.Values());
  // Gamma 0 reads back as 1, and the enable flag stays the graph's own true rather than the given
  // false; the other fields are copied.
  EXPECT_EQ(graph_.ColorControl().Values(), (ColorValues{100, 5000, 0, 5000, 70, 1, true}));

  TColorControl& own = graph_.ColorControl();
  int told = 0;
  // told counts change notifications from the graph's own colour object.
  QObject::connect(&own, &TColorControl::OnChange, [&] { ++told; });
  graph_.SetColorControl({1, 2, 3, 4});  // copied without telling
  EXPECT_EQ(told, 0);
  ASSERT_EQ(CallsOfRender().filter(QStringLiteral("SetColor")), QStringList{"SetColor 1 2 3 4"});
  backend_.ClearCalls();
  own.SetHue(-200000);
  EXPECT_EQ(told, 1);
  // A write through the object itself notifies once and is pushed at once, with the hue clamped to
  // -180000.
  EXPECT_EQ(backend_.Calls(), QStringList{"SetColor 1 2 -180000 4"});
  EXPECT_EQ(&graph_.ColorControl(), &own);  // never replaced
}

TEST_F(FilterGraphTest, ColourIsAvailableWithTheProfilesThatAdjustThePicture) {
  FakeDisplay display(false);
  graph_.SetDisplayControl(&display);
  // Per the cases, colour is available only with VMR9 in either mode and with the overlay mixer
  // windowed.
  const struct {
    int renderer, mode;
    bool available;
  } cases[] = {
      {vrVideoMixingRenderer9, rmWindowless, true}, {vrVideoMixingRenderer9, rmWindowed, true},
      {vrOverlayMixer, rmWindowed, true},           {vrVideoMixingRenderer, rmWindowless, false},
      {vrDefault, rmWindowed, false},               {vrNullRenderer, rmWindowless, false},
      {vrEnhancedVideoRenderer, rmWindowed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    graph_.SetVideoRenderer(c.renderer);
    graph_.SetRenderingMode(c.mode);
    ASSERT_TRUE(graph_.Render());
    EXPECT_EQ(graph_.ColorAvailable(), c.available);
  }
  graph_.SetDisplayControl(nullptr);
}

TEST_F(FilterGraphTest, AWindowedRendererKeepsItsWindowOnlyForVideo) {
  const QString song = QStringLiteral("/media/song.mp3");
  backend_.AddMedia(song, {300000000, 0.0, QSize()});
  FakeDisplay display(true);
  graph_.SetDisplayControl(&display);
  graph_.SetVideoRenderer(vrVideoRenderer);
  graph_.SetRenderingMode(rmWindowed);
  ASSERT_TRUE(graph_.Render());
  EXPECT_TRUE(display.nativeShown) << "the sink draws the video into it";
  graph_.SetFileName(song);
  ASSERT_TRUE(graph_.Render());
  EXPECT_FALSE(display.nativeShown) << "it would hide the display's cover and lines";
  graph_.SetDisplayControl(nullptr);
}

TEST_F(FilterGraphTest, CommonFiltersGoIntoEveryGraphAndOutliveIt) {
  graph_.AddCommonFilter({QStringLiteral("SampleGrabber"), QStringLiteral("identity")});
  graph_.AddCommonFilter({QStringLiteral("Mirror"), QStringLiteral("videoflip video-direction=horiz")});
  graph_.AddCommonFilter({QStringLiteral("SampleGrabber"), QStringLiteral("identity silent=true")});
  // Adding a name already present replaces its settings in place, so the names keep their first
  // order.
  EXPECT_EQ(graph_.CommonFilterNames(), (QStringList{"SampleGrabber", "Mirror"}));
  ASSERT_TRUE(graph_.Render());
  const QList<CommonFilter> expected{{QStringLiteral("SampleGrabber"), QStringLiteral("identity silent=true")},
                                     {QStringLiteral("Mirror"), QStringLiteral("videoflip video-direction=horiz")}};
  EXPECT_EQ(backend_.LastRequest().filters, expected);
  graph_.Close();
  // Close keeps the list; removing an unknown name below changes nothing.
  EXPECT_EQ(graph_.CommonFilterNames(), (QStringList{"SampleGrabber", "Mirror"}));
  graph_.RemoveCommonFilter(QStringLiteral("SampleGrabber"));
  graph_.RemoveCommonFilter(QStringLiteral("Unknown"));
  ASSERT_TRUE(graph_.Render());
  EXPECT_EQ(backend_.LastRequest().filters, expected.mid(1));
}

TEST_F(FilterGraphTest, TheSampleGrabberKeepsFramesOfTheGraphsBuiltWhileAttached) {
  TSampleGrabber grabber;
  QImage image;
  EXPECT_FALSE(grabber.GetBitmap(image));
  grabber.SetFilterGraph(&graph_);
  // Attaching twice registers one SampleGrabber, not two.
  grabber.SetFilterGraph(&graph_);
  EXPECT_EQ(graph_.CommonFilterNames(), QStringList{"SampleGrabber"});
  EXPECT_FALSE(grabber.GetBitmap(image)) << "no graph yet";
  ASSERT_TRUE(graph_.Render());
  ASSERT_TRUE(grabber.GetBitmap(image));
  EXPECT_EQ(image.size(), QSize(640, 360));
  // Detaching removes the filter, so the kept frame is gone and the next graph keeps none.
  grabber.SetFilterGraph(nullptr);
  EXPECT_TRUE(graph_.CommonFilterNames().isEmpty());
  EXPECT_FALSE(grabber.GetBitmap(image));
  // A graph built without it keeps nothing.
  ASSERT_TRUE(graph_.Render());
  EXPECT_TRUE(graph_.KeptFrame().isNull());
  // The grabber lets go of an engine that goes away.
  auto engine = std::make_unique<TFilterGraph>(backend_);
  grabber.SetFilterGraph(engine.get());
  // Destroying the engine clears the grabber's pointer to it.
  engine.reset();
  EXPECT_EQ(grabber.FilterGraph(), nullptr);
}

TEST_F(FilterGraphTest, FailedRenderKeepsItsResultAndLeavesNoGraph) {
  test::TempFolder folder;
  const struct {
    QString fileName;
    int32_t result;
  } cases[] = {
      {folder.File(QStringLiteral("gone.ogg")), result::kNotFound},
      {folder.Write(QStringLiteral("noise.avi"), "noise"), result::kUnknownFileType},
  };
  // Each case first renders the good movie, so the failure must tear down an existing graph; the
  // path is restored afterwards.
  for (const auto& c : cases) {
    ASSERT_TRUE(graph_.Render());
    graph_.SetFileName(c.fileName);
    EXPECT_FALSE(graph_.Render());
    EXPECT_EQ(graph_.LastResult(), c.result);
    EXPECT_FALSE(graph_.HasGraph());
    graph_.SetFileName(kMovie);
  }
}

TEST_F(FilterGraphTest, WithoutADisplayVideoGoesToASinkThatOnlyKeepsTime) {
  ASSERT_TRUE(graph_.Render());
  // No display: a null sink and no frame store.
  EXPECT_EQ(backend_.LastRequest().video.kind, VideoSinkKind::Null);
  EXPECT_EQ(backend_.LastRequest().frames, nullptr);
}

TEST_F(FilterGraphTest, DisplayKeepsBorderAndPointerAndWindowPropertiesAreStoredOnly) {
  graph_.SetBorderColor(Qt::darkBlue);
  graph_.SetHideCursor(true);
  FakeDisplay display(true);
  graph_.SetDisplayControl(&display);
  EXPECT_EQ(display.border, QColor(Qt::darkBlue));
  EXPECT_TRUE(display.cursorHidden);
  graph_.SetHideCursor(false);
  graph_.SetBorderColor(Qt::white);
  EXPECT_FALSE(display.cursorHidden);
  EXPECT_EQ(display.border, QColor(Qt::white));
  graph_.SetCaption(QStringLiteral("映像"));
  graph_.SetWindowForeground(true);
  graph_.SetAutoShow(false);
  graph_.SetDisplayMessage(dmExpansion);
  ASSERT_TRUE(graph_.Render());
  EXPECT_EQ(graph_.Caption(), QStringLiteral("映像"));
  EXPECT_TRUE(graph_.WindowForeground());
  EXPECT_FALSE(graph_.AutoShow());
  EXPECT_EQ(graph_.DisplayMessage(), dmExpansion);
  // The window settings produce no call; only the default render calls appear.
  EXPECT_EQ(backend_.Calls().filter(QRegularExpression(QStringLiteral("^Set"))),
            (QStringList{"SetBalance 0", "SetVolume 0", "SetColor 0 5000 0 5000"}));
  graph_.SetDisplayControl(nullptr);
}

TEST_F(FilterGraphTest, RendererSettingsChooseTheSinkAndWhereFramesGo) {
  FakeDisplay offscreen(false);
  graph_.SetDisplayControl(&offscreen);
  graph_.SetVideoRenderer(vrVideoMixingRenderer9);
  graph_.SetRenderingMode(rmWindowless);
  graph_.SetAudioRenderer(QStringLiteral("Speakers"));
  ASSERT_TRUE(graph_.Render());
  // A display that cannot embed gets the widget sink feeding its own frame store and no window
  // handle; the audio renderer name passes through unchanged.
  EXPECT_EQ(backend_.LastRequest().video, (SinkProfile{VideoSinkKind::Widget, true}));
  EXPECT_EQ(backend_.LastRequest().frames, &offscreen.frames);
  EXPECT_EQ(backend_.LastRequest().windowHandle, quintptr(0));
  EXPECT_EQ(backend_.LastRequest().audioRenderer, QStringLiteral("Speakers"));
  // Windowed, the renderer draws into the display's native window where there is one.
  graph_.SetRenderingMode(rmWindowed);
  ASSERT_TRUE(graph_.Render());
  EXPECT_EQ(backend_.LastRequest().video, (SinkProfile{VideoSinkKind::Widget, true}));
  FakeDisplay x11(true);
  graph_.SetDisplayControl(&x11);
  ASSERT_TRUE(graph_.Render());
  // An embedding display gets the GlImage sink with the handle its UseNativeWindow returned, 42.
  EXPECT_EQ(backend_.LastRequest().video, (SinkProfile{VideoSinkKind::GlImage, true}));
  EXPECT_EQ(backend_.LastRequest().windowHandle, quintptr(42));
  EXPECT_TRUE(x11.nativeShown);
  backend_.ClearCalls();
  graph_.RepaintVideo();  // the sink learns its window's size
  // Repaint passes the native window's current size.
  EXPECT_EQ(backend_.Calls(), QStringList{"RepaintVideo 64x48"});
  // An expose of the native window draws the picture again; a display the
  // graph has left no longer reaches it.
  backend_.ClearCalls();
  ASSERT_TRUE(x11.exposed);
  x11.exposed();
  EXPECT_EQ(backend_.Calls(), QStringList{"RepaintVideo 64x48"});
  // The first display never received an expose handler.
  EXPECT_FALSE(offscreen.exposed);
  graph_.Close();
  // Close gives up the native window.
  EXPECT_FALSE(x11.nativeShown);
  graph_.SetDisplayControl(nullptr);  // the displays go before the graph
  EXPECT_FALSE(x11.exposed);
}

TEST_F(FilterGraphTest, QueriesAndEventsPassThroughAGraph) {
  int steps = 0;
  QObject::connect(&graph_, &TFilterGraph::StepComplete, [&] { ++steps; });
  ASSERT_TRUE(graph_.Render());
  // GetState reads 1 after a render.
  EXPECT_EQ(graph_.GetState(0), 1);
  EXPECT_EQ(graph_.GetDuration(), 600000000);
  EXPECT_EQ(graph_.VideoSize(), QSize(640, 360));
  // 25 is 1 / 0.04.
  EXPECT_DOUBLE_EQ(graph_.FramesPerSecond(), 25.0);
  ASSERT_TRUE(graph_.Pause());
  graph_.SetCurrentPosition(10000000);
  ASSERT_TRUE(graph_.FrameStep(1));
  ASSERT_TRUE(test::WaitUntil([&] { return steps == 1; }, 1000));
  // One 0.04 s step moves 10000000 to 10400000, so the engine counts 10000000 units per second.
  EXPECT_EQ(graph_.GetCurrentPosition(), 10400000);
  graph_.SetSeekingOptions(soSeekToKeyFrame);
  backend_.ClearCalls();
  graph_.SetPositions(5, 7);
  graph_.RepaintVideo();
  // With key-frame seeking chosen, SetPositions is marked "key"; without a native window
  // RepaintVideo carries no size.
  EXPECT_EQ(backend_.Calls(), (QStringList{"SetPositions 5 7 key", "RepaintVideo"}));
}

}  // namespace
}  // namespace lorvo
