// The skin menu's items: which folders, in which order, with which captions.
#include "skins/skin_menu.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// Captions and Hints each take one field from every item, in menu order.
QStringList Captions(const SkinMenu& menu) {
  QStringList captions;
  for (const MenuEntry& item : menu.Items) captions << item.Caption;
  return captions;
}

QStringList Hints(const SkinMenu& menu) {
  QStringList hints;
  for (const MenuEntry& item : menu.Items) hints << item.Hint;
  return hints;
}

class SkinMenuTest : public ::testing::Test {
 protected:
  // The data folder's Skins is passed before the program's. compare 1 gives digit-aware order and
  // 0 gives locale order, as the first test shows. Each item's Choose appends its name to chosen_.
  SkinMenu Build(const QString& current, uint8_t compare = 1, TextMeasure measure = {}) {
    return BuildSkinMenu({data_.File(QStringLiteral("Skins")), program_.File(QStringLiteral("Skins"))},
                         {current, compare, std::move(measure)}, [this](const QString& name) { chosen_ << name; });
  }
  TempFolder data_, program_;
  QStringList chosen_;
};

TEST_F(SkinMenuTest, ListsTheFoldersOfBothSkinsFoldersOnceWithoutDefaultAndHiddenOnes) {
  for (const char* name : {"Skin10", "skin2", "Default", ".hidden", "Both"}) program_.MakeFolder(QStringLiteral("Skins/") + QString::fromLatin1(name));
  for (const char* name : {"DEFAULT", "Both", "Mine"}) data_.MakeFolder(QStringLiteral("Skins/") + QString::fromLatin1(name));
  // A plain file in Skins is not listed as a skin.
  program_.Write(QStringLiteral("Skins/Pictures.txt"), "a file, not a skin");
  // The data copy of "Both" has a quoted caption; the quotes do not appear in the menu.
  data_.Write(QStringLiteral("Skins/Both/Skin.ini"), "[System]\r\nCaption=\"The user's\"\r\n");
  program_.Write(QStringLiteral("Skins/Both/Skin.ini"), "[System]\r\nCaption=The program's\r\n");

  // Logical order reads digit runs as numbers; the user's copy of a name is the one shown.
  const SkinMenu menu = Build(QString());
  // Default in any case and ".hidden" are left out, and "Both" appears once. skin2 comes before
  // Skin10 because 2 < 10 and letter case is ignored.
  EXPECT_EQ(Hints(menu), (QStringList{QStringLiteral("Both"), QStringLiteral("Mine"), QStringLiteral("skin2"),
                                      QStringLiteral("Skin10")}));
  EXPECT_EQ(Captions(menu), (QStringList{QStringLiteral("&1: The user's"), QStringLiteral("&2: Mine"),
                                         QStringLiteral("&3: skin2"), QStringLiteral("&4: Skin10")}));
  // Locale order reads the digits as characters.
  EXPECT_EQ(Hints(Build(QString(), 0)), (QStringList{QStringLiteral("Both"), QStringLiteral("Mine"),
                                                     QStringLiteral("Skin10"), QStringLiteral("skin2")}));
  // All items are checkable and share one positive radio group.
  for (const MenuEntry& item : menu.Items) {
    EXPECT_TRUE(item.Checkable);
    EXPECT_EQ(item.RadioGroup, menu.Items.front().RadioGroup);
    EXPECT_GT(item.RadioGroup, 0);
  }
  // With no current skin, Default is the checked entry.
  EXPECT_TRUE(menu.DefaultChecked);

  // The third item's Choose hands its folder name to the callback.
  menu.Items[2].Choose();
  EXPECT_EQ(chosen_, QStringList{QStringLiteral("skin2")});
}

// "bLUE" still checks Blue. A name with no folder, such as "Green", checks Default instead.
TEST_F(SkinMenuTest, ChecksTheCurrentSkinIgnoringCaseElseDefault) {
  for (const char* name : {"Blue", "Red"}) program_.MakeFolder(QStringLiteral("Skins/") + QString::fromLatin1(name));
  const SkinMenu blue = Build(QStringLiteral("bLUE"));
  EXPECT_TRUE(blue.Items[0].Checked);
  EXPECT_FALSE(blue.Items[1].Checked);
  EXPECT_FALSE(blue.DefaultChecked);
  const SkinMenu gone = Build(QStringLiteral("Green"));
  EXPECT_FALSE(gone.Items[0].Checked || gone.Items[1].Checked);
  EXPECT_TRUE(gone.DefaultChecked);
  EXPECT_TRUE(Build(QStringLiteral("Default")).DefaultChecked);
}

TEST_F(SkinMenuTest, AcceleratorsRunOutAfterZAndCaptionsAreCutToTheMenuWidth) {
  // Folders s00 to s37 are zero-padded, so their names sort the same way in either order.
  for (int i = 0; i < 38; ++i) program_.MakeFolder(QStringLiteral("Skins/s%1").arg(i, 2, 10, QLatin1Char('0')));
  program_.Write(QStringLiteral("Skins/s00/Skin.ini"), "[System]\r\nCaption=\"Rock & Roll\"\r\n");
  program_.Write(QStringLiteral("Skins/s01/Skin.ini"),
                 "[System]\r\nCaption=" + QByteArray(500, 'w') + "\r\n");
  // One pixel a character: 410 in all, the accelerator's part included.
  const SkinMenu menu = Build(QString(), 1, [](const QString& text) { return static_cast<int>(text.size()); });
  ASSERT_EQ(menu.Items.size(), 38u);
  // A '&' in a caption is doubled so the menu shows it instead of taking it as an accelerator.
  EXPECT_EQ(menu.Items[0].Caption, QStringLiteral("&1: Rock && Roll"));
  const QString cut = menu.Items[1].Caption;
  EXPECT_TRUE(cut.startsWith(QStringLiteral("&2: www"))) << cut.toStdString();
  EXPECT_TRUE(cut.endsWith(QStringLiteral("w..."))) << cut.toStdString();
  // The 500-character caption is cut to exactly 410 characters, counting "&2: " and the "..."
  // ending.
  EXPECT_EQ(cut.size(), 410);
  // Items 1 to 9 get accelerators 1 to 9 and the tenth gets 0. A to Z cover the next 26, so 36
  // items have one and the 37th has none.
  EXPECT_EQ(menu.Items[9].Caption, QStringLiteral("&0: s09"));
  EXPECT_EQ(menu.Items[10].Caption, QStringLiteral("&A: s10"));
  EXPECT_EQ(menu.Items[35].Caption, QStringLiteral("&Z: s35"));
  EXPECT_EQ(menu.Items[36].Caption, QStringLiteral("s36"));
}

// Neither Skins folder exists, so there are no items and Default stays checked.
TEST_F(SkinMenuTest, NoSkinsFoldersGiveNoItems) {
  const SkinMenu menu = Build(QStringLiteral("Blue"));
  EXPECT_TRUE(menu.Items.empty());
  EXPECT_TRUE(menu.DefaultChecked);
}

}  // namespace
}  // namespace lorvo
