// The factory file that ships in "Preferences": the built-in values of the
// list-valued sections, stamped with this program's version.
#include "settings/factory_settings.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/program_version.h"
#include "core/text_codec.h"
#include "input/action_table.h"
#include "playlist/file_types.h"
#include "settings/button_section.h"
#include "settings/file_ext_section.h"
#include "settings/hot_key_section.h"
#include "settings/ini_file.h"
#include "settings/mouse_section.h"
#include "settings/notify_icon_section.h"
#include "settings/settings_upgrade.h"
#include "settings/short_cut_section.h"
#include "settings/skin_section.h"
#include "settings/tool_section.h"
#include "support/temp_folder.h"
#include "table_action_names.h"

namespace lorvo {
namespace {

// Set at build time through LORVO_DATA_FOLDER; the factory file lies under it (see Path() below).
const QString kDataFolder = QStringLiteral(LORVO_DATA_FOLDER);

// Returns an empty array when the file cannot be opened, which the first test stops on.
QByteArray ShippedBytes() {
  QFile file(kDataFolder + QLatin1String(FactorySettings::kFileName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the four file kinds, taken as FileKind values 0 to 3, with their FileTypes default lists.
FileExtSettings BuiltInFileExt() {
  FileExtSettings values;
  for (int kind = 0; kind < 4; ++kind) values.Lists[kind] = FileTypes::DefaultList(static_cast<FileKind>(kind));
  return values;
}

// One code per ActionTable entry in table order, the same layout ShortCutSection reads into.
ShortCutSettings BuiltInShortCuts() {
  ShortCutSettings values;
  for (const ActionInfo& info : ActionTable()) values.Codes.push_back(info.ShortCut);
  return values;
}

class FactoryFile : public ::testing::Test {
 protected:
  test::TableActionNames names_;
  FactorySettings factory_{kDataFolder};
};

// The shipped file must equal, byte for byte, what the sections write from the built-in values: a
// System Version stamp, then Button, FileExt, Mouse, ShortCut, NotifyIcon and Tool in that order.
// HotKey and Skin are never written, which the last test relies on.
TEST_F(FactoryFile, IsTheBuiltInValuesWrittenByTheSections) {
  IniFile ini;
  ini.WriteString(u"System", u"Version", QLatin1String(kProgramVersion));
  ButtonSettings buttons;
  FileExtSettings fileExt = BuiltInFileExt();
  MouseSettings mouse;
  ShortCutSettings shortCuts = BuiltInShortCuts();
  NotifyIconSettings tray;
  ToolSettings tools;
  ButtonSection(buttons, names_).Write(ini);
  FileExtSection(fileExt).Write(ini);
  MouseSection(mouse, names_).Write(ini);
  ShortCutSection(shortCuts, names_).Write(ini);
  NotifyIconSection(tray, names_).Write(ini);
  ToolSection(tools).Write(ini);

  const QByteArray shipped = ShippedBytes();
  ASSERT_FALSE(shipped.isEmpty());
  // Code page 932 (no byte-order mark), CR LF line ends only.
  EXPECT_FALSE(shipped.startsWith("\xEF\xBB\xBF"));
  // Every newline must belong to a CR LF pair.
  EXPECT_EQ(shipped.count('\n'), shipped.count("\r\n"));
  EXPECT_EQ(shipped, *EncodeCp932(ini.ToText()));
}

// Upgrading the shipped file with the same program version finds nothing to change.
// UpgradeSettings returns false, the copy on disk is untouched, and the loaded ini still encodes
// to the shipped bytes.
TEST_F(FactoryFile, UpgradesToItself) {
  test::TempFolder tmp;
  const QString path = tmp.Write(QStringLiteral("Default.ini"), ShippedBytes());
  IniFile ini;
  ASSERT_EQ(ini.Load(path), IniFile::LoadResult::Loaded);
  const SettingsUpgrade upgrade(QLatin1String(kProgramVersion), tmp.Path(), [] { return QDateTime::currentDateTime(); });
  EXPECT_FALSE(upgrade.UpgradeSettings(ini, path));
  EXPECT_EQ(tmp.Read(QStringLiteral("Default.ini")), ShippedBytes());
  EXPECT_EQ(*EncodeCp932(ini.ToText()), ShippedBytes());
}

// Every object is first emptied, so a Read that did nothing would fail the equality checks. Each
// Read hands the section the factory file and must return true for all six pages.
TEST_F(FactoryFile, ResetsEachBindingPageToTheBuiltInValues) {
  ButtonSettings buttons;
  buttons.Items.clear();
  FileExtSettings fileExt;
  MouseSettings mouse;
  mouse.Bindings.clear();
  ShortCutSettings shortCuts;
  NotifyIconSettings tray;
  tray.Items.fill(QString());
  ToolSettings tools;
  tools.Tools.clear();

  ButtonSection buttonSection(buttons, names_);
  FileExtSection fileExtSection(fileExt);
  MouseSection mouseSection(mouse, names_);
  ShortCutSection shortCutSection(shortCuts, names_);
  NotifyIconSection traySection(tray, names_);
  ToolSection toolSection(tools);
  for (SettingsSection* section : std::initializer_list<SettingsSection*>{
           &buttonSection, &fileExtSection, &mouseSection, &shortCutSection, &traySection, &toolSection})
    EXPECT_TRUE(factory_.Read(*section));

  EXPECT_EQ(buttons, ButtonSettings());
  EXPECT_EQ(fileExt, BuiltInFileExt());
  EXPECT_EQ(mouse, MouseSettings());
  EXPECT_EQ(shortCuts, BuiltInShortCuts());
  EXPECT_EQ(tray, NotifyIconSettings());
  EXPECT_EQ(tools, ToolSettings());
}

// HotKey and Skin have no section in the factory file, so Read returns false and leaves their
// values alone. A FactorySettings over a folder without the file also returns false and keeps the
// button list; its Path() shows where the file is looked for.
TEST_F(FactoryFile, LeavesPagesAloneWithoutTheirSectionOrWithoutTheFile) {
  HotKeySettings hotKeys;
  hotKeys.Slots = {{0x4041, QStringLiteral("StopAction")}};
  HotKeySection hotKeySection(hotKeys, names_);
  EXPECT_FALSE(factory_.Read(hotKeySection));
  SkinSettings skin{QStringLiteral("Blue")};
  SkinSection skinSection(skin);
  EXPECT_FALSE(factory_.Read(skinSection));
  EXPECT_EQ(hotKeys.Slots.size(), 1u);
  EXPECT_EQ(skin.SkinDirectory, QStringLiteral("Blue"));

  test::TempFolder tmp;
  const FactorySettings missing(tmp.Path());
  EXPECT_EQ(missing.Path(), tmp.Path() + QStringLiteral("Preferences/Default.ini"));
  ButtonSettings buttons;
  buttons.Items = {QStringLiteral("StopAction")};
  ButtonSection buttonSection(buttons, names_);
  EXPECT_FALSE(missing.Read(buttonSection));
  EXPECT_EQ(buttons.Items, QStringList{QStringLiteral("StopAction")});
}

}  // namespace
}  // namespace lorvo
