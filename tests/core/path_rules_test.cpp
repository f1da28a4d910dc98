/*
 * Checks the path helpers used when names are written to and read back from list, history and
 * favorites files, and when names are matched against masks. Stored names may come from Windows,
 * with drive letters, shares and backslashes, or from Linux, where a backslash is an ordinary
 * character. FromStoredName and AbsoluteName read names back, and RelativeName writes them so that
 * the round trip returns the same path. The other helpers split names, correct letter case against
 * the disk and match wildcard masks.
 */
#include "core/path_rules.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(PathRules, AddressesAndDrives) {
  EXPECT_TRUE(IsInternetAddress(u"http://x/y"));
  EXPECT_TRUE(IsInternetAddress(u"a://"));
  // An address needs a scheme of at least one character before "://".
  EXPECT_FALSE(IsInternetAddress(u"://x"));  // must come after the first character
  EXPECT_FALSE(IsInternetAddress(u"/home/a.mp3"));
  // A drive name starts with a letter and a colon, or with two backslashes; "/c:/x" starts with
  // "/" and so is not one.
  EXPECT_TRUE(HasDrive(u"C:\\Music\\a.mp3"));
  EXPECT_TRUE(HasDrive(u"\\\\server\\share\\a.mp3"));
  EXPECT_FALSE(HasDrive(u"/c:/x"));
}

TEST(PathRules, StoredNamesAndResolution) {
  struct Case {
    const char* name;
    const char* base;
    const char* absolute;
  };
  // Relative names are joined to the base with ".." resolved. Absolute, drive and address names
  // come back unchanged, and a trailing "/" is kept.
  const Case cases[] = {
      {"a.mp3", "/music/", "/music/a.mp3"},
      {"sub/../b.mp3", "/music", "/music/b.mp3"},
      {"/abs/c.mp3", "/music/", "/abs/c.mp3"},
      {"C:\\x\\y.mp3", "/music/", "C:\\x\\y.mp3"},
      {"http://host/a b", "/music/", "http://host/a b"},
      {"folder/", "/music/", "/music/folder/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AbsoluteName(QString::fromUtf8(c.name), QString::fromUtf8(c.base)).toStdString(), c.absolute);
  // Backslashes become "/" in a relative stored name, but a drive name keeps them.
  EXPECT_EQ(FromStoredName(QStringLiteral("sub\\dir\\a.mp3")), QStringLiteral("sub/dir/a.mp3"));
  EXPECT_EQ(FromStoredName(QStringLiteral("C:\\dir\\a.mp3")), QStringLiteral("C:\\dir\\a.mp3"));
  EXPECT_EQ(RelativeName(QStringLiteral("/music/sub/a.mp3"), QStringLiteral("/music/")), QStringLiteral("sub/a.mp3"));
  EXPECT_EQ(RelativeName(QStringLiteral("/other/a.mp3"), QStringLiteral("/music/")), QStringLiteral("../other/a.mp3"));
  // A name beside the base that reads as a drive name stays resolvable.
  EXPECT_EQ(RelativeName(QStringLiteral("/music/a:b.mp3"), QStringLiteral("/music/")), QStringLiteral("./a:b.mp3"));
  // AbsoluteName drops the "./" when it joins the name to the base.
  EXPECT_EQ(AbsoluteName(QStringLiteral("./a:b.mp3"), QStringLiteral("/music/")), QStringLiteral("/music/a:b.mp3"));
  // Relative names agree with Qt's own for every shape of absolute names.
  const char* names[] = {"/", "/music", "/music/", "/music/sub/a.mp3", "/music//sub/./b/../a.mp3", "/mus",
                         "/musicx/a.mp3", "/other/deep/er/x", "/a b/ü/曲.mp3"};
  // A folder named with its trailing "/" keeps it.
  for (const char* a : names)
    for (const char* b : names) {
      // Nine names make 81 pairs. QDir drops a trailing "/", so it is put back before comparing.
      QString qt = QDir(QString::fromUtf8(b)).relativeFilePath(QString::fromUtf8(a));
      if (QByteArray(a).endsWith('/') && !qt.endsWith(u'/')) qt += u'/';
      EXPECT_EQ(RelativeName(QString::fromUtf8(a), QString::fromUtf8(b)), qt) << a << " from " << b;
    }
  // The comparison ignores doubled slashes and "." but keeps letter case.
  EXPECT_TRUE(SameFileName(QStringLiteral("/a//b/./c"), QStringLiteral("/a/b/c")));
  EXPECT_FALSE(SameFileName(QStringLiteral("/a/B"), QStringLiteral("/a/b")));
}

// Names that once came back as other names from list, history and favorites files.
TEST(PathRules, NamesReadBackAsWritten) {
  struct Drive {
    const char16_t* name;
    bool drive;
  };
  // A letter and a colon make a drive only when a delimiter or the end follows, so "a:b.mp4" and
  // "ab:c" are plain file names.
  const Drive drives[] = {{u"C:\\x.mp3", true}, {u"c:/x.mp3", true}, {u"C:", true},
                          {u"\\\\host\\share", true}, {u"a:b.mp4", false}, {u"ab:c", false}};
  for (const Drive& d : drives) EXPECT_EQ(HasDrive(QStringView(d.name)), d.drive) << QString::fromUtf16(d.name).toStdString();

  struct Stored {
    const char16_t* stored;
    const char16_t* read;  // resolved against /music/
  };
  const Stored stored[] = {
      {u"sub\\a.mp3", u"/music/sub/a.mp3"},            // written on Windows
      {u"/home/u/back\\slash.mp3", u"/home/u/back\\slash.mp3"},  // a Linux name holding "\"
      {u"a:b.mp4", u"/music/a:b.mp4"},                 // a file beside the list
      {u"C:\\x\\y.mp3", u"C:\\x\\y.mp3"},
  };
  for (const Stored& c : stored)
    EXPECT_EQ(AbsoluteName(FromStoredName(QString::fromUtf16(c.stored)), QStringLiteral("/music/")),
              QString::fromUtf16(c.read))
        << QString::fromUtf16(c.stored).toStdString();

  struct Written {
    const char16_t* path;
    const char16_t* relative;  // written into /music/
  };
  // The "./" prefix is added only to names directly in the base, so "sub/#2.wav" needs none. The
  // base itself becomes "./".
  const Written written[] = {
      {u"/music/#1.wav", u"./#1.wav"},          // not an M3U comment
      {u"/music/ a.mp3", u"./ a.mp3"},          // not trimmed by a PLS reader
      {u"/music/a:b.mp3", u"./a:b.mp3"},        // not a drive on Windows
      {u"/music/x\\y.mp3", u"/music/x\\y.mp3"},  // would read back as x/y.mp3
      {u"/music/sub/#2.wav", u"sub/#2.wav"},
      {u"/music/sub/", u"sub/"},                // still a folder when read back
      {u"/music/", u"./"},
  };
  for (const Written& c : written) {
    const QString relative = RelativeName(QString::fromUtf16(c.path), QStringLiteral("/music/"));
    EXPECT_EQ(relative, QString::fromUtf16(c.relative)) << QString::fromUtf16(c.path).toStdString();
    // Each written name must resolve back to the path it came from.
    EXPECT_EQ(AbsoluteName(FromStoredName(relative), QStringLiteral("/music/")), QString::fromUtf16(c.path));
  }
}

TEST(PathRules, Pieces) {
  // A name without a drive splits only at "/", so a backslash in a Linux name stays inside the
  // file name.
  EXPECT_EQ(FileNamePart(u"/m/a.b.mp3"), QStringLiteral("a.b.mp3"));
  EXPECT_EQ(FileNamePart(u"C:\\m\\x.avi"), QStringLiteral("x.avi"));
  EXPECT_EQ(FileNamePart(u"/m/back\\slash.mp3"), QStringLiteral("back\\slash.mp3"));
  // The extension keeps its dot and letter case, ignores dots in folder names, and is empty when
  // there is none.
  EXPECT_EQ(FileExtension(u"/m.d/a.MP3"), QStringLiteral(".MP3"));
  EXPECT_EQ(FileExtension(u"/m.d/noext"), QString());
  EXPECT_EQ(FolderOf(u"/m/a.mp3"), QStringLiteral("/m/"));
  EXPECT_EQ(WithTrailingDelimiter(QStringLiteral("/m")), QStringLiteral("/m/"));
  // All trailing delimiters go, but the root stays "/".
  EXPECT_EQ(WithoutTrailingDelimiter(QStringLiteral("/m//")), QStringLiteral("/m"));
  EXPECT_EQ(WithoutTrailingDelimiter(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(PathRules, ActualPathCaseRescuesLetterCaseAndWildcards) {
  test::TempFolder tmp;
  tmp.Write(QStringLiteral("Music/Album One/Track.MP3"), "x");
  tmp.Write(QStringLiteral("Music/Album One/other.mp3"), "x");
  const QString base = tmp.Path();
  const QString stored = base + QStringLiteral("Music/Album One/Track.MP3");
  // A name that exists comes back as it is. Otherwise each part is matched on disk ignoring case,
  // after a relative name is joined to base, and wildcards pick the entry that matches. A name
  // with no match, and an address, come back unchanged.
  EXPECT_EQ(ActualPathCase(stored, base), stored);  // existing: unchanged
  EXPECT_EQ(ActualPathCase(base + QStringLiteral("music/album one/track.mp3"), base), stored);
  EXPECT_EQ(ActualPathCase(QStringLiteral("MUSIC/ALBUM ONE/track.mp3"), base), stored);
  EXPECT_EQ(ActualPathCase(base + QStringLiteral("music/Album*/o*.mp3"), base),
            base + QStringLiteral("Music/Album One/other.mp3"));
  const QString missing = base + QStringLiteral("music/none.mp3");
  EXPECT_EQ(ActualPathCase(missing, base), missing);
  EXPECT_EQ(ActualPathCase(QStringLiteral("http://x/y"), base), QStringLiteral("http://x/y"));
}

TEST(PathRules, Masks) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  // Masks ignore letter case, bracket ranges included. "?" takes exactly one character, "!"
  // negates a set, a "]" right after a set is literal, and the empty mask fails on "abc".
  const Case cases[] = {
      {"a.mp3", "*.mp3", true},   {"A.MP3", "*.mp3", true}, {"a.mp3x", "*.mp3", false},
      {"abc", "a?c", true},       {"ac", "a?c", false},     {"", "*", true},
      {"abc", "", false},         {"sample-1.avi", "*sample*", true},
      // Bracketed sets and ranges, negation, and an unclosed "[" taken literally.
      {"b.mp3", "[a-c].mp3", true}, {"D.mp3", "[a-c].mp3", false}, {"B.mp3", "[a-c].mp3", true},
      {"x1", "x[!0-9]", false},     {"xy", "x[!0-9]", true},       {"x[", "x[", true},
      {"track07.ogg", "track[0-9][0-9].*", true}, {"a]", "[xa]]", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match) << c.name << " " << c.mask;
  // Many stars against a long near-miss stays fast (no exponential backtracking).
  const QString name(20000, u'a');
  // This runs 50 stars and a "b" against 20000 a's, which can never match.
  EXPECT_FALSE(MatchesMask(name, QString(50, u'*') + u'b'));
}

}  // namespace
}  // namespace lorvo
