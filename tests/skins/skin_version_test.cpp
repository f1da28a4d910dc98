// Which skins the version check takes.
#include "skins/skin_version.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// One row per case. A null File means no Skin.ini is written at all.
struct VersionCase {
  const char* Name;
  const char* File;  // nullptr: no "Skin.ini"
  const char* Current;
  bool Accepted;
};

// Versions compare part by part as numbers, so 2.10 beats 2.9 because 10 > 9. A version equal to
// the program's is taken even below 2.9.0.157. A missing key or file is taken too.
TEST(SkinVersion, AcceptsTheCurrentVersionAndAnythingFrom2_9_0_157) {
  const VersionCase cases[] = {
      {"the oldest accepted", "[System]\r\nVersion=2.9.0.157\r\n", "3.0.0.0", true},
      {"2.10 is above 2.9", "[System]\r\nVersion=2.10\r\n", "3.0.0.0", true},
      {"quoted", "[System]\r\nVersion=\"2.9.1\"\r\n", "3.0.0.0", true},
      {"newer than the program", "[System]\r\nVersion=9.0\r\n", "3.0.0.0", true},
      {"just older", "[System]\r\nVersion=2.8.9.999\r\n", "3.0.0.0", false},
      {"older but the program's own", "[System]\r\nVersion=2.8.9.999\r\n", "2.8.9.999", true},
      {"a word counts as 0", "[System]\r\nVersion=beta\r\n", "3.0.0.0", false},
      {"an empty value is older", "[System]\r\nVersion=\r\n", "3.0.0.0", false},
      {"no key", "[System]\r\nCaption=Blue\r\n", "3.0.0.0", true},
      {"no file", nullptr, "3.0.0.0", true},
  };
  // Each case gets a fresh folder, so one case's file cannot affect the next.
  for (const VersionCase& c : cases) {
    TempFolder folder;
    const QString file = folder.File(QStringLiteral("Skin.ini"));
    if (c.File) folder.Write(QStringLiteral("Skin.ini"), c.File);
    EXPECT_EQ(SkinVersionAccepted(file, QString::fromLatin1(c.Current)), c.Accepted) << c.Name;
  }
}

}  // namespace
}  // namespace lorvo
