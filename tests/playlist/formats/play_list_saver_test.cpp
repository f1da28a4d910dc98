/*
 * Tests PlayListSaver's choice of file name, filter and target file against a fake dialog that
 * records its inputs and returns a scripted answer. The proposed name and filter come from the
 * list's source: a PLS file, a folder, a missing ASX file or nothing at all. Save As replaces any
 * typed extension with the one of the chosen filter. Save writes to the list's own file only when
 * that file has a writer, and asks otherwise. Success is reported through ShowSaved and failure
 * through ShowError, and the tests count both.
 */
#include <gtest/gtest.h>

#include "core/message_table.h"
#include "playlist/file_types.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Records what the saver passed to the dialog. An empty choice stands for the user cancelling.
class FakeSaveUi : public SaveListUi {
 public:
  std::optional<Choice> AskSaveName(const QString& proposedName, const QStringList& filters,
                                    int selectedFilter) override {
    proposed = proposedName;
    shownFilters = filters;
    selected = selectedFilter;
    ++asked;
    return choice;
  }
  // Stores the Saved notice's status text, so tests can compare it with the message shown to the
  // user.
  void ShowSaved() override { messages.append(NoticeMessage(Notice::Saved).Status); }
  void ShowError(const QString& text) override { errors.append(text); }

  std::optional<Choice> choice;
  QString proposed;
  QStringList shownFilters;
  int selected = -1;
  int asked = 0;
  QStringList messages, errors;
};

class PlayListSaverTest : public ::testing::Test {
 protected:
  PlayListSaverTest() : files_(types_), saver_(files_, ui_) {}
  test::TempFolder folder_;
  FileTypes types_;
  PlayListFile files_;
  FakeSaveUi ui_;
  PlayListSaver saver_;
  const TFileList entries_ = {{"/m/a.mp3", 61000}};
};

TEST_F(PlayListSaverTest, ProposalsFollowTheListSource) {
  const QString pls = folder_.Write("lists/mine.pls", "[playlist]\r\nNumberOfEntries=0\r\n");
  struct Case {
    QString source;
    QString name;
    int filter;
  };
  // The filter index follows the source's extension: 1 for ".pls", 2 for ".asx", 0 otherwise. An
  // existing PLS file proposes its path without the extension. A folder proposes its name before
  // the dot, and a missing ".asx" proposes only "gone".
  const Case cases[] = {
      {pls, folder_.File("lists/mine"), 1},
      {folder_.MakeFolder("My.Album"), "My", 0},  // a folder proposes its own name
      {folder_.File("gone.asx"), "gone", 2},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayListSaver::ProposedName(c.source), c.name) << c.source.toStdString();
    EXPECT_EQ(PlayListSaver::ProposedFilter(c.source), c.filter) << c.source.toStdString();
  }
  EXPECT_EQ(PlayListSaver::SaveFilters(),
            (QStringList{"M3U ファイル (*.m3u)", "PLS ファイル (*.pls)", "ASX ファイル (*.asx)"}));
}

TEST_F(PlayListSaverTest, SaveAsUsesTheChosenFiltersExtension) {
  // The user typed "out.txt" but chose filter 2, so the file is written as "out.asx".
  ui_.choice = SaveListUi::Choice{folder_.File("out.txt"), 2};
  EXPECT_EQ(saver_.SaveListAs(folder_.Path(), entries_, true), folder_.File("out.asx"));
  EXPECT_TRUE(QFile::exists(folder_.File("out.asx")));
  EXPECT_EQ(ui_.messages, QStringList{"保存しました"});

  ui_.choice.reset();
  // Cancelling returns an empty name and shows no second message.
  EXPECT_EQ(saver_.SaveListAs(folder_.Path(), entries_, true), QString());
  EXPECT_EQ(ui_.messages.size(), 1);
}

TEST_F(PlayListSaverTest, SaveWritesToItsOwnFileOrAsks) {
  const QString own = folder_.Write("own.m3u", "#EXTM3U\r\n");
  // The list's own M3U file is writable, so Save writes it without asking. 61000 ms is already
  // whole seconds and reads back unchanged.
  EXPECT_EQ(saver_.SaveList(own, own, entries_, false), own);
  EXPECT_EQ(ui_.asked, 0);
  EXPECT_EQ(files_.ReadPlayListFile(own), (TFileList{{"/m/a.mp3", 61000 / 1000 * 1000}}));

  // A list opened from a folder has no file of its own.
  ui_.choice = SaveListUi::Choice{folder_.File("new"), 0};
  // Filter 0 adds ".m3u" to the name "new" that the user chose.
  EXPECT_EQ(saver_.SaveList(folder_.Path(), folder_.Path(), entries_, false), folder_.File("new.m3u"));
  EXPECT_EQ(ui_.asked, 1);

  // A play list type without a writer asks too, rather than report a save
  // that wrote nothing.
  const QString wax = folder_.Write("old.wax", "x");
  ui_.choice.reset();
  // Cancelling that question leaves the ".wax" file with its old contents.
  EXPECT_EQ(saver_.SaveList(wax, wax, entries_, false), QString());
  EXPECT_EQ(ui_.asked, 2);
  EXPECT_EQ(folder_.Read(wax), "x");

  // An unwritable place is an error, not a success.
  ui_.choice = SaveListUi::Choice{folder_.File("missing/x.m3u"), 0};
  // The dialog points into a folder that does not exist. The write fails and is reported once, and
  // the count of saved messages stays at 2.
  EXPECT_EQ(saver_.SaveListAs({}, entries_, false), QString());
  EXPECT_EQ(ui_.errors.size(), 1);
  EXPECT_EQ(ui_.messages.size(), 2);
}

}  // namespace
}  // namespace lorvo
