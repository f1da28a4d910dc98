#include "app/command_line_switches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>

#include "app/catalogue_switch_actions.h"
#include "app/command_line_processor.h"
#include "input/action_catalogue.h"
#include "support/temp_folder.h"
#include "app/track_texts.h"

namespace lorvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Everything the command line caused, in the order it happened.
using Log = QStringList;

using test::Texts;

class FakeTarget : public CommandTarget {
 public:
  FakeTarget(Log& log, const uint8_t& resumeMode) : log_(log), resumeMode_(resumeMode) {}
  int TrackCount() const override { return 0; }
  int AddTracks(const QList<TFileInfo>& tracks) override {
    log_ << "add:" + Texts(tracks);
    return 0;
  }
  bool PlayTrack(int index) override { return true; }
  bool OpenTrack(const TFileInfo& track) override {
    if (throwOnOpen) throw std::runtime_error("open failed");
    // The resume setting as the play list reads it while opening.
    log_ << QStringLiteral("open:%1 resume=%2").arg(EncodeTrack(track)).arg(resumeMode_);
    return true;
  }
  void OpenListAndPlay(const QList<TFileInfo>& tracks) override { log_ << "list:" + Texts(tracks); }
  void SelectTracks(int, int) override {}
  bool throwOnOpen = false;

 private:
  Log& log_;
  const uint8_t& resumeMode_;
};

class FakePlayer : public SwitchPlayer {
 public:
  explicit FakePlayer(Log& log) : log_(log) {}
  void SetSelection(int32_t start, int32_t end) override { log_ << QStringLiteral("sel:%1-%2").arg(start).arg(end); }
  void SetSelStart(int32_t ms) override { log_ << QStringLiteral("selstart:%1").arg(ms); }
  void SetSelEnd(int32_t ms) override { log_ << QStringLiteral("selend:%1").arg(ms); }
  void SeekTo(int32_t ms) override { log_ << QStringLiteral("seek:%1").arg(ms); }

 private:
  Log& log_;
};

class FakeRegistration : public ShellRegistration {
 public:
  explicit FakeRegistration(Log& log) : log_(log) {}
  void SetOpenVerb(bool on) override { log_ << QStringLiteral("open-verb:%1").arg(on); }
  void SetAddVerb(bool on) override { log_ << QStringLiteral("add-verb:%1").arg(on); }
  void SetRegistrations(const QStringList& extensions) override { log_ << "types:" + extensions.join('|'); }

 private:
  Log& log_;
};

// The real processor and the real action catalogue; every action logs its name.
class CommandLineSwitchesTest : public ::testing::Test {
 protected:
  CommandLineSwitchesTest() {
    for (int i = 0; i < catalogue.Count(); ++i)
      catalogue.SetHandler(QLatin1String(catalogue.Info(i).Name),
                           [this](QAction* sender) { log << "run:" + sender->objectName(); });
    catalogue.SetGateOpen(true);
  }

  // "@" in a token or an expected entry stands for the base folder.
  Log Run(const QStringList& tokens, bool handOff = false) {
    log.clear();
    QStringList resolved;
    for (const QString& t : tokens) resolved << QString(t).replace('@', base);
    processor.ProcessCommandLine(resolved, handOff, base);
    return log;
  }
  QStringList Expand(const QStringList& entries) const {
    QStringList out;
    for (const QString& e : entries) out << QString(e).replace('@', base);
    return out;
  }

  test::TempFolder tmp;
  QString base = tmp.Path();
  Log log;
  uint8_t resumeMode = 2;
  ActionCatalogue catalogue;
  CatalogueSwitchActions actions{catalogue};
  FakeTarget target{log, resumeMode};
  FakePlayer player{log};
  FakeRegistration registration{log};
  CommandLineSwitches switches{actions, player, registration, resumeMode};
  CommandLineProcessor processor{target, switches, resumeMode, [] { return true; }};
};

TEST_F(CommandLineSwitchesTest, CommandLines) {
  tmp.Write(QStringLiteral("movie.mp4"), "x");
  struct Case {
    QStringList tokens;
    QStringList expected;
  };
  const Case cases[] = {
      // A start position opens without resuming, then plays and seeks.
      {{"/Play", "5000", "a.mp4"}, {"open:@a.mp4 resume=0", "run:PlayAction", "seek:5000"}},
      {{"/Play", "0", "a.mp4"}, {"open:@a.mp4 resume=2", "run:PlayAction"}},
      {{"/pause", "-20", "a.mp4"}, {"open:@a.mp4 resume=2", "run:PauseAction"}},
      {{"a.mp4", "/Play"}, {"open:@a.mp4 resume=2", "run:PlayAction"}},
      // Without a number the action still runs and the next token is a track.
      {{"/Play", "abc"}, {"open:@abc resume=2", "run:PlayAction"}},
      {{"/Pause", "2147483648"}, {"open:@2147483648 resume=2", "run:PauseAction"}},
      // The last position given wins; "/Play 0" withdraws an earlier one.
      {{"/Pause", "3000", "a.mp4", "/Seek", "1000"}, {"open:@a.mp4 resume=0", "run:PauseAction", "seek:1000"}},
      {{"/Seek", "1000", "/Play", "0"}, {"run:PlayAction"}},
      {{"/Seek", "0"}, {"seek:0"}},
      {{"/seek", "+1500"}, {"seek:1500"}},
      {{"/Seek", "-5"}, {}},
      // -1 is no number: it names no action and becomes a track.
      {{"/Seek", "-1"}, {"open:@-1 resume=2"}},
      {{"/Seek", "0x10"}, {"open:@0x10 resume=2"}},
      {{"/SelStart", "1000"}, {"selstart:1000"}},
      {{"/SelEnd", "5000"}, {"selend:5000"}},
      {{"/SelEnd", "0"}, {}},
      {{"/SelEnd", "5000", "/SelStart", "0"}, {"sel:0-5000"}},
      {{"/SelStart", "x"}, {"open:@x resume=2"}},
      // Deferred work: the tracks, then the actions in order, the selection, the seek.
      {{"/Seek", "2000", "/SelStart", "1000", "/NextAction", "/stop", "a.mp4", "b.mp4"},
       {"list:@a.mp4|@b.mp4", "run:NextAction", "run:StopAction", "selstart:1000", "seek:2000"}},
      // Action names ignore case and gain "Action" unless they hold it.
      {{"/fullscreen"}, {"run:FullScreenAction"}},
      {{"/FULLSCREENACTION"}, {"run:FullScreenAction"}},
      {{"/NoSuchThing", "/Action", "/FullScreenActionX"}, {}},
      // A track option before any track names no action.
      {{"/p", "90000", "a.mp4"}, {"list:@90000|@a.mp4"}},
      // Registration happens at once, before the tracks of the line.
      {{"a.mp4", "/Reg", "Clear"}, {"open-verb:1", "add-verb:0", "types:", "open:@a.mp4 resume=2"}},
      {{"/Reg", "OpenMenu", "/reg", "noaddmenu", "/Reg", "avi,mp3,,wav"},
       {"open-verb:1", "add-verb:0", "types:avi|mp3|wav"}},
      {{"/Reg", "NoOpenMenu", "/Reg", "AddMenu"}, {"open-verb:0", "add-verb:1"}},
      {{"/Reg"}, {}},
      {{"/Reg", "/FullScreen"}, {"types:/FullScreen"}},
      // A file name after "/Reg" is an extension list, never opened.
      {{"/Reg", "@movie.mp4"}, {"types:@movie.mp4"}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Run(c.tokens), ElementsAreArray(Expand(c.expected))) << c.tokens.join(' ').toStdString();
    EXPECT_EQ(resumeMode, 2) << c.tokens.join(' ').toStdString();
  }
}

TEST_F(CommandLineSwitchesTest, SwitchNumbers) {
  struct Case {
    const char* text;
    std::optional<int32_t> number;
  };
  const Case cases[] = {
      {"5000", 5000}, {"0", 0}, {"007", 7}, {"-2", -2}, {"+7", 7}, {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"-1", std::nullopt}, {"-01", std::nullopt}, {"", std::nullopt},
      {"-", std::nullopt}, {"+", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"0x10", std::nullopt},
      {"1e3", std::nullopt}, {"1.5", std::nullopt}, {"1,000", std::nullopt}, {"2147483648", std::nullopt},
      {"--5", std::nullopt}, {"\xef\xbc\x95", std::nullopt} /* full-width 5 */,
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandLineSwitches::SwitchNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST_F(CommandLineSwitchesTest, NothingCarriesOverToTheNextCall) {
  Run({"/Seek", "1000", "/SelStart", "500", "/FullScreen"});
  EXPECT_THAT(Run({"a.mp4"}), ElementsAre("open:" + base + "a.mp4 resume=2"));

  // A call whose track fails to open never reaches its deferred work; the
  // next call must not do it instead.
  target.throwOnOpen = true;
  EXPECT_THROW(Run({"/Play", "4000", "/SelEnd", "9000", "a.mp4"}), std::runtime_error);
  EXPECT_EQ(resumeMode, 2);
  target.throwOnOpen = false;
  EXPECT_THAT(Run({"a.mp4"}), ElementsAre("open:" + base + "a.mp4 resume=2"));
}

TEST_F(CommandLineSwitchesTest, ClosedGateRunsNoActionsButRegisters) {
  // A registration-only run never opens the gate.
  catalogue.SetGateOpen(false);
  EXPECT_THAT(Run({"/Reg", "avi", "/FullScreen", "/Play", "1000"}), ElementsAre("types:avi", "seek:1000"));
}

TEST_F(CommandLineSwitchesTest, TogglesSwitchOnAtStartAndInvertWhenHandedOver) {
  bool fullScreen = true;
  catalogue.SetHandler("FullScreenAction",
                       [&](QAction* sender) { fullScreen = catalogue.ToggleState(sender, fullScreen); });
  Run({"/FullScreen"});
  EXPECT_TRUE(fullScreen);  // the first paint: switched on, already on
  catalogue.SetInteractive(true);
  Run({"/FullScreen"}, /*handOff=*/true);
  EXPECT_FALSE(fullScreen);
  Run({"/fullscreenaction"}, true);
  EXPECT_TRUE(fullScreen);
}

TEST_F(CommandLineSwitchesTest, AnActionRunningAnotherCommandLineKeepsThisOnesWork) {
  catalogue.SetHandler("OpenFileAction", [&](QAction*) {
    log << "run:OpenFileAction";
    processor.ProcessCommandLine({"/Seek", "7000", "/StopAction"}, false, base);
  });
  Run({"/OpenFile", "/Next", "/SelEnd", "3000", "/Seek", "1000"});
  EXPECT_THAT(log, ElementsAre("run:OpenFileAction", "run:StopAction", "seek:7000", "run:NextAction", "selend:3000",
                               "seek:1000"));
}

}  // namespace
}  // namespace lorvo
