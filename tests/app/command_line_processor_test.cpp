/*
 * Tests how CommandLineProcessor sorts tokens into tracks, track options and further switches, and
 * what it then asks of the play list. FakeTarget logs each call and counts the tracks added so
 * far. FakeSwitches records the switches it is handed. The fixture's foreground callback logs
 * "front", so its order against the open shows. Relative names come back prefixed with the base
 * folder passed to ProcessCommandLine.
 */
#include "app/command_line_processor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "playlist/shortcut_resolver.h"
#include "support/temp_folder.h"
#include "app/track_texts.h"

namespace lorvo {
namespace {

using ::testing::ElementsAre;

using test::Texts;

// Records what the command line asked of the play list.
class FakeTarget : public CommandTarget {
 public:
  int TrackCount() const override { return count; }
  // Returns the index of the first new track, or -1 when none is added. Count keeps growing, so a
  // later add starts after the earlier tracks.
  int AddTracks(const QList<TFileInfo>& tracks) override {
    calls << "add:" + Texts(tracks);
    const int first = count;
    count += static_cast<int>(tracks.size());
    return tracks.isEmpty() ? -1 : first;
  }
  bool PlayTrack(int index) override {
    calls << QStringLiteral("play:%1").arg(index);
    return true;
  }
  bool OpenTrack(const TFileInfo& track) override {
    if (throwOnOpen) throw std::runtime_error("open failed");
    calls << "open:" + EncodeTrack(track);
    return true;
  }
  void OpenListAndPlay(const QList<TFileInfo>& tracks) override { calls << "list:" + Texts(tracks); }
  void SelectTracks(int first, int last) override { calls << QStringLiteral("select:%1-%2").arg(first).arg(last); }

  int count = 0;
  bool throwOnOpen = false;
  QStringList calls;
};

class FakeSwitches : public FurtherSwitches {
 public:
  // Returning consumeNext tells the processor whether this switch takes the following token as its
  // value.
  bool Take(const QString& token, const QString& next) override {
    taken << token;
    return consumeNext;
  }
  void Finish() override { ++finished; }
  bool consumeNext = false;
  QStringList taken;
  int finished = 0;
};

class CommandLineProcessorTest : public ::testing::Test {
 protected:
  CommandLineResult Run(const QStringList& tokens, bool front = false) {
    return processor.ProcessCommandLine(tokens, front, base);
  }
  test::TempFolder tmp;
  QString base = tmp.Path();
  FakeTarget target;
  FakeSwitches switches;
  // The processor holds the resume setting by reference. The failure test can therefore see it
  // changed and put back.
  uint8_t resumeMode = 2;
  int foregrounds = 0;
  CommandLineProcessor processor{target, switches, resumeMode, [this] {
                                   ++foregrounds;
                                   target.calls << "front";
                                   return true;
                                 }};
};

TEST_F(CommandLineProcessorTest, OptionsAfterTheFirstTrackBelongToIt) {
  // Options after the first track join that track's text: "a.mp4 /p 90000".
  Run({"a.mp4", "/p", "90000"});
  EXPECT_THAT(target.calls, ElementsAre("open:" + base + "a.mp4 /p 90000"));

  target.calls.clear();
  Run({"a.mp4", "b.mp4", "/n", "My Title"});
  // With several tracks the list is joined by "|". The title is quoted because it holds a space,
  // and the option stays with the first track.
  EXPECT_THAT(target.calls, ElementsAre("list:" + base + "a.mp4 /n \"My Title\"|" + base + "b.mp4"));
}

TEST_F(CommandLineProcessorTest, AnOptionWithoutAValueAtTheEndIsIgnored) {
  struct Case {
    QStringList tokens;
    QString opened;
  };
  const Case cases[] = {
      {{"a.mp4", "/c"}, "a.mp4"},  // the play state stays 6, not 0
      {{"a.mp4", "/p", "5000", "/c"}, "a.mp4 /p 5000"},
      {{"a.mp4", "/n"}, "a.mp4"},
      {{"a.mp4", "/c", "4"}, "a.mp4 /c 4"},
  };
  for (const Case& c : cases) {
    target.calls.clear();
    Run(c.tokens);
    EXPECT_THAT(target.calls, ElementsAre("open:" + base + c.opened)) << c.tokens.join(' ').toStdString();
  }
}

TEST_F(CommandLineProcessorTest, OptionBeforeAnyTrackIsAFurtherSwitch) {
  Run({"/p", "90000", "a.mp4"});
  EXPECT_THAT(switches.taken, ElementsAre("/p"));
  // "/p" comes before any track, so it goes to the further switches. Take returns false, so
  // "90000" is read as a track.
  EXPECT_THAT(target.calls, ElementsAre("list:" + base + "90000|" + base + "a.mp4"));
  EXPECT_EQ(switches.finished, 1);

  switches.consumeNext = true;
  target.calls.clear();
  Run({"/Seek", "1000", "a.mp4"});
  // Here Take consumes "1000", so only a.mp4 remains, and a single track is opened rather than a
  // list.
  EXPECT_THAT(target.calls, ElementsAre("open:" + base + "a.mp4"));
}

TEST_F(CommandLineProcessorTest, AddPlaysOnlyIntoAnEmptyList) {
  Run({"/Add", "a.mp4", "b.mp4"});
  // The list was empty, so the first new track, index 0, plays and both new tracks are selected.
  EXPECT_THAT(target.calls, ElementsAre("add:" + base + "a.mp4|" + base + "b.mp4", "play:0", "select:0-1"));

  target.calls.clear();
  Run({"c.mp4", "/add"}, /*front=*/true);
  // Two tracks are already in the list, so c.mp4 lands at index 2. It is selected but not played.
  EXPECT_THAT(target.calls, ElementsAre("add:" + base + "c.mp4", "select:2-2"));
  EXPECT_EQ(foregrounds, 0);  // adding never brings the window forward
}

TEST_F(CommandLineProcessorTest, ForegroundOnlyWhenReplacingAndAsked) {
  Run({"a.mp4"}, true);
  EXPECT_THAT(target.calls, ElementsAre("front", "open:" + base + "a.mp4"));
  target.calls.clear();
  Run({"a.mp4"}, false);
  EXPECT_THAT(target.calls, ElementsAre("open:" + base + "a.mp4"));
  target.calls.clear();
  Run({"", "/New"}, true);  // no tracks: nothing opens, nothing comes forward
  EXPECT_TRUE(target.calls.isEmpty());
}

TEST_F(CommandLineProcessorTest, NewAndResumeModeRestoredOnFailure) {
  // "/new" in lower case still counts, so switch names ignore letter case.
  EXPECT_TRUE(Run({"/new"}).NewGiven);
  EXPECT_FALSE(Run({"a.mp4"}).NewGiven);
  target.throwOnOpen = true;
  resumeMode = 3;
  struct ChangingSwitches : FurtherSwitches {
    uint8_t* mode;
    bool Take(const QString&, const QString&) override {
      *mode = 0;
      return false;
    }
    void Finish() override {}
  } changing;
  changing.mode = &resumeMode;
  // This switches object zeroes the resume setting when it takes "/Play". The open then throws,
  // and the setting must come back as 3. No foreground callback is needed because front is false.
  CommandLineProcessor p(target, changing, resumeMode, nullptr);
  EXPECT_THROW(p.ProcessCommandLine({"/Play", "a.mp4"}, false, base), std::runtime_error);
  EXPECT_EQ(resumeMode, 3);
}

TEST_F(CommandLineProcessorTest, FirstTrackCarryingOptionsKeepsThem) {
  // A shortcut with arguments yields a track text that already has options.
  Run({"\"a b.mp4\" /s 1000 /e 5000", "/p", "60000"});
  // Options given on the command line come before those already in the track text. The path is
  // quoted because it holds a space.
  EXPECT_THAT(target.calls, ElementsAre("open:\"" + base + "a b.mp4\" /p 60000 /s 1000 /e 5000"));
}

TEST_F(CommandLineProcessorTest, SwitchOrPath) {
  tmp.Write(QStringLiteral("Movie.MP4"), "x");
  struct Case {
    QString token;
    bool isSwitch;
  };
  const Case cases[] = {
      {"/Play", true}, {"/Add", true}, {"/p", true}, {"/home/user/a.mp4", false}, {"/tmp", false},
      {"/nonexistent", true}, {"a.mp4", false},
  };
  // "/nonexistent" names nothing and counts as a switch. "/tmp" names an existing folder and
  // counts as a path.
  for (const Case& c : cases) EXPECT_EQ(CommandLineProcessor::IsSwitch(c.token), c.isSwitch) << c.token.toStdString();

  // A name written with another letter case is rescued; the list option is made absolute.
  Run({"movie.mp4", "/l", "lists/x.m3u"});
  // The name written as movie.mp4 is matched to Movie.MP4 on disk. The value of "/l" is prefixed
  // with the base folder.
  EXPECT_THAT(target.calls, ElementsAre("open:" + base + "Movie.MP4 /l " + base + "lists/x.m3u"));
}

TEST_F(CommandLineProcessorTest, InternetShortcutsAndAddresses) {
  tmp.Write(QStringLiteral("clip.url"), "[InternetShortcut]\r\nURL=file:///tmp/a%20b+c.mp4\r\n");
  tmp.Write(QStringLiteral("web.URL"), "[InternetShortcut]\r\nURL=http://example.com/live\r\n");
  tmp.Write(QStringLiteral("bad.url"), "[InternetShortcut]\r\nURL=file:///tmp/100%.mp4\r\n");
  // The extension ".URL" matches regardless of case. "%20" decodes to a space, "+" stays, and
  // "100%" is left as written. The absolute addresses get no base-folder prefix.
  Run({"clip.url", "web.URL", "bad.url", "rtsp://cam/1"});
  EXPECT_THAT(target.calls,
              ElementsAre("list:/tmp/a b+c.mp4|http://example.com/live|/tmp/100%.mp4|rtsp://cam/1"));
  // A "localhost" host is dropped and percent-encoded UTF-8 is decoded. A drive-letter address
  // becomes a path with backslashes.
  EXPECT_EQ(FileAddressToPath(QStringLiteral("file://localhost/srv/%E9%9F%B3.mp3")), QStringLiteral("/srv/音.mp3"));
  EXPECT_EQ(FileAddressToPath(QStringLiteral("file:///C:/Music/a.mp3")), QStringLiteral("C:\\Music\\a.mp3"));
}

}  // namespace
}  // namespace lorvo
