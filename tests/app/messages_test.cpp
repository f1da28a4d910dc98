/*
 * Tests Messages, which sends text to the status bar panel, the on-screen display and the tray
 * through a fake sink, and asks a fake context for the player state and the display flags. Nothing
 * is shown until messages are turned on; after that, the OSD mode together with the full-display
 * and status-bar flags decides whether the display shows a message. Two timers of 3000 ms each
 * bring the status bar back to the state text and clear the display; calling their slots directly
 * acts out a timeout. The tests also cover tray rows, skip texts, beeps on a failed search and the
 * window title.
 */
#include "app/messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "fake_message_sink.h"

namespace lorvo {
namespace {

using testing::ElementsAre;

// StateText returns "state<n>", so a test can see which state the status bar fell back to; the
// state starts at 6.
class FakeContext : public MessageContext {
 public:
  int PlayerState() const override { return state; }
  QString StateText(int s) const override { return QStringLiteral("state%1").arg(s); }
  bool FullDisplay() const override { return fullDisplay; }
  bool StatusBarVisible() const override { return statusBarVisible; }

  int state = 6;
  bool fullDisplay = false;
  bool statusBarVisible = true;
};

class MessagesTest : public testing::Test {
 protected:
  MessagesTest() { messages_.SetMessagesOn(true); }

  test::FakeMessageSink sink_;
  FakeContext context_;
  // Declared after the sink and the context, which it takes by reference, so both exist before it
  // is built; the constructor turns messages on.
  Messages messages_{sink_, context_};
};

TEST_F(MessagesTest, NothingIsShownBeforeMessagesAreOn) {
  messages_.SetMessagesOn(false);
  messages_.SetOsdMode(1);
  messages_.ShowMessage(QStringLiteral("a"));
  messages_.Show(RateMessage(2));
  messages_.ShowStateMessage(6);
  EXPECT_TRUE(sink_.panelCalls.isEmpty());
  EXPECT_TRUE(sink_.osdCalls.isEmpty());
  EXPECT_TRUE(sink_.tray.isEmpty());
  EXPECT_FALSE(messages_.StatusBarTimer().isActive());
  EXPECT_FALSE(messages_.OsdTimer().isActive());
}

TEST_F(MessagesTest, OsdModeDecidesWhetherTheDisplayShowsTheMessage) {
  struct Case {
    uint8_t mode;
    bool fullDisplay;
    bool statusBarVisible;
    bool shown;
  } const cases[] = {
      {0, true, false, false}, {1, false, true, true}, {2, false, true, false},
      {2, false, false, true}, {2, true, true, true},  {3, true, false, false},
  };
  for (const Case& c : cases) {
    test::FakeMessageSink sink;
    Messages messages(sink, context_);
    messages.SetMessagesOn(true);
    messages.SetOsdMode(c.mode);
    context_.fullDisplay = c.fullDisplay;
    context_.statusBarVisible = c.statusBarVisible;
    messages.ShowMessage(QStringLiteral("音量: 70%"));
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " full " << c.fullDisplay << " bar "
                                    << c.statusBarVisible);
    EXPECT_EQ(sink.panels[0], QStringLiteral("音量: 70%"));  // the status bar always
    EXPECT_EQ(sink.osd, c.shown ? QStringLiteral("音量: 70%") : QString());
    EXPECT_EQ(messages.OsdTimer().isActive(), c.shown);
  }
}

TEST_F(MessagesTest, AMessageTimesOutBackToThePlayerState) {
  messages_.SetOsdMode(1);
  messages_.ShowMessage(QStringLiteral("a"));
  EXPECT_EQ(messages_.StatusBarTimer().interval(), 3000);
  EXPECT_EQ(messages_.OsdTimer().interval(), 3000);
  // The state changes before the timeouts, so the status bar shows the state at the moment of the
  // timeout, "state5".
  context_.state = 5;
  messages_.StatusBarTimerTimer();
  messages_.OsdTimerTimer();
  EXPECT_EQ(sink_.panels[0], QStringLiteral("state5"));
  EXPECT_EQ(sink_.osd, QString());
  EXPECT_FALSE(messages_.StatusBarTimer().isActive());
  EXPECT_FALSE(messages_.OsdTimer().isActive());
  // The same text once more shows again.
  messages_.ShowMessage(QStringLiteral("a"));
  // Clearing the display sends an empty text, and showing the same text again is sent again.
  EXPECT_THAT(sink_.osdCalls, ElementsAre("a", "", "a"));
}

TEST_F(MessagesTest, TheTimersRunOnTheEventLoop) {
  // A 20 ms timeout runs out during a 100 ms wait on the event loop, bringing the bar back to
  // "state6".
  messages_.SetStatusText(QStringLiteral("short"), 20);
  EXPECT_EQ(sink_.panels[0], QStringLiteral("short"));
  QTest::qWait(100);
  EXPECT_EQ(sink_.panels[0], QStringLiteral("state6"));
}

TEST_F(MessagesTest, ASecondMessageReplacesTheFirstAndRestartsBothTimers) {
  messages_.SetOsdMode(1);
  messages_.ShowMessage(QStringLiteral("first"));
  QTest::qWait(300);
  messages_.ShowMessage(QStringLiteral("second"));
  EXPECT_EQ(sink_.panels[0], QStringLiteral("second"));
  EXPECT_EQ(sink_.osd, QStringLiteral("second"));
  // Each timer was started again by the second message: more than 2800 of its 3000 ms remain,
  // where the first start would have left under 2700.
  EXPECT_GT(messages_.StatusBarTimer().remainingTime(), 2800);
  EXPECT_GT(messages_.OsdTimer().remainingTime(), 2800);
}

TEST_F(MessagesTest, StateMessagesStayInTheStatusBar) {
  messages_.SetOsdMode(1);
  messages_.ShowMessage(QStringLiteral("a"));
  // A state message keeps the status bar by stopping its timer, while the display still times out.
  messages_.ShowStateMessage(3);
  EXPECT_EQ(sink_.panels[0], QStringLiteral("state3"));
  EXPECT_EQ(sink_.osd, QStringLiteral("state3"));
  EXPECT_FALSE(messages_.StatusBarTimer().isActive());
  EXPECT_TRUE(messages_.OsdTimer().isActive());
}

TEST_F(MessagesTest, HidingTheDisplayWorksWhateverTheModeSaysNow) {
  messages_.SetOsdMode(1);
  messages_.ShowMessage(QStringLiteral("a"));
  messages_.SetOsdMode(0);
  messages_.HideOsd();
  EXPECT_EQ(sink_.osd, QString());
  EXPECT_FALSE(messages_.OsdTimer().isActive());
  messages_.HideOsd();  // already hidden: nothing more is sent
  // The two calls are "a" and the empty text of the first hide.
  EXPECT_EQ(sink_.osdCalls.size(), 2);
}

TEST_F(MessagesTest, RowsTellTheTrayOnlyWhenTheyAreMarkedForIt) {
  // Rate and skip rows reach the tray as "title|text"; the full-screen toggle does not.
  messages_.Show(RateMessage(1.5));
  messages_.Show(ToggleMessage(Toggle::FullScreen, true));
  messages_.Show(SkipTimeMessage(5000, 65000));
  EXPECT_THAT(sink_.tray, ElementsAre("速度|再生速度: 1.5倍速", "スキップ|再生位置: 01:05"));
}

TEST_F(MessagesTest, SkipsShowDifferentTextsInTheBarAndOverTheVideo) {
  messages_.SetOsdMode(1);
  // A skip of -5000 ms shows "-5" seconds, and the position 65000 ms shows as 01:05 on the display
  // only.
  messages_.Show(SkipTimeMessage(-5000, 65000));
  EXPECT_EQ(sink_.panels[0], QStringLiteral("スキップ: -5秒"));
  EXPECT_EQ(sink_.osd, QStringLiteral("-5秒スキップ: 01:05"));
}

TEST_F(MessagesTest, ANotFoundSearchBeepsAndAnEmptyRowShowsNothing) {
  // A search that found nothing, index -1, beeps once; an empty language row sends nothing to the
  // panel.
  messages_.Show(SearchNextMessage(0, -1));
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(sink_.panels[0], QStringLiteral("検索: 見つかりません"));
  sink_.panelCalls.clear();
  messages_.Show(LanguageMessage(QString()));
  EXPECT_TRUE(sink_.panelCalls.isEmpty());
}

TEST_F(MessagesTest, TheWindowTitleEndsWithTheProgramsName) {
  messages_.SetWindowTitle(QStringLiteral("video.webm"));
  EXPECT_EQ(sink_.title, QStringLiteral("video.webm - Lorvo Player"));
  // An empty title leaves the program's name alone, with no separator.
  messages_.SetWindowTitle(QString());
  EXPECT_EQ(sink_.title, QStringLiteral("Lorvo Player"));
}

}  // namespace
}  // namespace lorvo
