// The presets submenu: the settings files of the presets folder, in the
// list's name order, captioned by their own caption or their name, numbered
// with accelerators while there are any, cut to the menu width, and applied
// when chosen.
#include "app/preset_menu.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

class PresetMenuTest : public ::testing::Test {
 protected:
  std::vector<MenuEntry> Entries(bool showExt = false) {
    PresetMenu menu(folder.Path(), [showExt] { return PresetMenuSettings{1, showExt, [](const QString& text) {
                                                                         return static_cast<int>(text.size()) * 10;
                                                                       }}; },
                    [this](const QString& path) { applied << path; });
    return menu.Entries();
  }
  static QStringList Captions(const std::vector<MenuEntry>& entries) {
    QStringList captions;
    for (const MenuEntry& entry : entries) captions << entry.Caption;
    return captions;
  }

  test::TempFolder folder;
  QStringList applied;
};

TEST_F(PresetMenuTest, SettingsFilesAreListedInNameOrderWithTheirCaptionsAndApplyWhenChosen) {
  folder.Write(QStringLiteral("b.ini"), "[System]\r\nCaption=\"Beta & co\"\r\n");
  folder.Write(QStringLiteral("a10.ini"), "[General]\r\n");
  folder.Write(QStringLiteral("a9.INI"), "");
  folder.Write(QStringLiteral("Default.ini"), "[System]\r\nCaption=\"\"\r\n");
  folder.Write(QStringLiteral("notes.txt"), "");
  folder.MakeFolder(QStringLiteral("folder.ini"));
  const std::vector<MenuEntry> entries = Entries();
  // Numbers count as numbers; the factory file is listed like any other.
  EXPECT_EQ(Captions(entries), (QStringList{QStringLiteral("&1: a9"), QStringLiteral("&2: a10"),
                                            QStringLiteral("&3: Beta && co"), QStringLiteral("&4: Default")}));
  EXPECT_EQ(entries[1].Hint, folder.File(QStringLiteral("a10.ini")));
  entries[2].Choose();
  EXPECT_EQ(applied, QStringList{folder.File(QStringLiteral("b.ini"))});
  EXPECT_EQ(Captions(Entries(true))[0], QStringLiteral("&1: a9.INI"));
}

TEST_F(PresetMenuTest, AcceleratorsRunOutAfterZAndLongCaptionsAreCut) {
  for (int n = 0; n < 38; ++n) folder.Write(QStringLiteral("p%1.ini").arg(n, 2, 10, QChar(u'0')), "");
  folder.Write(QStringLiteral("q.ini"), "[System]\r\nCaption=\"" + QByteArray(60, 'x') + "\"\r\n");
  const QStringList captions = Captions(Entries());
  ASSERT_EQ(captions.size(), 39);
  EXPECT_EQ(captions[9], QStringLiteral("&0: p09"));
  EXPECT_EQ(captions[10], QStringLiteral("&A: p10"));
  EXPECT_EQ(captions[35], QStringLiteral("&Z: p35"));
  EXPECT_EQ(captions[36], QStringLiteral(": p36"));
  // 41 characters of 10 px are 410 px: the longest start that fits with "...".
  EXPECT_EQ(captions[38], QStringLiteral(": ") + QString(36, u'x') + QStringLiteral("..."));
}

}  // namespace
}  // namespace lorvo
