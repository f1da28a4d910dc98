/*
 * Checks the sorting pieces one layer at a time: the natural text comparison, the comparer modes,
 * the general sort list's merge sort, shuffle and reverse, then the file sort list's path, size,
 * time, extension and type orders over real files. The list-level calls SortPlayList and
 * ReversePlayList come next, and last the mode control that cycles modes and keeps a direction per
 * mode. Every list is built by Entries, so each text carries its 1-based position as its duration,
 * and the tests can see that durations move with their texts.
 */
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include "playlist/sorting/file_sort_list.h"
#include "playlist/sorting/play_list_sort.h"
#include "playlist/sorting/sort_mode_control.h"
#include "playlist/sorting/text_compare.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the cases state only the order and never the size
// of the difference.
int Sign(int v) { return (v > 0) - (v < 0); }

// Gives each entry a duration equal to its 1-based position. For example, "b1", "a1" become
// durations 1 and 2, so after a sort a1's duration still reads 2.
TFileList Entries(const QStringList& texts) {
  TFileList list;
  for (qsizetype i = 0; i < texts.size(); ++i) list.append({texts[i], static_cast<int32_t>(i + 1)});
  return list;
}

QStringList Texts(const TFileList& list) {
  QStringList texts;
  for (const TrackEntry& e : list) texts.append(e.Text);
  return texts;
}

// Each case is also checked with its arguments swapped, where the sign must flip. Among the cases,
// case is ignored ("ABC" equals "abc") and an empty string sorts after a non-empty one.
TEST(NaturalCompare, ChunkRules) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"2", "10", -1},      {"a01", "a1", -1},   {"a", "a1", 1},       {"abc", "abd", -1},
      {"abc", "abcd", -1},  {"ABC", "abc", 0},   {"1a", "a1", -1},     {"x007", "x7", -1},
      {"x10", "x9", 1},     {"", "", 0},         {"", "a", 1},         {"track2b", "track2a", 1},
      // Digit runs longer than any integer are compared as text, never parsed.
      {"99999999999999999999999", "100000000000000000000000", -1},
      {"12345678901234567890123", "12345678901234567890124", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(NaturalCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Sign(NaturalCompare(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.sign) << c.b << " " << c.a;
  }
}

// The same five entries go through each mode. An unknown mode such as 9 gives the same order as
// the locale mode.
TEST(TextComparer, EachModeOrdersItsWay) {
  // The tests run in the C locale, where collation alone would ignore the
  // numeric mode and compare code points.
  struct Case {
    uint8_t mode;
    QStringList expected;
  };
  const Case cases[] = {
      {kLocaleCompare, {"A", "b", "TRACK1", "Track10", "track2"}},
      {kLogicalCompare, {"A", "b", "TRACK1", "track2", "Track10"}},
      {kNaturalCompare, {"A", "b", "TRACK1", "track2", "Track10"}},
      {9, {"A", "b", "TRACK1", "Track10", "track2"}},  // unknown: locale order
  };
  for (const Case& c : cases) {
    TXpSortList list(Entries({"Track10", "track2", "TRACK1", "b", "A"}), c.mode);
    list.Sort();
    EXPECT_EQ(Texts(list.Items()), c.expected) << int(c.mode);
  }
}

// The comparator subtracts the first letters' code units, so entries with the same letter tie.
TEST(TSortList, MergeSortReversesTiesAndASecondSortRestoresThem) {
  // Keys: the first letter; ties in the order 1, 2, 3.
  TSortList list(Entries({"b1", "a1", "b2", "a2", "b3"}));
  list.SetAlgorithm(kMergeSort);
  // The comparator reads items by position from the list it was given, so it is built over a copy
  // of the list taken just before each sort.
  const auto byFirstLetter = [&](const TFileList& items) {
    return [&items](qsizetype x, qsizetype y) { return items[x].Text[0].unicode() - items[y].Text[0].unicode(); };
  };
  TFileList snapshot = list.Items();
  list.CustomSort(byFirstLetter(snapshot));
  EXPECT_EQ(Texts(list.Items()), (QStringList{"a2", "a1", "b3", "b2", "b1"}));
  snapshot = list.Items();
  list.CustomSort(byFirstLetter(snapshot));
  EXPECT_EQ(Texts(list.Items()), (QStringList{"a1", "a2", "b1", "b2", "b3"}));
  // Durations travel with their texts.
  EXPECT_EQ(list.Items()[0].Duration, 2);
  EXPECT_EQ(list.Items()[4].Duration, 5);
}

// The shuffle is checked only as keeping the same entries. QStringList::sort is case-sensitive, so
// "B" sorts before "a".
TEST(TSortList, ShuffleReverseAndIndexOf) {
  TSortList list(Entries({"a", "B", "c", "d"}));
  QRandomGenerator random(42);
  list.Shuffle(0, random);
  QStringList shuffled = Texts(list.Items());
  shuffled.sort();
  EXPECT_EQ(shuffled, (QStringList{"B", "a", "c", "d"}));
  TSortList one(Entries({"only"}));
  one.Shuffle(0, random);
  EXPECT_EQ(Texts(one.Items()), QStringList{"only"});

  TSortList ordered(Entries({"a", "B", "c"}));
  ordered.Reverse();
  EXPECT_EQ(Texts(ordered.Items()), (QStringList{"c", "B", "a"}));
  // IndexOf ignores case unless told otherwise, so "b" finds "B" at position 1 after the reverse.
  EXPECT_EQ(ordered.IndexOf(u"b"), 1);
  EXPECT_EQ(ordered.IndexOf(u"b", Qt::CaseSensitive), -1);
  ordered.CopyItem(0, 2);
  EXPECT_EQ(ordered.Items()[0], ordered.Items()[2]);
}

// The first list uses '/' as its separator. The default-constructed one skips leading spaces and
// returns only the quoted part.
TEST(FileSortList, FilePartOfTextsAndAddresses) {
  const FileSortList list({}, u'/');
  EXPECT_EQ(list.FilePart("/music/a b.mp3"), "/music/a b.mp3");
  EXPECT_EQ(list.FilePart("\"/music/a b.mp3\" /n Cap"), "/music/a b.mp3");
  EXPECT_EQ(list.FilePart("http://host/x.mp3 /n Cap"), "http:");
  EXPECT_EQ(list.FilePart("C:\\m\\a.mp3 /s 5"), "C:\\m\\a.mp3");
  const FileSortList plain;
  EXPECT_EQ(plain.FilePart("  \"quoted\" rest"), "quoted");
}

TEST(FileSortList, PathSortBothDirectionsAndCaptionKey) {
  FileSortList list(Entries({"/m/b10.mp3", "/m/b9.mp3 /n Zed", "/a/z.mp3"}), u'/', kNaturalCompare);
  list.SortByPath();
  EXPECT_EQ(Texts(list.Items()), (QStringList{"/a/z.mp3", "/m/b9.mp3 /n Zed", "/m/b10.mp3"}));
  list.SetReversed(true);
  list.SortByPath();
  EXPECT_EQ(Texts(list.Items()), (QStringList{"/m/b10.mp3", "/m/b9.mp3 /n Zed", "/a/z.mp3"}));
  list.SetReversed(false);
  // The key is "Zed" for the entry with a caption and the last path part otherwise. That gives
  // "b10.mp3" < "z.mp3" < "Zed", because '.' sorts before 'e'.
  list.SortByKey([](const QString& t) { return t.contains(u"/n") ? QStringLiteral("Zed") : t.section(u'/', -1); });
  EXPECT_EQ(Texts(list.Items()), (QStringList{"/m/b10.mp3", "/a/z.mp3", "/m/b9.mp3 /n Zed"}));
}

// Files of known size and time in a real folder.
class SortByFileTest : public ::testing::Test {
 protected:
  // Writes `size` bytes and sets the modification time `daysAgo` days before a fixed noon, so the
  // time order does not depend on the clock.
  QString Make(const QString& name, int size, int daysAgo) {
    const QString path = folder_.Write(name, QByteArray(size, 'x'));
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime(QDate(2024, 6, 1), QTime(12, 0)).addDays(-daysAgo), QFileDevice::FileModificationTime);
    return path;
  }
  test::TempFolder folder_;
};

// a.wav and b.wav share size and time, and gone.mp3 is never written. The missing file comes first
// going up and last going down. Equal keys keep name order, a before b, in both directions. By
// extension, the mp3 group (c before gone) and the wav group swap places, but each group keeps its
// name order.
TEST_F(SortByFileTest, EqualKeysStayInNameOrderInBothDirections) {
  const QString big = Make("c.mp3", 300, 1), tieB = Make("b.wav", 100, 2), tieA = Make("a.wav", 100, 2);
  const QString missing = folder_.File("gone.mp3");
  struct Case {
    const char* name;
    void (FileSortList::*sort)();
    bool reversed;
    QStringList expected;
  };
  const Case cases[] = {
      {"size up", &FileSortList::SortBySize, false, {missing, tieA, tieB, big}},
      {"size down", &FileSortList::SortBySize, true, {big, tieA, tieB, missing}},
      {"time up", &FileSortList::SortByTime, false, {missing, tieA, tieB, big}},
      {"time down", &FileSortList::SortByTime, true, {big, tieA, tieB, missing}},
      {"ext up", &FileSortList::SortByExt, false, {big, missing, tieA, tieB}},
      {"ext down", &FileSortList::SortByExt, true, {tieA, tieB, big, missing}},
  };
  for (const Case& c : cases) {
    // The entries start out of name order, so a tie left in place would show up as b before a.
    FileSortList list(Entries({tieB, big, missing, tieA}), u'/', kLogicalCompare);
    list.SetReversed(c.reversed);
    (list.*c.sort)();
    EXPECT_EQ(Texts(list.Items()), c.expected) << c.name;
  }
}

TEST_F(SortByFileTest, TypeSortGroupsByDescription) {
  const QString wav = Make("b.wav", 1, 1), png = Make("a.png", 1, 1), wav2 = Make("a.wav", 1, 1);
  FileSortList list(Entries({wav, png, wav2}), u'/', kLogicalCompare);
  list.SortByType();
  const QStringList texts = Texts(list.Items());
  // Both sound files together and in name order, whichever type sorts first.
  EXPECT_EQ(texts.indexOf(wav), texts.indexOf(wav2) + 1);
}

// kSortNone returns false and leaves the list alone. Path order takes its direction from the path
// mode's stored flag. The first entry's duration 3 shows that c.mp3 kept the duration it had as
// the third input.
TEST(SortPlayList, ModesDirectionAndSmallLists) {
  SortSettings settings;
  settings.SortCompare = kNaturalCompare;
  TFileList list = Entries({"/m/b.mp3", "/m/a.mp3", "/m/c.mp3"});
  EXPECT_FALSE(SortPlayList(list, kSortNone, settings, {}));
  EXPECT_EQ(Texts(list), (QStringList{"/m/b.mp3", "/m/a.mp3", "/m/c.mp3"}));

  settings.SortMode = kSortPath;
  settings.SortReversed[kSortPath] = true;
  EXPECT_TRUE(SortPlayList(list, kSortPath, settings, {}));
  EXPECT_EQ(Texts(list), (QStringList{"/m/c.mp3", "/m/b.mp3", "/m/a.mp3"}));
  EXPECT_EQ(list[0].Duration, 3);

  settings.SortMode = kSortName;
  // The key maps c.mp3 to "0", which sorts it ahead of the other names.
  EXPECT_TRUE(SortPlayList(list, kSortName, settings, [](const QString& t) { return t == "/m/c.mp3" ? "0" : t; }));
  EXPECT_EQ(Texts(list), (QStringList{"/m/c.mp3", "/m/a.mp3", "/m/b.mp3"}));

  TFileList one = Entries({"/m/a.mp3"});
  // A one-entry list gives false for both shuffle and reverse, while the three-entry list
  // reverses.
  EXPECT_FALSE(SortPlayList(one, kSortShuffle, settings, {}));
  EXPECT_FALSE(ReversePlayList(one));
  EXPECT_TRUE(ReversePlayList(list));
  EXPECT_EQ(Texts(list), (QStringList{"/m/b.mp3", "/m/a.mp3", "/m/c.mp3"}));
}

TEST(SortModeControl, ModesDirectionsAndActions) {
  SortSettings settings;
  SortModeControl control(settings);
  settings.SortReversed[kSortName] = true;
  // SetSortMode returns true only on a real change and rejects the out-of-range mode 7.
  EXPECT_TRUE(control.SetSortMode(kSortPath));
  EXPECT_FALSE(control.SetSortMode(kSortPath));
  EXPECT_FALSE(control.SetSortMode(7));
  EXPECT_TRUE(control.SetSortReversed(true));
  EXPECT_TRUE(settings.SortReversed[kSortPath]);
  // Cycling from descending path to name takes name's own direction.
  EXPECT_EQ(SortModeControl::NextSortMode(settings.SortMode), kSortName);
  control.SetSortMode(kSortName);
  EXPECT_TRUE(settings.Reversed());
  settings.SortReversed[kSortName] = false;

  // The cycle.
  uint8_t mode = kSortNone;
  QList<uint8_t> cycle;
  // Starting from kSortNone, the cycle visits modes 2 to 6, then 1, then comes back to 0.
  for (int i = 0; i < 7; ++i) cycle.append(mode = SortModeControl::NextSortMode(mode));
  EXPECT_EQ(cycle, (QList<uint8_t>{2, 3, 4, 5, 6, 1, 0}));

  // Choosing the active mode again after start-up.
  control.SetSortMode(kSortSize);
  // Choosing the active mode again with true gives kSortNone, and with false keeps it. Another
  // mode is taken as it is. Choosing kSortNone again gives kSortPath.
  EXPECT_EQ(control.ChosenSortMode(kSortSize, true), kSortNone);
  EXPECT_EQ(control.ChosenSortMode(kSortSize, false), kSortSize);
  EXPECT_EQ(control.ChosenSortMode(kSortTime, true), kSortTime);
  control.SetSortMode(kSortNone);
  EXPECT_EQ(control.ChosenSortMode(kSortNone, true), kSortPath);

  // In the default mode the flag stays off: descending reverses every time,
  // so reversing twice restores the list; ascending does nothing.
  TFileList list = Entries({"a", "b", "c"});
  // Settings.Reversed() stays false in this mode, so each pass asks for descending. SetDirection
  // returns true both times and the list is reversed twice, back to a, b, c.
  for (int i = 0; i < 2; ++i)
    if (control.SetDirection(!settings.Reversed())) ReversePlayList(list);
  EXPECT_EQ(Texts(list), (QStringList{"a", "b", "c"}));
  EXPECT_FALSE(settings.SortReversed[kSortNone]);
  EXPECT_FALSE(control.SetDirection(false));

  // The time mode stores its flag, so asking for descending a second time returns false.
  control.SetSortMode(kSortTime);
  EXPECT_TRUE(control.SetDirection(true));
  EXPECT_FALSE(control.SetDirection(true));
  EXPECT_TRUE(settings.SortReversed[kSortTime]);
}

}  // namespace
}  // namespace lorvo
