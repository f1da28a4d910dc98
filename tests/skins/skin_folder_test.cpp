// Where the chosen skin is looked for, and which stored names are refused.
#include "skins/skin_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// The data folder's candidate comes before the program folder's. Names that are empty, "." or
// "..", or contain '/' or '\\' fall back to Default, so a stored name cannot leave the Skins
// folder. Spaces, non-ASCII letters and inner dots are kept.
TEST(SkinFolders, KeepTheSkinNameInsideTheSkinsFolder) {
  const QString data = QStringLiteral("/data/");
  const QString program = QStringLiteral("/program/");
  EXPECT_EQ(SkinFolders(data, program, QStringLiteral("Blue")),
            (QStringList{QStringLiteral("/data/Skins/Blue"), QStringLiteral("/program/Skins/Blue")}));
  EXPECT_EQ(SkinFolders(data, program, QStringLiteral(" 青 .x")).first(), QStringLiteral("/data/Skins/ 青 .x"));
  for (const char* hostile : {"", "..", ".", "../../etc", "a/b", "/etc", "a\\b", "..\\x"})
    EXPECT_EQ(SkinFolders(data, program, QString::fromLatin1(hostile)).first(), QStringLiteral("/data/Skins/Default"))
        << hostile;
  // When the data and program folders are the same, the candidate is listed once.
  EXPECT_EQ(SkinFolders(program, program, QString()), QStringList{QStringLiteral("/program/Skins/Default")});
  // The program path has no trailing separator here, yet the result is still "/program/Skins".
  EXPECT_EQ(SkinsFolders(data, QStringLiteral("/program")),
            (QStringList{QStringLiteral("/data/Skins"), QStringLiteral("/program/Skins")}));
}

TEST(SkinFolder, IsTheFirstExistingFolderTheUsersBeforeTheProgramsOrNone) {
  TempFolder data, program;
  program.MakeFolder(QStringLiteral("Skins/Blue"));
  program.MakeFolder(QStringLiteral("Skins/Default"));
  data.MakeFolder(QStringLiteral("Skins/Red"));
  program.MakeFolder(QStringLiteral("Skins/Red"));
  // In the data folder "File" is a plain file, so the program's directory of that name wins. Only
  // directories count.
  data.Write(QStringLiteral("Skins/File"), "not a folder");
  program.MakeFolder(QStringLiteral("Skins/File"));
  const auto folder = [&](const char* name) { return SkinFolder(data.Path(), program.Path(), QString::fromUtf8(name)); };
  EXPECT_EQ(folder("Blue"), program.Path() + QStringLiteral("Skins/Blue"));
  EXPECT_EQ(folder("Red"), data.Path() + QStringLiteral("Skins/Red"));
  EXPECT_EQ(folder("File"), program.Path() + QStringLiteral("Skins/File"));
  EXPECT_EQ(folder(""), program.Path() + QStringLiteral("Skins/Default"));
  EXPECT_EQ(folder("../Skins/Blue"), program.Path() + QStringLiteral("Skins/Default"));
  // A name found in neither folder gives an empty string.
  EXPECT_EQ(folder("Green"), QString());
  // Names on Linux are exact.
  EXPECT_EQ(folder("blue"), QString());
}

}  // namespace
}  // namespace lorvo
