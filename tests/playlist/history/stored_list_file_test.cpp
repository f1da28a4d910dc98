// The history, favorites and search history files: names resolved on
// reading, made relative on writing, code page 932 or UTF-8 when needed.
#include "playlist/history/stored_list_file.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/track_text.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

QByteArray Cp932(const char* utf8) { return EncodeCp932(QString::fromUtf8(utf8)).value(); }

QString Track(const QString& file, const QString& list = {}, int32_t position = 0, uint8_t state = 6) {
  TFileInfo info;
  info.FileName = file;
  info.ListName = list;
  info.Position = position;
  info.PlayState = state;
  return EncodeTrack(info);
}

class StoredListFileTest : public ::testing::Test {
 protected:
  QString In(const char* name) const { return folder.File(QString::fromUtf8(name)); }
  test::TempFolder folder;
};

TEST_F(StoredListFileTest, WritesRelativeNamesInCodePage932WithCrLf) {
  struct Case {
    StoredList kind;
    QStringList lines;
    bool relative;
    const char* bytes;  // UTF-8 here; the file holds code page 932
  };
  const QString inner = Track(In("曲/a.mp3"), {}, 0, 5);  // a played text with options
  const Case cases[] = {
      {StoredList::History, {Track(In("曲/a.mp3"), In("曲"), 4000, 5)}, true, "曲/a.mp3 /l 曲 /p 4000 /c 5\r\n"},
      // The played text is made relative as one path: only its leading name changes.
      {StoredList::History, {Track(inner, In("list.m3u"), 1000)}, true, "\"曲/a.mp3 /c 5\" /l list.m3u /p 1000\r\n"},
      {StoredList::Favorites,
       {In("曲/a.mp3"), "-", Track(In("b.avi"), In("x.m3u"), 5)},
       true,
       "曲/a.mp3\r\n-\r\nb.avi /l x.m3u /p 5\r\n"},
      // Addresses, drive names and names elsewhere stay as they are.
      {StoredList::Favorites, {"http://host/a.mp3", "C:\\a.mp3"}, true, "http://host/a.mp3\r\nC:\\a.mp3\r\n"},
      {StoredList::Search, {"曲", "/x"}, true, "曲\r\n/x\r\n"},
      // A favorite named "-" beside the file is no separator.
      {StoredList::Favorites, {In("-"), "-"}, true, "./-\r\n-\r\n"},
  };
  for (const Case& c : cases) {
    const QString path = In("list.his");
    ASSERT_TRUE(StoredListFile::Write(c.kind, path, c.lines, c.relative));
    EXPECT_EQ(folder.Read("list.his"), Cp932(c.bytes)) << c.bytes;
  }
  // Without relative names everything is written as held.
  ASSERT_TRUE(StoredListFile::Write(StoredList::Favorites, In("f.bmk"), {In("a.mp3")}, false));
  EXPECT_EQ(folder.Read("f.bmk"), (In("a.mp3") + "\r\n").toUtf8());
}

TEST_F(StoredListFileTest, RoundTripsEveryList) {
  // A history line holds the played text, which may carry options of its own.
  const QString nested = Track(Track(In("sub/a b.mp3"), In("sub"), 0, 4), In("l.m3u"), 700, 5);
  struct Case {
    StoredList kind;
    QStringList lines;
  };
  // Names beside the file that written relative would read as something else:
  // a drive name, a name too short for options, a separator.
  const QStringList awkward{In("a:b.mp3"), Track(In("1"), {}, 300, 5)};
  const QStringList common =
      QStringList{Track(In("x.mp3"), In("sub"), 1500, 4), Track("http://host/s", {}, 0)} + awkward;
  // Names code page 932 cannot hold turn the whole file into UTF-8.
  const QStringList foreign{Track(In("é/한국.mp3"), In("é"), 2500, 5), In("😀.avi")};
  const Case cases[] = {
      {StoredList::History, common + QStringList{nested, Track(Track(In("1"), {}, 0, 4), {}, 700)}},
      {StoredList::History, foreign},
      {StoredList::Favorites, common + QStringList{"-", In("-")}},
      {StoredList::Favorites, foreign},
      {StoredList::Search, foreign},
  };
  for (const Case& c : cases) {
    for (const bool relative : {false, true}) {
      ASSERT_TRUE(StoredListFile::Write(c.kind, In("l.txt"), c.lines, relative));
      const StoredListRead read = StoredListFile::Read(c.kind, In("l.txt"));
      EXPECT_EQ(read.status, StoredListRead::Status::Read);
      EXPECT_EQ(read.lines, c.lines) << c.lines.join('|').toStdString() << " relative " << relative;
    }
  }
  EXPECT_TRUE(folder.Read("l.txt").startsWith("\xEF\xBB\xBF"));
}

TEST_F(StoredListFileTest, ReadsHandMadeFiles) {
  // Windows names: "\" in relative names, a trail byte 0x5C inside "ソ".
  // A line whose name is empty names nothing and is left out.
  const QByteArray history =
      Cp932("ソ\\a.mp3 /l ソ /p 100\r\n\r\n\"b.mp3 /l x.m3u\" /l C:\\L /c 4\r\n\"\" /p 5\r\nc.mp3\n");
  folder.Write("History.his", history);
  const StoredListRead read = StoredListFile::Read(StoredList::History, In("History.his"));
  ASSERT_EQ(read.status, StoredListRead::Status::Read);
  EXPECT_EQ(read.lines, QStringList({Track(In("ソ/a.mp3"), In("ソ"), 100),
                                     Track(Track(In("b.mp3"), In("x.m3u")), "C:\\L", 0, 4), In("c.mp3")}));

  folder.Write("Favorite.bmk", Cp932("-\r\nsub\\\r\n\"d e.avi\" /n Name\r\n\"\" /n x\r\nhttp://h/x\r\n"));
  EXPECT_EQ(StoredListFile::Read(StoredList::Favorites, In("Favorite.bmk")).lines,
            QStringList({"-", In("sub/"), "\"" + In("d e.avi") + "\" /n Name", "http://h/x"}));

  folder.Write("Search.his",
               "\xEF\xBB\xBF"
               "caf\xC3\xA9\r\nsub\\x\r\n");
  EXPECT_EQ(StoredListFile::Read(StoredList::Search, In("Search.his")).lines, QStringList({"café", "sub\\x"}));
}

TEST_F(StoredListFileTest, MissingAndUnreadableFilesAreToldApart) {
  EXPECT_EQ(StoredListFile::Read(StoredList::History, In("none.his")).status, StoredListRead::Status::Missing);
  folder.MakeFolder("dir.his");
  EXPECT_EQ(StoredListFile::Read(StoredList::History, In("dir.his")).status, StoredListRead::Status::Failed);
  // A file that cannot be written leaves nothing behind and says so.
  EXPECT_FALSE(StoredListFile::Write(StoredList::History, In("no/such/folder.his"), {"a"}, false));
}

TEST_F(StoredListFileTest, ImportsPlayListFiles) {
  folder.Write("list.m3u", "#EXTM3U\r\na.mp3\r\n#EXTINF:5,\r\n");
  const FileTypes types;
  const PlayListFile files(types);
  const StoredListRead read = StoredListFile::Read(StoredList::Favorites, In("list.m3u"), &files);
  EXPECT_EQ(read.status, StoredListRead::Status::Read);
  EXPECT_EQ(read.lines, QStringList({In("a.mp3")}));
  folder.Write("empty.m3u", "#EXTM3U\r\n");
  EXPECT_EQ(StoredListFile::Read(StoredList::Favorites, In("empty.m3u"), &files).status,
            StoredListRead::Status::Failed);
}

}  // namespace
}  // namespace lorvo
