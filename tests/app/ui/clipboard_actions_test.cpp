// The open track's position on the clipboard, as a track text.
#include "app/ui/clipboard_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "core/message_table.h"
#include "playback/skips_fixture.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

class ClipboardActionsTest : public test::SkipsFixture {
 protected:
  QStringList shown;
  ClipboardActions clipboard{catalogue, player, [this](const Message& m) { shown << m.Status; }, nullptr};
};

TEST_F(ClipboardActionsTest, ThePositionGoesOnTheClipboardAsATrackText) {
  EXPECT_FALSE(Action("ClipPositionAction")->isEnabled());  // nothing open
  Open(video);
  PausedAt(3000);
  ASSERT_TRUE(Run("ClipPositionAction"));
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_EQ(text, player.PositionText());
  const TFileInfo track = DecodeTrack(text);
  EXPECT_EQ(track.FileName, video);
  EXPECT_EQ(track.Position, 3000);
  EXPECT_EQ(shown, QStringList{QStringLiteral("コピーしました")});
}

}  // namespace
}  // namespace lorvo
