/*
 * Tests how FileTypes matches a file name to its extension lists, keeps those lists normalised,
 * and builds from them the scan extensions and the open dialog's name filters. ExtensionOffer is
 * then tested: it asks one YesNoQuestion about an unregistered extension and, on Yes, adds it to
 * the chosen kind's list, so later files with it are known.
 */
#include <gtest/gtest.h>

#include "playlist/extension_offer.h"
#include "playlist/file_types.h"

namespace lorvo {
namespace {

// Only the last extension of the file name counts, so a dot in a folder name is ignored and
// "a.mp3.bak" is ".bak". Backslash paths work too.
TEST(FileTypes, HasExtIgnoresCaseAndOneLeadingDot) {
  const QStringList list{".mp3", "WAV", ".", ""};
  struct Case {
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"/m/a.MP3", true}, {"/m/a.wav", true}, {"/m/noext", true},  // "." and "" match no extension
      {"/m.mp3/a.ogg", false}, {"C:\\m\\a.Wav", true}, {"/m/a.mp3.bak", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileTypes::HasExt(QString::fromUtf8(c.name), list), c.match) << c.name;
  EXPECT_FALSE(FileTypes::HasExt(u"/m/noext", QStringList{".mp3"}));
}

TEST(FileTypes, ListsStaySortedAndUniqueAndDefaultsHoldTodaysFormats) {
  FileTypes types;
  // Each item gains a leading dot, duplicates that differ only in case collapse to one, and the
  // list is sorted.
  types.SetListText(FileKind::Audio, ".wav,MP3,.mp3,.Aac,wav");
  EXPECT_EQ(types.ListText(FileKind::Audio), ".Aac,.mp3,.wav");
  for (const char* name : {"a.mkv", "a.webm", "a.mp4", "a.m2ts", "a.wmv"}) EXPECT_TRUE(FileTypes().IsMediaFile(QString::fromUtf8(name))) << name;
  const FileTypes defaults;
  EXPECT_TRUE(defaults.IsImageFile(u"a.webp"));
  EXPECT_TRUE(defaults.IsPlayListFile(u"x.ASX"));
  EXPECT_TRUE(defaults.IsPlayListFile(u"list.m3u8"));  // what other programs here write
  EXPECT_TRUE(defaults.IsKnownType(u"x.m3u"));
  EXPECT_FALSE(defaults.IsMediaFile(u"x.m3u"));
  EXPECT_FALSE(defaults.IsKnownType(u"x.txt"));
}

// Without a file the lists come back as video, audio, image. A file of a known kind gets only its
// own extension. An unknown one gets all of them plus its own.
TEST(FileTypes, ScanExtensionsFollowTheKindOfTheFile) {
  FileTypes types;
  types.SetListText(FileKind::Video, ".avi");
  types.SetListText(FileKind::Audio, ".mp3");
  types.SetListText(FileKind::Image, ".jpg");
  EXPECT_EQ(types.ScanExtensions(), (QStringList{".avi", ".mp3", ".jpg"}));
  EXPECT_EQ(types.ScanExtensions("/m/a.MP3"), QStringList{".mp3"});
  EXPECT_EQ(types.ScanExtensions("/m/a.jpg"), QStringList{".jpg"});
  EXPECT_EQ(types.ScanExtensions("/m/a.xyz"), (QStringList{".avi", ".mp3", ".jpg", ".xyz"}));
}

// "jpg" gains its dot, and the empty audio list gives no line of its own. The first line joins
// every kind's patterns, and the last matches all files.
TEST(FileTypes, MediaFilterIsQtNameFilters) {
  FileTypes types;
  types.SetListText(FileKind::Video, ".asf,.wm");
  types.SetListText(FileKind::Audio, "");
  types.SetListText(FileKind::Image, "jpg");
  types.SetListText(FileKind::PlayList, ".m3u");
  EXPECT_EQ(types.MediaFilter(), (QStringList{"メディアファイル (すべての種類) (*.asf *.wm *.jpg *.m3u)",
                                              "ビデオファイル (*.asf *.wm)", "画像ファイル (*.jpg)",
                                              "プレイリストファイル (*.m3u)", "すべてのファイル (*)"}));
}

// Records each warning text and gives the set answer.
class FakeQuestion : public YesNoQuestion {
 public:
  bool AskWarning(const QString& text) override {
    asked.append(text);
    return answer;
  }
  QStringList asked;
  bool answer = true;
};

// OfferExtension shows the extension in lower case without its dot, along with the kind's name. On
// Yes it adds ".xyz" to that kind.
TEST(ExtensionOffer, AsksOnceWithTheExactTextAndMovesTheExtension) {
  FileTypes types;
  FakeQuestion question;
  ExtensionOffer offer(types, question);
  EXPECT_EQ(offer.KindOf("/m/a.xyz", true, true), FileKind::Video);
  EXPECT_EQ(offer.KindOf("/m/a.xyz", true, false), FileKind::Image);
  EXPECT_EQ(offer.KindOf("/m/a.xyz", false, true), FileKind::Audio);

  EXPECT_TRUE(offer.OfferExtension("/m/a.XyZ", FileKind::Audio));
  ASSERT_EQ(question.asked.size(), 1);
  EXPECT_EQ(question.asked[0],
            "選択されたファイルは未登録の拡張子 (xyz) です。\r\n\r\n"
            "オーディオファイルとして再生可能ですが、この拡張子を登録しますか？");
  EXPECT_TRUE(types.List(FileKind::Audio).contains(".xyz"));
  // Known now: no second question.
  EXPECT_FALSE(offer.OfferExtension("/m/b.xyz", FileKind::Video));
  EXPECT_EQ(question.asked.size(), 1);

  // Too long, or answered No: nothing changes.
  EXPECT_FALSE(offer.OfferExtension("/m/a.toolong", FileKind::Video));
  question.answer = false;
  EXPECT_FALSE(offer.OfferExtension("/m/a.qq", FileKind::Image));
  EXPECT_EQ(question.asked.size(), 2);
  EXPECT_TRUE(question.asked[1].contains("画像ファイルとして"));
  EXPECT_FALSE(types.IsKnownType(u"/m/a.qq"));
}

}  // namespace
}  // namespace lorvo
