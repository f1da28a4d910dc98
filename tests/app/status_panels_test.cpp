/*
 * StatusPanels formats the playing position, the track index and the caption into panels 1, 2 and
 * 3 of a message sink. It remembers each text so only changes are sent, and PositionText returns
 * the last position text.
 */
#include "app/status_panels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_message_sink.h"

namespace lorvo {
namespace {

using testing::ElementsAre;

TEST(StatusPanelsTest, PanelsShowPositionIndexAndCaption) {
  test::FakeMessageSink sink;
  StatusPanels panels(sink);
  panels.ShowPosition(65000, 3723000);
  panels.ShowIndex(0, 12);
  panels.ShowCaption(QStringLiteral("曲名"));
  // Times are in milliseconds: 65000 shows as 01:05 and 3723000 as 1:02:03, with hours only when
  // there are any; the zero-based index 0 shows as 1.
  EXPECT_EQ(sink.panels[1], QStringLiteral("01:05/1:02:03"));
  EXPECT_EQ(sink.panels[2], QStringLiteral("1/12"));
  EXPECT_EQ(sink.panels[3], QStringLiteral("曲名"));
  EXPECT_EQ(panels.PositionText(), QStringLiteral("01:05/1:02:03"));

  panels.ShowPosition(0, 0);
  panels.ShowIndex(-1, 0);
  // Index -1 shows as 0 of 0.
  EXPECT_EQ(sink.panels[1], QStringLiteral("00:00/00:00"));
  EXPECT_EQ(sink.panels[2], QStringLiteral("0/0"));
}

TEST(StatusPanelsTest, OnlyChangedTextsAreSent) {
  test::FakeMessageSink sink;
  StatusPanels panels(sink);
  panels.ShowCaption(QString());  // the first text is sent even when empty
  for (int i = 0; i < 5; ++i) panels.ShowPosition(1000 + i * 100, 5000);  // ten updates a second
  panels.ShowPosition(2000, 5000);
  // Calls are recorded as panel:text; the five updates from 1000 to 1400 ms all read 00:01, so
  // only the first one is sent.
  EXPECT_THAT(sink.panelCalls, ElementsAre("3:", "1:00:01/00:05", "1:00:02/00:05"));
}

}  // namespace
}  // namespace lorvo
