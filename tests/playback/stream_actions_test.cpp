// The stream menu and the language switch over the real player: on the
// scripted engine, and on GStreamer with a file in two languages.
#include "playback/stream_actions.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QAction>

#include "core/message_table.h"
#include "engine/gst_backend.h"
#include "engine/test_media.h"
#include "skips_fixture.h"

namespace lorvo::test {
namespace {

// The player as the window builds it, over the given engine.
struct StreamStack {
  // The graph keeps the given engine; the play list, player, catalogue and stream actions are
  // built from the members below.
  explicit StreamStack(MediaBackend& backend) : graph(backend) {
    catalogue.SetGateOpen(true);
    catalogue.SetInteractive(true);
    // The window's menus show the pop-up.
    catalogue.SetHandler(u"StreamMenuAction", [](QAction*) {});
  }
  // Unlike the fixture's Open, this leaves the track playing.
  void Open(const QString& file) {
    list.ClearList();
    list.AddTracks({file});
    ASSERT_TRUE(list.PlayTrack(0));
    ASSERT_EQ(player.State(), psPlaying);
  }
  bool Enabled(const char* action) const { return catalogue.Find(QLatin1String(action))->isEnabled(); }
  // Each item as "group caption", checked ones marked, separators as "-".
  QStringList MenuItems() {
    // Captions are escaped for menu text, so "Director & Cast" appears as "Director && Cast" here,
    // while the announcing message keeps the single "&".
    QStringList items;
    for (const MenuEntry& entry : streams.Entries())
      items << (entry.Type == MenuEntry::Kind::Separator
                    ? QStringLiteral("-")
                    : QStringLiteral("%1 %2%3").arg(entry.RadioGroup).arg(entry.Caption, entry.Checked ? "*" : ""));
    return items;
  }

  TFilterGraph graph;
  FakeSources sources;
  FakeHistory listHistory;
  FakeRandom random;
  FakeMessages listMessages;
  FileTypes types;
  QuietHistory history;
  RecordingTrackEnd trackEnd;
  PlayList list{sources, player, listHistory, random, listMessages};
  Player player{graph, list, types, history, trackEnd};
  ActionCatalogue catalogue;
  QStringList shown;
  StreamActions streams{catalogue, player, graph, [this](const Message& message) { shown << message.Status; }};
};

class ScriptedStreams : public ::testing::Test {
 protected:
  ScriptedStreams() {
    // The film has two audio and two text streams with Japanese first and enabled in each kind;
    // the single file has one unlabelled stream of each kind; the silent file has none.
    FakeMedia film{60 * kSecond, 0.04, QSize(320, 240)};
    film.streams = {{StreamKind::Audio, "jpn", {}, true},
                    {StreamKind::Audio, "eng", "Director & Cast", false},
                    {StreamKind::Text, "jpn", {}, true},
                    {StreamKind::Text, "eng", {}, false}};
    backend.AddMedia(filmFile, film);
    FakeMedia single{60 * kSecond, 0.04, QSize(320, 240)};
    single.streams = {{StreamKind::Audio, {}, {}, true}, {StreamKind::Text, {}, {}, true}};
    backend.AddMedia(singleFile, single);
    backend.AddMedia(silentFile, {60 * kSecond, 0.04, QSize(320, 240)});
  }
  // Indices into the backend's stream list; for the film, 0 and 1 are audio and 2 and 3 are text.
  QList<int> EnabledStreams() {
    QList<int> enabled;
    const QList<MediaStream> streams = backend.Streams();
    for (int i = 0; i < streams.size(); ++i)
      if (streams[i].Enabled) enabled << i;
    return enabled;
  }

  TempFolder folder;
  QString filmFile = folder.Write("film.mkv", "x");
  QString singleFile = folder.Write("single.mkv", "x");
  QString silentFile = folder.Write("silent.mkv", "x");
  FakeBackend backend;
  StreamStack stack{backend};
};

TEST_F(ScriptedStreams, TheMenuListsEachGroupAsRadioItemsAndChoosingOneAnnouncesIt) {
  // Before anything is open, both stream actions are disabled and the menu is empty.
  EXPECT_FALSE(stack.Enabled("StreamChangeAction"));
  EXPECT_FALSE(stack.Enabled("StreamMenuAction"));
  EXPECT_TRUE(stack.MenuItems().isEmpty());
  stack.Open(filmFile);
  EXPECT_TRUE(stack.Enabled("StreamChangeAction"));
  EXPECT_TRUE(stack.Enabled("StreamMenuAction"));
  EXPECT_EQ(stack.MenuItems(), (QStringList{"-", "1 Japanese*", "1 English (Director && Cast)", "-", "2 Japanese*",
                                            "2 English"}));

  std::vector<MenuEntry> entries = stack.streams.Entries();
  // Entry 5 is the English subtitle item; choosing it enables stream 3 and leaves the Japanese
  // audio, stream 0, on.
  entries[5].Choose();
  EXPECT_EQ(EnabledStreams(), (QList<int>{0, 3}));
  EXPECT_EQ(stack.shown, QStringList{"言語: English"});

  // A track that fails to open has no streams.
  stack.list.AddTracks({folder.File("gone.mkv")});
  stack.list.PlayTrack(1);
  EXPECT_FALSE(stack.Enabled("StreamChangeAction"));
  EXPECT_FALSE(stack.Enabled("StreamMenuAction"));
  EXPECT_TRUE(stack.MenuItems().isEmpty());
}

TEST_F(ScriptedStreams, TheLanguageSwitchTakesTheSubtitlesAlongWithTheAudio) {
  stack.Open(filmFile);
  // Each switch moves audio and subtitles to the next language together, from 0 and 2 to 1 and 3
  // and then back, and each adds exactly one message.
  EXPECT_TRUE(stack.catalogue.Execute(u"StreamChangeAction"));
  EXPECT_EQ(EnabledStreams(), (QList<int>{1, 3}));
  EXPECT_EQ(stack.shown, QStringList{"言語: English (Director & Cast)"});
  EXPECT_TRUE(stack.catalogue.Execute(u"StreamChangeAction"));
  EXPECT_EQ(EnabledStreams(), (QList<int>{0, 2}));
  EXPECT_EQ(stack.shown.size(), 2);
  EXPECT_EQ(stack.shown.last(), QStringLiteral("言語: Japanese"));
}

// With everything on, the switch turns everything off; the graph cannot
// silence its only audio stream, so the subtitles go off and the next
// switch brings them back.
TEST_F(ScriptedStreams, WithEveryStreamOnTheSwitchTurnsTheSubtitlesOff) {
  stack.Open(singleFile);
  backend.ClearCalls();
  EXPECT_TRUE(stack.catalogue.Execute(u"StreamChangeAction"));
  // Both streams are sent disable calls, yet stream 0 stays enabled afterwards, and this step
  // shows no message.
  EXPECT_EQ(backend.Calls(), (QStringList{"EnableStream 0 0", "EnableStream 1 0"}));
  EXPECT_EQ(EnabledStreams(), QList<int>{0});
  EXPECT_TRUE(stack.shown.isEmpty());
  EXPECT_TRUE(stack.catalogue.Execute(u"StreamChangeAction"));
  EXPECT_EQ(EnabledStreams(), (QList<int>{0, 1}));
  EXPECT_EQ(stack.shown, QStringList{"言語: 字幕 1"});
}

TEST_F(ScriptedStreams, WithoutStreamsTheSwitchDoesNothing) {
  stack.Open(silentFile);
  backend.ClearCalls();
  // The switch still returns true but sends no EnableStream call and shows nothing.
  EXPECT_TRUE(stack.catalogue.Execute(u"StreamChangeAction"));
  EXPECT_TRUE(backend.Calls().filter("EnableStream").isEmpty());
  EXPECT_TRUE(stack.shown.isEmpty());
  EXPECT_TRUE(stack.MenuItems().isEmpty());
}

// GStreamer's playbin, read back from its own properties.
constexpr guint kSubtitlesShown = 1u << 2;  // playbin's text flag

class RealStreams : public ::testing::Test {
 protected:
  // The sink factory records the fakeaudiosink it makes so PlaybinValue can climb from it to the
  // playbin. backend_ is built before stack_, which keeps a reference to it, and the declaration
  // order destroys stack_ first.
  RealStreams() {
    GstBackend::Options options;
    options.makeAudioSink = [this] {
      audioSink_ = gst_element_factory_make("fakeaudiosink", nullptr);
      return audioSink_;
    };
    backend_ = std::make_unique<GstBackend>(options);
    stack_ = std::make_unique<StreamStack>(*backend_);
  }
  // A property of the playbin holding the audio output made for the open track.
  guint PlaybinValue(const char* property) {
    // Climbs from the sink to the top-level element, taking a reference to each parent and
    // dropping the previous one, then reads the property as a guint and drops the last reference.
    GstObject* top = GST_OBJECT(gst_object_ref(audioSink_));
    while (GstObject* parent = gst_object_get_parent(top)) {
      gst_object_unref(top);
      top = parent;
    }
    guint value = 0;
    g_object_get(top, property, &value, nullptr);
    gst_object_unref(top);
    return value;
  }

  GstElement* audioSink_ = nullptr;
  std::unique_ptr<GstBackend> backend_;
  std::unique_ptr<StreamStack> stack_;
};

TEST_F(RealStreams, AFileInTwoLanguagesSwitchesAudioAndSubtitlesTogether) {
  stack_->Open(MediaFile(Media::Languages));
  ASSERT_TRUE(audioSink_);
  // Real captions are checked by prefix and by the trailing check mark, because they may carry
  // more than the language name.
  const QStringList items = stack_->MenuItems();
  ASSERT_EQ(items.size(), 6) << items.join(u'|').toStdString();
  EXPECT_EQ(items[0], QStringLiteral("-"));
  EXPECT_TRUE(items[1].startsWith(QStringLiteral("1 Japanese"))) << items[1].toStdString();
  EXPECT_TRUE(items[1].endsWith(u'*'));
  EXPECT_TRUE(items[2].startsWith(QStringLiteral("1 English"))) << items[2].toStdString();
  EXPECT_EQ(items[3], QStringLiteral("-"));
  EXPECT_TRUE(items[4].startsWith(QStringLiteral("2 Japanese"))) << items[4].toStdString();
  EXPECT_TRUE(items[4].endsWith(u'*'));
  EXPECT_TRUE(items[5].startsWith(QStringLiteral("2 English"))) << items[5].toStdString();
  EXPECT_EQ(PlaybinValue("current-audio"), 0u);
  EXPECT_EQ(PlaybinValue("current-text"), 0u);

  // One switch moves both current-audio and current-text to 1 and sets the text flag bit, so the
  // English subtitles are shown.
  EXPECT_TRUE(stack_->catalogue.Execute(u"StreamChangeAction"));
  EXPECT_EQ(PlaybinValue("current-audio"), 1u);
  EXPECT_EQ(PlaybinValue("current-text"), 1u);
  EXPECT_TRUE(PlaybinValue("flags") & kSubtitlesShown);
  ASSERT_EQ(stack_->shown.size(), 1);
  EXPECT_TRUE(stack_->shown[0].startsWith(QStringLiteral("言語: English"))) << stack_->shown[0].toStdString();

  // The next switch brings Japanese back for both; choosing the English
  // subtitles from the menu changes them alone.
  EXPECT_TRUE(stack_->catalogue.Execute(u"StreamChangeAction"));
  EXPECT_EQ(PlaybinValue("current-audio"), 0u);
  EXPECT_EQ(PlaybinValue("current-text"), 0u);
  // Choosing menu entry 5, the English subtitles, moves only current-text, and the track keeps
  // playing.
  stack_->streams.Entries()[5].Choose();
  EXPECT_EQ(PlaybinValue("current-audio"), 0u);
  EXPECT_EQ(PlaybinValue("current-text"), 1u);
  EXPECT_EQ(stack_->player.State(), psPlaying);
}

}  // namespace
}  // namespace lorvo::test
