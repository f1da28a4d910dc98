// The address box's rules over its text and its drop-down, as tables.
#include "playlist/address_text.h"

#include <gtest/gtest.h>

#include "playlist/address_drop_down.h"

namespace lorvo {
namespace {

// Each row pairs a typed text with what ClassifyAddressText decides. One plain character leaves
// the box as it is, while an empty text or two or more characters search. "ab /x" opens but "a /b"
// searches, so a " /" starting at index 2 counts as options and one at index 1 does not. A colon
// counts only as a drive name such as "C:", so "ab:c" searches.
TEST(AddressTextTest, TypedTextsChooseOpenOrSearch) {
  struct Case {
    const char* text;
    AddressTyping typing;
  } const cases[] = {
      {"", AddressTyping::Search},
      {"r", AddressTyping::Unchanged},
      {"re", AddressTyping::Search},
      {"red blue", AddressTyping::Search},
      // Linux paths open however short, and never search.
      {"/", AddressTyping::Open},
      {"/tmp/x", AddressTyping::Open},
      {"~", AddressTyping::Open},
      {"~/music", AddressTyping::Open},
      // A drive name, track options, an address.
      {"C:", AddressTyping::Open},
      {"c:\\music\\a.mp3", AddressTyping::Open},
      {"a.mp3 /p 100", AddressTyping::Open},
      {"http://example.org/a.mp3", AddressTyping::Open},
      // Not options: " /" too early, a colon elsewhere, a lone slash word.
      {"ab /x", AddressTyping::Open},
      {"a /b", AddressTyping::Search},
      {" /x", AddressTyping::Search},
      {"ab:c", AddressTyping::Search},
      {"red/blue", AddressTyping::Search},
  };
  // The failing text is printed inside quotes so that an empty or blank text can still be seen in
  // the output.
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyAddressText(QString::fromUtf8(c.text)), c.typing) << '"' << c.text << '"';
}

// A true first argument shows Search whatever the text. A false one shows File for a non-empty
// text and Open for an empty one.
TEST(AddressTextTest, TheImageShowsWhatEnterOrAClickWouldDo) {
  EXPECT_EQ(AddressImageFor(true, u"red"), AddressImage::Search);
  EXPECT_EQ(AddressImageFor(true, u""), AddressImage::Search);
  EXPECT_EQ(AddressImageFor(false, u"/m/a.mp3"), AddressImage::File);
  EXPECT_EQ(AddressImageFor(false, u""), AddressImage::Open);
}

// Relative names are joined to the program folder "/prog/" as given, with its trailing slash. "~"
// and "~/..." go to home, while "~x.mp3" is an ordinary relative name. The file after "/l" is
// resolved too, and the "/p 100" value is left as it is. Addresses and drive paths pass through
// unchanged, and a blank inside a path does not split it.
TEST(AddressTextTest, EnterResolvesNamesAgainstTheProgramFolderAndHome) {
  struct Case {
    const char* text;
    const char* opened;
  } const cases[] = {
      {"", ""},
      {"/m/a.mp3", "/m/a.mp3"},
      {"music/a.mp3", "/prog/music/a.mp3"},
      {"~/a.mp3", "/home/u/a.mp3"},
      {"~", "/home/u"},
      {"~x.mp3", "/prog/~x.mp3"},
      {"a.mp3 /l list.m3u /p 100", "/prog/a.mp3 /l /prog/list.m3u /p 100"},
      {"~/a.mp3 /l ~/l.m3u", "/home/u/a.mp3 /l /home/u/l.m3u"},
      {"http://example.org/a.mp3", "http://example.org/a.mp3"},
      {"C:\\a.mp3", "C:\\a.mp3"},
      {"/m/with blank.mp3", "/m/with blank.mp3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolveAddressText(QString::fromUtf8(c.text), QStringLiteral("/prog/"), QStringLiteral("/home/u")),
              QString::fromUtf8(c.opened))
        << c.text;
}

// In search mode the arrows never step and a chosen item always searches. Mode 1 walks the
// history, with up going forward. Mode 2 walks the play list entries.
TEST(AddressTextTest, ArrowKeysAndChosenItemsFollowTheMode) {
  struct Case {
    bool search;
    uint8_t mode;
    AddressStep up, down;
    AddressChoice choice;
  } const cases[] = {
      {false, 0, AddressStep::None, AddressStep::None, AddressChoice::OpenText},
      {false, 1, AddressStep::HistoryForward, AddressStep::HistoryBack, AddressChoice::OpenHistoryEntry},
      {false, 2, AddressStep::PreviousEntry, AddressStep::NextEntry, AddressChoice::PlayTrack},
      {true, 1, AddressStep::None, AddressStep::None, AddressChoice::Search},
      {true, 2, AddressStep::None, AddressStep::None, AddressChoice::Search},
      // A stored mode outside the range behaves as mode 0.
      {false, 9, AddressStep::None, AddressStep::None, AddressChoice::OpenText},
  };
  // The first argument of AddressKeyStep picks the key: true for up, false for down.
  for (const Case& c : cases) {
    EXPECT_EQ(AddressKeyStep(true, c.search, c.mode), c.up) << int(c.mode) << c.search;
    EXPECT_EQ(AddressKeyStep(false, c.search, c.mode), c.down) << int(c.mode) << c.search;
    EXPECT_EQ(AddressItemChoice(c.search, c.mode), c.choice) << int(c.mode) << c.search;
  }
}

// A single entry comes back unchanged, even with blanks. Several entries are joined by commas. Any
// entry holding a blank, comma or quote is wrapped in quotes, with its own quotes doubled. No
// entries give a null QString.
TEST(AddressTextTest, DroppedEntriesShowAsOneTextOrACommaList) {
  EXPECT_EQ(DroppedEntriesText({QStringLiteral("/m/a b.mp3 /p 5")}), QStringLiteral("/m/a b.mp3 /p 5"));
  EXPECT_EQ(DroppedEntriesText({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b c.mp3"), QStringLiteral("/m/d,e.mp3"),
                                QStringLiteral("/m/\"q\".mp3")}),
            QStringLiteral("/m/a.mp3,\"/m/b c.mp3\",\"/m/d,e.mp3\",\"/m/\"\"q\"\".mp3\""));
  EXPECT_EQ(DroppedEntriesText({}), QString());
}

// The window is {start, length}. The length is the smaller of count and size. The start is centre
// minus half the size, kept between 0 and count minus size. For 10000, 5000, 3000: 5000 - 1500 =
// 3500. For centre 9999: 8499 is cut back to 10000 - 3000 = 7000. For 3001, 1501: the start is 1.
// A negative centre starts at 0.
TEST(AddressDropDownTest, WindowsAreCentredAndKeptInside) {
  struct Case {
    int count, centre, size;
    AddressWindow window;
  } const cases[] = {
      {0, 0, 3000, {0, 0}},
      {0, -1, 3000, {0, 0}},
      {10, 5, 3000, {0, 10}},
      {10000, 5000, 3000, {3500, 3000}},
      {10000, 100, 3000, {0, 3000}},
      {10000, 9999, 3000, {7000, 3000}},
      {10000, -1, 3000, {0, 3000}},
      {200000, 150000, 100000, {100000, 100000}},
      {200000, 120000, 100000, {70000, 100000}},
      {3001, 1500, 3000, {0, 3000}},
      {3001, 1501, 3000, {1, 3000}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CentredWindow(c.count, c.centre, c.size), c.window) << c.count << ' ' << c.centre << ' ' << c.size;
}

// HistoryListNames keeps each "/l" name once, in first-seen order, with no current row.
// HistoryWindow returns the whole history, and IndexOf maps its row straight to the history index.
TEST(AddressDropDownTest, ModesOfferListNamesHistoryOrListWithTheCurrentMarked) {
  const QStringList history{QStringLiteral("/m/a.mp3 /l /m/one.m3u /p 10"), QStringLiteral("/m/b.mp3"),
                            QStringLiteral("/m/c.mp3 /l /m/two"), QStringLiteral("/m/d.mp3 /l /m/one.m3u")};
  const AddressDropDown names = HistoryListNames(history);
  EXPECT_EQ(names.Texts, (QStringList{QStringLiteral("/m/one.m3u"), QStringLiteral("/m/two")}));
  EXPECT_EQ(names.Current, -1);

  const AddressDropDown played = HistoryWindow(history, 2);
  EXPECT_EQ(played.Texts, history);
  EXPECT_EQ(played.Current, 2);
  EXPECT_EQ(played.IndexOf(2), 2);

  TFileList entries;
  for (int i = 0; i < 120000; ++i) entries.append({QStringLiteral("/m/%1.mp3").arg(i), 0});
  // Centred on 110000, the window would run past the 120000th entry, so it is pushed back to end
  // at the last one. IndexOf adds Start back to a window row.
  const AddressDropDown window = ListWindow(entries, 110000);
  ASSERT_EQ(window.Texts.size(), kListWindow);
  EXPECT_EQ(window.Start, 20000);
  EXPECT_EQ(window.Texts.first(), QStringLiteral("/m/20000.mp3"));
  EXPECT_EQ(window.Texts[window.Current], QStringLiteral("/m/110000.mp3"));
  EXPECT_EQ(window.IndexOf(window.Current), 110000);
  EXPECT_EQ(ListWindow(entries, -1).Current, -1);
}

// The 5000 texts hold 4000 distinct names. Only the first kHistoryWindow distinct names are kept,
// in first-seen order, so the last one is "/m/2999".
TEST(AddressDropDownTest, ListNamesStopAtThreeThousand) {
  QStringList history;
  for (int i = 0; i < 5000; ++i) history << QStringLiteral("/m/a.mp3 /l /m/%1").arg(i % 4000);
  const AddressDropDown names = HistoryListNames(history);
  ASSERT_EQ(names.Texts.size(), kHistoryWindow);
  EXPECT_EQ(names.Texts.last(), QStringLiteral("/m/2999"));
}

}  // namespace
}  // namespace lorvo
