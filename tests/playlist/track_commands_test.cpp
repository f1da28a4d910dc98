/*
 * Runs TrackCommands against the play list fixture, with the fixture's folder as the base for
 * relative names. The tests cover opening and adding typed addresses with options, one name
 * against several, the selection of added entries, and adding the player's position only once
 * media is loaded.
 */
#include "playlist/track_commands.h"

#include "play_list_fixture.h"
#include "playlist/track_text.h"

namespace lorvo::test {
namespace {

using Strings = QStringList;

class TrackCommandsTest : public PlayListTest {
 protected:
  // Built over the fixture's list and player, with the folder path used to resolve names that are
  // not absolute.
  TrackCommands commands{list, player, folder.Path()};
};

TEST_F(TrackCommandsTest, TypedNamesResolveAgainstTheProgramFolder) {
  EXPECT_TRUE(commands.OpenAddress("sub/e.avi"));
  EXPECT_EQ(list.PlayFileName(), F("sub/e.avi"));

  // Returns the new entry's index, 1. The options are decoded from the stored text: the list name
  // becomes the fixture's list file and the position becomes 5. The selection records the range
  // 1-1.
  EXPECT_EQ(commands.AddAddress("x.avi /l list.m3u /p 5"), 1);
  const TFileInfo added = DecodeTrack(list.TrackText(1));
  EXPECT_EQ(added.FileName, F("x.avi"));
  EXPECT_EQ(added.ListName, playListFile);
  EXPECT_EQ(added.Position, 5);
  EXPECT_EQ(selections, Strings({"1-1"}));

  // An address is stored exactly as typed, space included, and not resolved against the folder.
  EXPECT_EQ(commands.AddAddress("http://host/a b.mp3"), 2);
  EXPECT_EQ(list.TrackText(2), "http://host/a b.mp3");
}

// One name gives a list of a.avi and b.avi. Two names replace the list with just those two and
// play the first.
TEST_F(TrackCommandsTest, OneNameOpensAsAnItemSeveralAsAList) {
  EXPECT_TRUE(commands.OpenNames({F("b.avi")}));
  EXPECT_EQ(Texts(), Strings({"a.avi", "b.avi"}));
  EXPECT_TRUE(commands.OpenNames({F("c.mp3"), F("sub/e.avi")}));
  EXPECT_EQ(Texts(), Strings({"c.mp3", "sub/e.avi"}));
  EXPECT_EQ(list.PlayText(), F("c.mp3"));
}

TEST_F(TrackCommandsTest, AddedEntriesAreSelected) {
  Fill({"A"});
  EXPECT_EQ(commands.AddNames({folder.Path()}), 1);
  EXPECT_EQ(selections, Strings({"1-3"}));
  // A missing list file returns -1 and adds no new selection.
  EXPECT_EQ(commands.AddNames({F("missing.m3u")}), -1);
  EXPECT_EQ(selections.size(), 1);
}

// Until the player reports loaded media, nothing is added. After that, the position text becomes
// entry 0 and is selected as 0-0.
TEST_F(TrackCommandsTest, AddPositionNeedsLoadedMedia) {
  player.positionText = F("a.avi") + " /p 5000";
  EXPECT_EQ(commands.AddPosition(), -1);
  EXPECT_EQ(list.TrackCount(), 0);
  player.loaded = true;
  EXPECT_EQ(commands.AddPosition(), 0);
  EXPECT_EQ(Texts(), Strings({"a.avi /p 5000"}));
  EXPECT_EQ(selections, Strings({"0-0"}));
}

}  // namespace
}  // namespace lorvo::test
