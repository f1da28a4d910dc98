// What the open track puts on the clipboard: its position as a track text,
// its file name and what its tags say.
#include "app/ui/clipboard_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "core/message_table.h"
#include "info/tag_bytes.h"
#include "playback/skips_fixture.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

// Every clipboard action that needs an open track.
constexpr const char* kClipActions[] = {"ClipPositionAction", "ClipTagInfoAction",  "ClipTagTitleAction",
                                        "ClipTagArtistAction", "ClipTagAlbumAction", "ClipOpenFileNameAction"};

class ClipboardActionsTest : public test::SkipsFixture {
 protected:
  // Runs `action` on a clipboard holding a marker; what it holds afterwards.
  QString Copied(const char* action) {
    // The marker shows whether the action wrote anything. The status list is cleared so each call
    // sees only its own messages.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    shown.clear();
    EXPECT_TRUE(Run(action));
    return QGuiApplication::clipboard()->text();
  }

  QStringList shown;
  // The message callback keeps only the status text of each message.
  ClipboardActions clipboard{catalogue, player, list, [this](const Message& m) { shown << m.Status; }, nullptr};
};

TEST_F(ClipboardActionsTest, ThePositionGoesOnTheClipboardAsATrackText) {
  EXPECT_FALSE(Action("ClipPositionAction")->isEnabled());  // nothing open
  Open(video);
  PausedAt(3000);
  // The clipboard text equals the player's position text and decodes back to the open file and the
  // 3000 it was paused at.
  ASSERT_TRUE(Run("ClipPositionAction"));
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_EQ(text, player.PositionText());
  const TFileInfo track = DecodeTrack(text);
  EXPECT_EQ(track.FileName, video);
  EXPECT_EQ(track.Position, 3000);
  EXPECT_EQ(shown, QStringList{QStringLiteral("コピーしました")});
}

TEST_F(ClipboardActionsTest, EnabledWhileATrackIsOpen) {
  for (const char* name : kClipActions) EXPECT_FALSE(Action(name)->isEnabled()) << name;
  Open(song);
  for (const char* name : kClipActions) EXPECT_TRUE(Action(name)->isEnabled()) << name;
}

TEST_F(ClipboardActionsTest, TheTagsOfTheOpenTrack) {
  // Version 2 has no album: the album comes from version 1.
  folder.Write("song.mp3", test::Id3v2(3, {test::TextFrame(3, "TIT2", 1, test::Utf16("夜明け")),
                                           test::TextFrame(3, "TPE1", 0, test::Cp932("テスト")),
                                           test::TextFrame(3, "TRCK", 0, "3/12")}) +
                               QByteArray(300, '\xFF') +
                               test::Id3v1("V1", "V1", "V1 album", "1999", {}, 17));
  Open(song);
  // The info text lists only version 2's fields, with an empty album, while the album action falls
  // back to version 1's album. Track "3/12" is shown as 3.
  const std::pair<const char*, QString> copies[] = {
      {"ClipTagInfoAction",
       "Title: 夜明け\r\nArtist: テスト\r\nAlbum: \r\nTrack: 3\r\nYear: \r\nGenre: \r\nComment: "},
      {"ClipTagTitleAction", "夜明け"},
      {"ClipTagArtistAction", "テスト"},
      {"ClipTagAlbumAction", "V1 album"},
      {"ClipOpenFileNameAction", song},
  };
  for (const auto& [action, text] : copies) {
    EXPECT_EQ(Copied(action), text) << action;
    EXPECT_EQ(shown, QStringList{QStringLiteral("コピーしました")}) << action;
  }
}

TEST_F(ClipboardActionsTest, AnEmptyTextIsNotCopied) {
  Open(video);  // no tags of any kind
  // With no tags, the marker stays on the clipboard and no message is shown.
  for (const char* action : {"ClipTagTitleAction", "ClipTagArtistAction", "ClipTagAlbumAction"}) {
    EXPECT_EQ(Copied(action), "before") << action;
    EXPECT_TRUE(shown.isEmpty()) << action;
  }
}

}  // namespace
}  // namespace lorvo
