// The skin that ships with the program loads as a whole and fits the
// built-in picture numbering.
#include <QDir>
#include <gtest/gtest.h>

#include "core/program_version.h"
#include "input/action_pictures.h"
#include "settings/ini_file.h"
#include "settings/settings_upgrade.h"
#include "skins/skin_menu.h"
#include "skins/skin_pictures.h"
#include "skins/skin_version.h"
#include "skins/style_file.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// LORVO_DATA_FOLDER must be a string literal, because it is joined to "Skins" at compile time. The
// test therefore reads the data folder the build points at, not a copy made for the test.
const QString kSkins = QStringLiteral(LORVO_DATA_FOLDER "Skins");

TEST(ShippedSkin, LoadsWithAPictureForEveryNumberAndFourStatePictures) {
  // The current-skin setting is empty and the chooser does nothing, so only the item list matters.
  // One item means the folder holds exactly one listed skin, because a Default folder is never
  // listed, as the menu tests show.
  const SkinMenu menu = BuildSkinMenu({kSkins}, {}, [](const QString&) {});
  ASSERT_EQ(menu.Items.size(), 1u);
  EXPECT_EQ(menu.Items[0].Caption, QStringLiteral("&1: Lorvo Dark"));
  // An item's Hint is the skin's folder name, so joining it to kSkins gives the folder to read.
  const QString folder = QDir(kSkins).filePath(menu.Items[0].Hint);

  const SkinStrips skin = SkinStrips::Read(folder);
  ASSERT_TRUE(skin.Strip(PictureList::Images));
  // The skin needs one action picture for each built-in picture number. A shorter or longer strip
  // would leave some numbers showing another picture or none.
  EXPECT_EQ(skin.Strip(PictureList::Images)->size(), static_cast<qsizetype>(ActionPictureIcons().size()));
  EXPECT_EQ(skin.Strip(PictureList::Images)->first().size(), QSize(16, 16));
  ASSERT_TRUE(skin.Strip(PictureList::NotifyIconImages));
  // The notify-icon strip holds exactly four state pictures.
  EXPECT_EQ(skin.Strip(PictureList::NotifyIconImages)->size(), 4);
  // Drawn on magenta: the corners are transparent.
  EXPECT_EQ(qAlpha(skin.Strip(PictureList::Images)->first().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(skin.Strip(PictureList::NotifyIconImages)->first().pixel(0, 0)), 0);
  // Its pictures differ from one another, so each number shows its own.
  const Pictures& pictures = *skin.Strip(PictureList::Images);
  // Every pair is compared once: for n pictures that is n(n-1)/2 checks. The streamed i and j name
  // the pair that turned out equal.
  for (qsizetype i = 0; i < pictures.size(); ++i)
    for (qsizetype j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;

  // The skin must pass the version check against the program's own version. The string check below
  // pins it to exactly that version, so the shipped skin never lags the program.
  EXPECT_TRUE(SkinVersionAccepted(QDir(folder).filePath(QStringLiteral("Skin.ini")), QString::fromLatin1(kProgramVersion)));
  IniFile skinIni;
  ASSERT_EQ(skinIni.Load(QDir(folder).filePath(QStringLiteral("Skin.ini"))), IniFile::LoadResult::Loaded);
  EXPECT_EQ(skinIni.ReadString(u"System", u"Version", QString()), QString::fromLatin1(kProgramVersion));

  test::TempFolder data;
  // The upgrade targets the program's version, writes only into a temporary data folder and is
  // given an empty date. It is needed because StyleFile::Load runs the style through it.
  const SettingsUpgrade upgrade(QString::fromLatin1(kProgramVersion), data.Path(), [] { return QDateTime(); });
  const std::optional<StyleFile> style = StyleFile::Load(QDir(folder).filePath(QStringLiteral("Style.ini")), upgrade);
  ASSERT_TRUE(style);
  EXPECT_FALSE(style->Question().isEmpty());
  // The shipped style has a question and no tools, and its Control section survives even when
  // tools are declined (Settings(false)).
  EXPECT_TRUE(style->ToolsQuestion().isEmpty());
  EXPECT_TRUE(style->Settings(false).HasSection(u"Control"));
}

}  // namespace
}  // namespace lorvo
