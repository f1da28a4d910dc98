// A tool's template and the values of the moment turned into the program's
// arguments: file names and tags with blanks, quotes, shell syntax, options
// and macro names stay inside their own argument, and nothing runs a shell.
#include "tools/tool_expander.h"

#include <gtest/gtest.h>

#include "settings/tool_section.h"

namespace lorvo {
namespace {

// A tool with a fixed caption and fixed trailing fields, so only the program, parameters and
// folder vary.
ToolEntry Tool(const QString& fileName, const QString& parameters, const QString& directory = {}) {
  return {QStringLiteral("T"), fileName, parameters, directory, 11, 0};
}

// One target with artist Artist and no album, position 1500 ms within 0 to 60000, frame 45 within
// 0 to 1800, and a value for every folder and the list file.
ToolValues Playing(const QString& address, const QString& title = {}) {
  ToolValues values;
  values.Targets = {{address, title, QStringLiteral("Artist"), QString()}};
  values.Position = 1500;
  values.Start = 0;
  values.End = 60000;
  values.PositionFrame = 45;
  values.StartFrame = 0;
  values.EndFrame = 1800;
  values.ImageFolder = QStringLiteral("/home/u/Pictures");
  values.ProgramFolder = QStringLiteral("/opt/lorvo");
  values.DataFolder = QStringLiteral("/home/u/.config/lorvo");
  values.ListFile = QStringLiteral("/home/u/list.m3u");
  return values;
}

// One row: the tool and values fed to ExpandTool, and the arguments, program and OpenOnly flag
// expected back.
struct ExpansionCase {
  const char* What;
  ToolEntry Tool;
  ToolValues Values;
  QStringList Arguments;
  QString FileName;
  bool OpenOnly;
};

class ToolExpanderTest : public ::testing::TestWithParam<ExpansionCase> {};

// OpenOnly is true for an address and for a lone $FILE without parameters, false for a lone
// $IMGDIR; in the address the title is percent-encoded, a blank as %20, & as %26 and ~ as %7E,
// while the image folder goes in unencoded.
TEST_P(ToolExpanderTest, GivesEachValueItsOwnPlaceInTheArguments) {
  const ExpansionCase& c = GetParam();
  const ExpandedTool expanded = ExpandTool(c.Tool, c.Values);
  EXPECT_EQ(expanded.Arguments, c.Arguments) << c.What;
  EXPECT_EQ(expanded.FileName, c.FileName) << c.What;
  EXPECT_EQ(expanded.OpenOnly, c.OpenOnly) << c.What;
}

// Holds quotes, a blank, the macro name $DIR and a semicolon, each of which must come through
// expansion unchanged.
const QString kOdd = QStringLiteral("/m/a \"b\" $DIR; c.webm");

// Two targets, the second stored quoted with options after it; expansion keeps only the path
// inside the quotes, /m/two words.mp3.
ToolValues TwoTargets() {
  ToolValues values = Playing(QStringLiteral("/m/one.mp3"));
    // A name with blanks and options after it is quoted, as the list stores it.
  values.Targets.push_back({QStringLiteral("\"/m/two words.mp3\" /p 100"), QString(), QString(), QString()});
  return values;
}

// No target and positions left at their defaults; only the image folder is set.
ToolValues NothingOpen() {
  ToolValues values;
  values.ImageFolder = QStringLiteral("/home/u/Pictures");
  return values;
}

// In the rows below $DIR gives /m, the folder without a trailing slash; $NAME gives the base name,
// so --output=x.mp4 becomes --output=x; macros match in any letter case; $StartFrm gives an empty
// argument for StartFrame 0 while $START gives 0 for Start 0; and with two targets [$NAME] becomes
// one argument joined by a blank, while $ext repeats once per target.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolExpanderTest,
    ::testing::Values(
        ExpansionCase{"a file name with quotes, a blank, a macro name and a semicolon is one argument",
                      Tool(QStringLiteral("/usr/bin/rec"), QStringLiteral("--in $FILE --dir $DIR")), Playing(kOdd),
                      {QStringLiteral("--in"), kOdd, QStringLiteral("--dir"), QStringLiteral("/m")},
                      QStringLiteral("/usr/bin/rec"), false},
        ExpansionCase{"a title with shell syntax and a macro name is inserted, never read again",
                      Tool(QStringLiteral("rec"), QStringLiteral("$TITLE \"t=$TITLE\"")),
                      Playing(QStringLiteral("/m/x.mp3"), QStringLiteral("\"; rm -rf ~ # $(id) x$IMGDIR y")),
                      {QStringLiteral("\"; rm -rf ~ # $(id) x$IMGDIR y"),
                       QStringLiteral("t=\"; rm -rf ~ # $(id) x$IMGDIR y")},
                      QStringLiteral("rec"), false},
        ExpansionCase{"a value that looks like an option stays the value of its own argument",
                      Tool(QStringLiteral("rec"), QStringLiteral("-- $NAME")),
                      Playing(QStringLiteral("/m/--output=x.mp4")),
                      {QStringLiteral("--"), QStringLiteral("--output=x")}, QStringLiteral("rec"), false},
        ExpansionCase{"$POSFRM is read before $POS, in any case",
                      Tool(QStringLiteral("rec"), QStringLiteral("$posfrm $POS $StartFrm $ENDFRM $START $END")),
                      Playing(QStringLiteral("/m/x.mp4")),
                      {QStringLiteral("45"), QStringLiteral("1500"), QString(), QStringLiteral("1800"),
                       QStringLiteral("0"), QStringLiteral("60000")},
                      QStringLiteral("rec"), false},
        ExpansionCase{"two targets: one argument each for a whole macro, joined by a blank inside a word",
                      Tool(QStringLiteral("rec"), QStringLiteral("$FILE [$NAME] $ext")), TwoTargets(),
                      {QStringLiteral("/m/one.mp3"), QStringLiteral("/m/two words.mp3"),
                       QStringLiteral("[one two words]"), QStringLiteral("mp3"), QStringLiteral("mp3")},
                      QStringLiteral("rec"), false},
        ExpansionCase{"nothing open: the target macros and the position are empty arguments",
                      Tool(QStringLiteral("rec"), QStringLiteral("$FILE $POS x$TITLE")), NothingOpen(),
                      {QString(), QString(), QStringLiteral("x")}, QStringLiteral("rec"), false},
        ExpansionCase{"an address takes its title percent-encoded in UTF-8, the folders as they are",
                      Tool(QStringLiteral("https://search.example/?q=$TITLE&d=$IMGDIR"), QString()),
                      Playing(QStringLiteral("/m/x.mp3"), QStringLiteral("日本 a&b~")), {},
                      QStringLiteral("https://search.example/?q=%E6%97%A5%E6%9C%AC%20a%26b%7E&d=/home/u/Pictures"),
                      true},
        ExpansionCase{"a tool without parameters takes the file as it is",
                      Tool(QStringLiteral("$FILE"), QString()), Playing(QStringLiteral("/m/a b.png")), {},
                      QStringLiteral("/m/a b.png"), true},
        ExpansionCase{"the image folder without parameters is the folder itself",
                      Tool(QStringLiteral("$IMGDIR"), QString()), Playing(QStringLiteral("/m/x.mp3")), {},
                      QStringLiteral("/home/u/Pictures"), false},
        ExpansionCase{"the folder macros, the list file and the dialogs' answers",
                      Tool(QStringLiteral("$APPDIR/conv"), QStringLiteral("$LISTFILE $DATADIR $SAVEDLG $TEXTDLG")),
                      [] {
                        // A text dialog answer of $FILE comes out literally, not expanded again.
                        ToolValues v = Playing(QStringLiteral("/m/x.mp3"));
                        v.SaveDialog = QStringLiteral("/out/a b.mp3");
                        v.TextDialog = QStringLiteral("$FILE");
                        return v;
                      }(),
                      {QStringLiteral("/home/u/list.m3u"), QStringLiteral("/home/u/.config/lorvo"),
                       QStringLiteral("/out/a b.mp3"), QStringLiteral("$FILE")},
                      QStringLiteral("/opt/lorvo/conv"), false},
        ExpansionCase{"a template's own quotes group its words; unknown dollars stay",
                      Tool(QStringLiteral("rec"), QStringLiteral("\"at $POS ms\" $HOME $")),
                      Playing(QStringLiteral("/m/x.mp3")),
                      {QStringLiteral("at 1500 ms"), QStringLiteral("$HOME"), QStringLiteral("$")},
                      QStringLiteral("rec"), false}));

// Rows read position, start, end, expected, then frame, start frame, end frame, expected frame. A
// frame of 0 moves to the start frame, 60, like a position of -1; a position of 0 with start -5
// and end -3 becomes -3; and 5000 stays though the start is 6000.
TEST(ToolPositionsTest, APositionOutsideTheSelectionFallsToItsBounds) {
  struct Case {
    int64_t Position, Start, End, Expected;
    int64_t Frame, StartFrame, EndFrame, ExpectedFrame;
  };
  const Case cases[] = {
      {-1, 2000, 9000, 2000, 0, 60, 270, 60},    // no position: the selection's start
      {0, -1, -1, -1, 1, 0, 0, 0},               // nothing known: none
      {0, -5, -3, -3, 1, -2, -1, -1},            // above the end
      {5000, 6000, 9000, 5000, 2, 60, 270, 2},   // a real position stays
  };
  for (const Case& c : cases) {
    ToolValues values;
    values.Position = c.Position;
    values.Start = c.Start;
    values.End = c.End;
    values.PositionFrame = c.Frame;
    values.StartFrame = c.StartFrame;
    values.EndFrame = c.EndFrame;
    AdjustToolPositions(values);
    // Streaming the input values names the failing row.
    EXPECT_EQ(values.Position, c.Expected) << c.Position;
    EXPECT_EQ(values.PositionFrame, c.ExpectedFrame) << c.Frame;
  }
}

// The dialogs come out as Text, Save, Open, Browse whether their macro sits in the program, the
// parameters or the folder, and in any letter case.
TEST(ToolDialogsTest, AreAskedInTheirOrderWhereverTheirMacroStands) {
  EXPECT_EQ(ToolDialogsOf(Tool(QStringLiteral("$browsedlg"), QStringLiteral("$OpenDlg $TEXTDLG"),
                               QStringLiteral("$SAVEDLG"))),
            (std::vector{ToolDialog::Text, ToolDialog::Save, ToolDialog::Open, ToolDialog::Browse}));
  EXPECT_TRUE(ToolDialogsOf(Tool(QStringLiteral("rec"), QStringLiteral("$FILE"))).empty());
}

TEST(ToolTargetsTest, OnlyExactTargetMacrosInTheParametersCount) {
  EXPECT_TRUE(UsesTargets(Tool(QStringLiteral("x"), QStringLiteral("/e,/select,$FILE"))));
  EXPECT_TRUE(UsesTargets(Tool(QStringLiteral("x"), QStringLiteral("$ALBUM"))));
  // Only the parameters count, and only in capitals: $FILE as the program and $file in lowercase
  // do not, nor does $POS; $FILE inside a comma-joined word does.
  EXPECT_FALSE(UsesTargets(Tool(QStringLiteral("$FILE"), QStringLiteral("$file $POS"))));
}

TEST(ToolMacroHelpTest, ListsTheMacrosWithSeparatorsAfterTheTagsTheFramesAndTheFolders) {
  QStringList shown;
  // Rows with an empty name are separators and are shown as a dash.
  for (const ToolMacroHelp& row : ToolMacroHelpList()) shown << QString::fromUtf8(*row.Name ? row.Name : "-");
  EXPECT_EQ(shown.join(u' '),
            QStringLiteral("$FILE $DIR $NAME $EXT $TITLE $ARTIST $ALBUM - $POS $START $END $POSFRM $STARTFRM $ENDFRM - "
                           "$LISTFILE $IMGDIR $APPDIR $DATADIR - $TEXTDLG $SAVEDLG $OPENDLG $BROWSEDLG"));
}

}  // namespace
}  // namespace lorvo
