// A JPEG dropped on the display becomes the playing track's folder cover,
// after a question; a cover already there goes to the trash.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/message_table.h"
#include "images/album_art.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

class AlbumArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trash lives in the test's own data folder.
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    // The trash follows XDG_DATA_HOME, so this run's trash lands in share/Trash inside the
    // temporary folder, which is where Trashed() reads its files.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.MakeFolder(QStringLiteral("share"))));
    song_ = folder_.Write(QStringLiteral("album/song.mp3"), "mp3");
    // Only the cover's path is set here. Tests that need an existing cover write it themselves.
    cover_ = folder_.File(QStringLiteral("album/Folder.jpg"));
    // The ports record every question and warning, and the question port returns answer_. A path
    // shown in a question is shortened to an ellipsis plus the file name, which the expected
    // question text relies on.
    ports_ = {[this](const QString& question) {
                questions_ << question;
                return answer_;
              },
              [this](const QString& warning) { warnings_ << warning; },
              [](const QString& path) { return QStringLiteral("…") + QFileInfo(path).fileName(); }};
  }
  // Restores the variable so that later tests see the original data folder.
  void TearDown() override { qputenv("XDG_DATA_HOME", savedDataHome_); }

  QStringList Trashed() const {
    return QDir(folder_.File(QStringLiteral("share/Trash/files"))).entryList(QDir::Files);
  }

  TempFolder folder_;
  QByteArray savedDataHome_;
  QString song_, cover_;
  bool answer_ = true;
  QStringList questions_, warnings_;
  AlbumArtPorts ports_;
};

TEST_F(AlbumArtTest, AJpegIsCopiedAsTheFoldersCoverAfterTheQuestion) {
  // An upper-case .JPG is accepted, and the copy is named Folder.jpg beside the track.
  const QString picture = folder_.Write(QStringLiteral("drop/SCAN.JPG"), "new cover");
  EXPECT_EQ(RegisterAlbumArt(picture, song_, ports_), AlbumArtResult::Registered);
  ASSERT_EQ(questions_.size(), 1);
  EXPECT_EQ(questions_[0], WordingText(Wording::AlbumArtQuestion).arg(QStringLiteral("…Folder.jpg")));
  EXPECT_TRUE(questions_[0].startsWith(QStringLiteral("このファイルをアルバムアートとして登録しますか？")));
  EXPECT_EQ(folder_.Read(QStringLiteral("album/Folder.jpg")), QByteArray("new cover"));
  EXPECT_TRUE(QFile::exists(picture)) << "the dropped file stays where it was";
}

TEST_F(AlbumArtTest, AnExistingCoverGoesToTheTrashNotAway) {
  // Replacing an existing cover moves the old file into the trash, where it keeps its name and
  // content.
  folder_.Write(QStringLiteral("album/Folder.jpg"), "old cover");
  const QString picture = folder_.Write(QStringLiteral("drop/new.jpeg"), "new cover");
  EXPECT_EQ(RegisterAlbumArt(picture, song_, ports_), AlbumArtResult::Registered);
  EXPECT_EQ(folder_.Read(QStringLiteral("album/Folder.jpg")), QByteArray("new cover"));
  ASSERT_EQ(Trashed(), QStringList{QStringLiteral("Folder.jpg")});
  EXPECT_EQ(folder_.Read(QStringLiteral("share/Trash/files/Folder.jpg")), QByteArray("old cover"));
}

TEST_F(AlbumArtTest, DeclinedNotJpegAndAddressesLeaveEverythingAlone) {
  folder_.Write(QStringLiteral("album/Folder.jpg"), "old cover");
  const QString jpeg = folder_.Write(QStringLiteral("drop/new.jpg"), "new cover");
  const QString png = folder_.Write(QStringLiteral("drop/new.png"), "png");

  // A declined question and a non-JPEG each stop the registration, and only the PNG raises a
  // warning. Addresses and an empty track path are refused without a question, so the count stays
  // at the one asked for the declined JPEG.
  answer_ = false;
  EXPECT_EQ(RegisterAlbumArt(jpeg, song_, ports_), AlbumArtResult::Declined);
  EXPECT_EQ(RegisterAlbumArt(png, song_, ports_), AlbumArtResult::NotJpeg);
  EXPECT_EQ(warnings_, QStringList{WordingText(Wording::AlbumArtJpegOnly)});
  answer_ = true;
  EXPECT_EQ(RegisterAlbumArt(jpeg, QStringLiteral("http://example.com/live.mp3"), ports_), AlbumArtResult::NotOffered);
  EXPECT_EQ(RegisterAlbumArt(jpeg, QString(), ports_), AlbumArtResult::NotOffered);
  EXPECT_EQ(questions_.size(), 1);
  EXPECT_EQ(folder_.Read(QStringLiteral("album/Folder.jpg")), QByteArray("old cover"));
  EXPECT_TRUE(Trashed().isEmpty());
}

TEST_F(AlbumArtTest, AFailedCopyKeepsTheOldCoverAndSaysSo) {
  folder_.Write(QStringLiteral("album/Folder.jpg"), "old cover");
  // A source that was never written makes the copy fail. The warning names the full cover path,
  // and the old cover is neither replaced nor trashed.
  const QString unreadable = folder_.File(QStringLiteral("drop/gone.jpg"));
  EXPECT_EQ(RegisterAlbumArt(unreadable, song_, ports_), AlbumArtResult::Failed);
  EXPECT_EQ(warnings_, QStringList{WordingText(Wording::CannotCreateFile).arg(cover_)});
  EXPECT_EQ(folder_.Read(QStringLiteral("album/Folder.jpg")), QByteArray("old cover"));
  EXPECT_TRUE(Trashed().isEmpty());
}

}  // namespace
}  // namespace lorvo
