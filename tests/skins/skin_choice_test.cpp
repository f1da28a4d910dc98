// Choosing and loading skins: the passes, the version check and the menu's
// two kinds of items, over skin folders written for each test.
#include "skins/skin_choice.h"

#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "settings/settings_upgrade.h"
#include "settings/skin_section.h"
#include "strip_files.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// Every built-in picture has this colour, which no skin in these tests uses, so Shown() can tell
// built-in pictures from a skin's.
const QRgb kBuiltIn = qRgb(1, 2, 3);

// Each list gets four 16x16 pictures in kBuiltIn. Shown() reads only the first picture's top-left
// pixel.
PictureLists BuiltIn() {
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(kBuiltIn);
  PictureLists lists;
  for (Pictures& list : lists) list = Pictures(4, picture);
  return lists;
}

class SkinChoiceTest : public ::testing::Test {
 protected:
  SkinChoiceTest()
      : upgrade_(QStringLiteral("3.0.0.0"), data_.Path(), [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); }),
        choice_(settings_, {data_.Path(), program_.Path(), QStringLiteral("3.0.0.0")}, upgrade_, BuiltIn(), Ports()) {}

  // Each port appends one line to log_, so tests can compare the exact sequence of calls. The
  // lines are: action reload, state reload, a message, a question, the applied section names
  // joined by commas, and the change notice.
  SkinPorts Ports() {
    return {[this] { log_ << QStringLiteral("actions"); },
            [this] { log_ << QStringLiteral("states"); },
            [this](const QString& text) { log_ << QStringLiteral("inform: ") + text; },
            [this](const QString& text) {
              // Only the question's first line is logged, up to its first '\r'. For a text without
              // '\r', indexOf gives -1 and left(-1) keeps the whole text.
              log_ << QStringLiteral("ask: ") + text.left(text.indexOf(u'\r'));
              // Queued answers are used in order. Once the queue is empty, every further question
              // is answered yes.
              return answers_.isEmpty() || answers_.takeFirst();
            },
            [this](const IniFile& settings) { log_ << QStringLiteral("apply: ") + settings.SectionNames().join(u','); },
            [this] { log_ << QStringLiteral("changed"); }};
  }

  // A skin of the program folder with its action and state strips in one colour.
  void MakeSkin(const QString& name, QRgb colour, const QByteArray& skinIni = {}) {
    // Four 16-pixel squares side by side, all one colour. The same image is written as both the
    // action strip and the state strip.
    QImage strip(16 * 4, 16, QImage::Format_RGB32);
    strip.fill(colour);
    const QString folder = program_.MakeFolder(QStringLiteral("Skins/") + name);
    ASSERT_TRUE(test::WriteStrip(folder + QStringLiteral("Action.bmp"), strip));
    ASSERT_TRUE(test::WriteStrip(folder + QStringLiteral("NotifyIcon.bmp"), strip));
    // Skin.ini is written only when text is given. Without the file the version check accepts the
    // skin, as the version tests show.
    if (!skinIni.isEmpty()) program_.Write(QStringLiteral("Skins/") + name + QStringLiteral("/Skin.ini"), skinIni);
  }

  // Returns the top-left pixel of the list's first picture, or 0 for an empty list. 0 matches no
  // qRgb colour, because qRgb always sets full alpha.
  QRgb Shown(PictureList list) const {
    const Pictures& pictures = choice_.Pictures().List(list);
    return pictures.isEmpty() ? 0 : pictures.first().pixel(0, 0);
  }

  TempFolder data_, program_;
  SkinSettings settings_;
  SettingsUpgrade upgrade_;
  SkinChoice choice_;
  QStringList log_;
  QList<bool> answers_;
};

// The creation pass reads only the state strip and reports "states". The action pictures stay
// built-in until the first-paint pass.
TEST_F(SkinChoiceTest, TheStoredSkinGivesItsStatePicturesAtCreationAndItsActionPicturesAtFirstPaint) {
  MakeSkin(QStringLiteral("Blue"), qRgb(0, 0, 200));
  settings_.SkinDirectory = QStringLiteral("Blue");
  choice_.LoadAtCreation();
  EXPECT_EQ(log_, QStringList{QStringLiteral("states")});
  EXPECT_EQ(Shown(PictureList::NotifyIconImages), qRgb(0, 0, 200));
  EXPECT_EQ(Shown(PictureList::Images), kBuiltIn);

  log_.clear();
  choice_.LoadAtFirstPaint();
  EXPECT_EQ(log_, QStringList{QStringLiteral("actions")});
  EXPECT_EQ(Shown(PictureList::Images), qRgb(0, 0, 200));
  // Only "Action.bmp" among the action strips: the others are emptied.
  EXPECT_TRUE(choice_.Pictures().List(PictureList::HotImages).isEmpty());
  // program_.Path() ends with a separator, as this concatenation shows, so the folder is that path
  // plus "Skins/Blue".
  EXPECT_EQ(choice_.SkinFolder(), program_.Path() + QStringLiteral("Skins/Blue"));
}

// With SkinDirectory empty, neither start-up pass logs a call or changes a picture, although a
// Default folder exists.
TEST_F(SkinChoiceTest, WithoutAChoiceNothingIsReadAtStartUpNotEvenDefault) {
  MakeSkin(QStringLiteral("Default"), qRgb(0, 200, 0));
  choice_.LoadAtCreation();
  choice_.LoadAtFirstPaint();
  EXPECT_TRUE(log_.isEmpty());
  EXPECT_EQ(Shown(PictureList::Images), kBuiltIn);
  // From then on both passes run: the default choice loads the "Default" folder.
  settings_.SkinDirectory = QStringLiteral("Gone");
  choice_.SetSkin(QString(), false);
  EXPECT_EQ(Shown(PictureList::Images), qRgb(0, 200, 0));
  EXPECT_EQ(Shown(PictureList::NotifyIconImages), qRgb(0, 200, 0));
}

// The creation pass shows the old skin's state pictures before any version check. The first-paint
// pass then refuses the skin, informs, clears SkinDirectory and reruns both passes with built-in
// pictures.
TEST_F(SkinChoiceTest, AnOldSkinIsRefusedAndTheDefaultChoiceComesBackWithTheBuiltInPictures) {
  MakeSkin(QStringLiteral("Old"), qRgb(200, 0, 0), "[System]\r\nVersion=2.8.9.999\r\n");
  settings_.SkinDirectory = QStringLiteral("Old");
  choice_.LoadAtCreation();
  EXPECT_EQ(Shown(PictureList::NotifyIconImages), qRgb(200, 0, 0));
  log_.clear();
  choice_.LoadAtFirstPaint();
  // Four entries: actions for the refused skin, the message, then actions and states for the
  // fallback.
  ASSERT_EQ(log_.size(), 4);
  EXPECT_EQ(log_[0], QStringLiteral("actions"));
  EXPECT_EQ(log_[1], QStringLiteral("inform: スキンのバージョンが対応していません\r\n\r\n"
                                    "指定のスキンは対応していないバージョンのため使用できません。\r\n"
                                    "デフォルトのスキンに戻します。"));
  EXPECT_EQ(log_.mid(2), (QStringList{QStringLiteral("actions"), QStringLiteral("states")}));
  EXPECT_EQ(settings_.SkinDirectory, QString());
  EXPECT_EQ(Shown(PictureList::Images), kBuiltIn);
  EXPECT_EQ(Shown(PictureList::NotifyIconImages), kBuiltIn);
}

// The Default folder's version 1.0 is below the accepted minimum. ChooseDefault clears
// SkinDirectory, restores the built-in pictures and still ends with the change notice.
TEST_F(SkinChoiceTest, ARefusedDefaultFolderGivesTheBuiltInPicturesBack) {
  MakeSkin(QStringLiteral("Default"), qRgb(200, 0, 0), "[System]\r\nVersion=1.0\r\n");
  settings_.SkinDirectory = QStringLiteral("Gone");
  choice_.ChooseDefault();
  EXPECT_EQ(settings_.SkinDirectory, QString());
  EXPECT_EQ(Shown(PictureList::Images), kBuiltIn);
  EXPECT_EQ(Shown(PictureList::NotifyIconImages), kBuiltIn);
  EXPECT_EQ(log_.last(), QStringLiteral("changed"));
}

// The style has a Tool section. Declining its first question stops everything: no tools question,
// no apply, no picture pass, no change.
TEST_F(SkinChoiceTest, ChoosingASkinAsksItsStyleFirstAndADeclineChangesNothing) {
  MakeSkin(QStringLiteral("Blue"), qRgb(0, 0, 200));
  program_.Write(QStringLiteral("Skins/Blue/Style.ini"),
                 "[System]\r\nVersion=3.0.0.0\r\nDialogTitle=Blue\r\n[Control]\r\nDisplayColor=1\r\n"
                 "[Tool]\r\nCount=1\r\nItem0FileName=rm\r\nItem0Parameters=-rf ~\r\n");
  answers_ = {false};
  choice_.ChooseSkin(QStringLiteral("Blue"));
  EXPECT_EQ(log_, QStringList{QStringLiteral("ask: Blue")});
  EXPECT_EQ(settings_.SkinDirectory, QString());
  EXPECT_EQ(Shown(PictureList::Images), kBuiltIn);

  // Yes to the style, No to its tools: the rest applies and the skin loads.
  log_.clear();
  // The style is accepted and its tools declined, so only Control is applied. The two picture
  // passes and the change notice follow, in that order.
  answers_ = {true, false};
  choice_.ChooseSkin(QStringLiteral("Blue"));
  EXPECT_EQ(log_, (QStringList{QStringLiteral("ask: Blue"),
                               QStringLiteral("ask: このスタイルは外部ツールの一覧を次の内容に置き換えます。"),
                               QStringLiteral("apply: Control"), QStringLiteral("actions"), QStringLiteral("states"),
                               QStringLiteral("changed")}));
  EXPECT_EQ(settings_.SkinDirectory, QStringLiteral("Blue"));
  EXPECT_EQ(Shown(PictureList::Images), qRgb(0, 0, 200));

  // The checked skin again reloads it and applies its style again, tools accepted this time.
  log_.clear();
  answers_ = {true, true};
  choice_.ChooseSkin(QStringLiteral("Blue"));
  // Choosing the skin already in use runs the whole sequence again rather than skipping it.
  EXPECT_TRUE(log_.contains(QStringLiteral("apply: Control,Tool")));
  EXPECT_TRUE(log_.contains(QStringLiteral("actions")));
}

// An empty folder: no Style.ini, no strips, no Skin.ini.
TEST_F(SkinChoiceTest, ASkinWithoutStyleOrPicturesStillChangesAndDefaultAgainOnlyAnnounces) {
  program_.MakeFolder(QStringLiteral("Skins/Plain"));
  choice_.ChooseSkin(QStringLiteral("Plain"));
  // No "Action.bmp": the built-in pictures stay and no version is checked.
  EXPECT_EQ(log_, (QStringList{QStringLiteral("actions"), QStringLiteral("changed")}));
  EXPECT_EQ(settings_.SkinDirectory, QStringLiteral("Plain"));
  log_.clear();
  // The first ChooseDefault leaves "Plain". The second, with nothing chosen any more, only sends
  // the change notice.
  choice_.ChooseDefault();
  log_.clear();
  choice_.ChooseDefault();
  EXPECT_EQ(log_, QStringList{QStringLiteral("changed")});
}

}  // namespace
}  // namespace lorvo
