// The address box and the folder box in the composed window on the offscreen
// platform: typing searches or opens, the drop-down follows the address mode,
// the folder box walks sibling folders, and the boxes' file actions and drops.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/ui/client_area.h"
#include "app/ui/list_panel.h"
#include "app/ui/player_form.h"
#include "app/ui/status_bar_panels.h"
#include "input/action_catalogue.h"
#include "playlist/address_text.h"
#include "playlist/ui/address_box.h"
#include "playlist/ui/sub_box.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

// Builds the whole player window over a temporary folder and finds the address box and the folder
// box by object name. XDG_DATA_HOME points into the folder, so the trash lands there.
class AddressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old value is saved so TearDown can put it back. The recycle test later looks for the
    // file under share/Trash.
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.MakeFolder(QStringLiteral("share"))));
    folder.MakeFolder(QStringLiteral("Preferences"));
    // Searches select every match.
    folder.Write(QStringLiteral("LorvoPlayer.ini"),
                 "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nSearchMode=1\r\n");
    // The program, data and working folders all point at the temporary folder, so the settings
    // file written above is the one the form reads.
    StartupState startup;
    startup.ProgramFolder = startup.DataFolder = startup.WorkingFolder = folder.Path();
    form = std::make_unique<TPlayerForm>(startup, nullptr);
    form->show();
    QApplication::setActiveWindow(form.get());
    // Waits up to 30 seconds for the form to report ready before any box is looked up.
    ASSERT_TRUE(test::WaitFor([this] { return form->Ready(); }, 30000));
    box = form->findChild<AddressBox*>(QStringLiteral("AddressBox"));
    subBox = form->findChild<SubBox*>(QStringLiteral("SubBox"));
    ASSERT_TRUE(box && subBox);
  }
  void TearDown() override {
    // The form goes first, so its destruction still runs with the temporary data home set.
    form.reset();
    qputenv("XDG_DATA_HOME", savedDataHome_);
  }

  // Other item views exist, such as a box's drop-down, so the view is picked by its ListPanel
  // parent.
  QAbstractItemView* ListView() const {
    for (auto* view : form->findChildren<QAbstractItemView*>())
      if (qobject_cast<ListPanel*>(view->parentWidget())) return view;
    return nullptr;
  }
  QList<int> SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : ListView()->selectionModel()->selectedIndexes()) rows << index.row();
    // Sorted so that comparisons don't depend on the order in which the selection model reports
    // indexes.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  QString Status() const { return form->findChild<StatusBarPanels*>()->PanelText(0); }
  // The files as the list's entries, through the clipboard; names ending in
  // ".png" are small pictures that open, the rest fail to.
  QStringList Load(std::initializer_list<const char*> names) {
    QStringList files;
    for (const char* name : names) {
      // Every file first gets one byte of text. The .png ones are then overwritten with a real 16
      // by 16 picture.
      files << folder.Write(QString::fromUtf8(name), "x");
      if (files.last().endsWith(QLatin1String(".png"))) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(picture.save(files.last()));
      }
    }
    // Pasting the newline-joined paths adds them as entries. The wait for the row count means Load
    // returns only once the list holds every file.
    QGuiApplication::clipboard()->setText(files.join(u'\n'));
    EXPECT_TRUE(form->Actions().Execute(u"ListBoxPasteAction"));
    EXPECT_TRUE(test::WaitFor([&] { return ListView()->model()->rowCount() == files.size(); }, 10000));
    return files;
  }
  // Keys go where the application sends them: to the focused box.
  QWidget* Focused() const { return QApplication::focusWidget(); }
  // True when the box itself or a child of it, such as its line edit, has the focus.
  bool BoxFocused() const { return Focused() && (Focused() == box || box->isAncestorOf(Focused())); }
  // Dialogs and pop-ups that were open may have taken the window's activation.
  void FocusBox() {
    QApplication::setActiveWindow(form.get());
    box->setFocus();
    ASSERT_TRUE(test::WaitFor([this] { return BoxFocused(); }, 5000));
  }
  void Type(const QString& text) {
    FocusBox();
    // Selecting all and pressing Backspace clears the box through the keyboard. The typed text
    // then replaces it, key by key, through the box's normal key handling.
    box->lineEdit()->selectAll();
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    QTest::keyClicks(Focused(), text);
  }
  // Answers the next message box with `button`, keeping its text.
  void Answer(QMessageBox::StandardButton button) {
    // The zero timer runs inside the message box's own event loop, after the action has opened it.
    // The text is recorded before the button closes it, so Answer must be called before the
    // action.
    QTimer::singleShot(0, [this, button] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(message);
      asked << message->text();
      message->button(button)->click();
    });
  }
  void Drop(QWidget* target, const QString& format, const QString& text) {
    QMimeData data;
    data.setData(format, text.toUtf8());
    const QPoint at = target->rect().center();
    // The widget must accept the drag-enter before the drop is sent; the test fails at once if it
    // does not.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

  test::TempFolder folder;
  std::unique_ptr<TPlayerForm> form;
  AddressBox* box = nullptr;
  SubBox* subBox = nullptr;
  QStringList asked;
  QByteArray savedDataHome_;
};

// The image shows the box's mode: Open for an empty box, Search for words, File for a path.
TEST_F(AddressBarTest, TypingAWordSearchesAfterTheTimerAndAPathSwitchesToOpening) {
  Load({"red one.mp3", "blue.mp3", "red two.mp3"});
  ListView()->clearSelection();
  ASSERT_EQ(box->ImageLabel().Image(), AddressImage::Open);

  Type(QStringLiteral("red"));
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::Search);
  // Nothing is searched before the timer fires.
  EXPECT_TRUE(SelectedRows().isEmpty());
  // Rows 0 and 2 are the two names containing "red". SearchMode=1 in the settings makes the search
  // select both.
  ASSERT_TRUE(test::WaitFor([this] { return SelectedRows() == QList<int>{0, 2}; }, 5000));
  EXPECT_EQ(Status(), QStringLiteral("検索: 2個見つかりました"));

  // A path switches the box to File mode. After 300 ms the status still holds the last search's
  // count, so no search ran on the path.
  Type(QStringLiteral("/tmp/x"));
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::File);
  QTest::qWait(300);
  EXPECT_EQ(Status(), QStringLiteral("検索: 2個見つかりました"));

  // A search while typing leaves the focus in the box for the next keys.
  Type(QStringLiteral("bl"));
  ASSERT_TRUE(test::WaitFor([this] { return Status() == QStringLiteral("検索: 1個見つかりました"); }, 5000));
  EXPECT_EQ(SelectedRows(), QList<int>{1});
  EXPECT_TRUE(BoxFocused());
  QTest::keyClick(Focused(), Qt::Key_U);
  EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("blu"));

  // Back to words, then Enter searches at once.
  Type(QStringLiteral("blue"));
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::Search);
  // The selection is checked straight after Enter, with no wait, so this search cannot have come
  // from the timer.
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(SelectedRows(), QList<int>{1});
  EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("blue"));
}

TEST_F(AddressBarTest, PlayListModeOffersTheListWithTheCurrentEntrySelectedAndChoosingPlays) {
  const QStringList files = Load({"a.png", "b.png", "c.png"});
  ActionCatalogue& actions = form->Actions();
  // Track1Action opens the entry at index 1, and its path then appears in the box.
  ASSERT_TRUE(actions.Execute(u"Track1Action"));
  ASSERT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == files[1]; }, 10000));
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::File);

  ASSERT_TRUE(actions.Execute(u"AddressPlaylistModeAction"));
  EXPECT_TRUE(actions.Find(u"AddressPlaylistModeAction")->isChecked());
  EXPECT_FALSE(actions.Find(u"AddressFileHistoryModeAction")->isChecked());
  EXPECT_EQ(Status(), QStringLiteral("プレイリストモード"));

  // In play-list mode the drop-down lists the three entries, with the current one selected and
  // shown in bold. Opening it leaves the box's text as it was.
  box->showPopup();
  ASSERT_EQ(box->view()->model()->rowCount(), 3);
  EXPECT_EQ(box->view()->currentIndex().row(), 1);
  EXPECT_TRUE(box->view()->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(box->lineEdit()->text(), files[1]);
  box->hidePopup();
  // Emitting activated(2) makes the choice of the third row without a mouse.
  emit box->activated(2);
  EXPECT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == files[2]; }, 10000));

  // Down steps to the next entry, wrapping.
  FocusBox();
  // From the third entry, Down wraps to the first.
  QTest::keyClick(Focused(), Qt::Key_Down);
  EXPECT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == files[0]; }, 10000))
      << box->lineEdit()->text().toStdString();
}

TEST_F(AddressBarTest, TheFolderBoxStaysOnItsFolderWhenAnEmptySiblingIsChosen) {
  // Three sibling folders: a and c each hold a file, and b is empty.
  folder.Write(QStringLiteral("music/a/1.mp3"), "x");
  folder.MakeFolder(QStringLiteral("music/b"));
  folder.Write(QStringLiteral("music/c/2.mp3"), "x");
  // Enter opens the path the box holds.
  Type(folder.File("music/a"));
  QTest::keyClick(Focused(), Qt::Key_Return);
  // Opening music/a leaves only that folder in the folder box and puts it in the box's tooltip.
  ASSERT_TRUE(test::WaitFor([&] { return subBox->count() == 1 && subBox->Name(0) == folder.File("music/a"); }, 10000));
  EXPECT_EQ(subBox->toolTip(), QStringLiteral("再生元: ") + folder.File("music/a"));

  subBox->showPopup();
  // The popup lists the three siblings, with music/a current at index 0.
  ASSERT_EQ(subBox->count(), 3);
  EXPECT_EQ(subBox->currentIndex(), 0);
  subBox->hidePopup();
  // Choosing the empty b sends the box back to index 0 and keeps the list at its one entry. The 50
  // ms wait checks that it doesn't change afterwards.
  subBox->setCurrentIndex(1);
  emit subBox->activated(1);
  EXPECT_TRUE(test::WaitFor([&] { return subBox->currentIndex() == 0; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(subBox->currentIndex(), 0);
  EXPECT_EQ(ListView()->model()->rowCount(), 1);

  // Shown and hidden as before, so the sibling list is in the box when index 2, music/c, is
  // activated.
  subBox->showPopup();
  subBox->hidePopup();
  emit subBox->activated(2);
  EXPECT_TRUE(test::WaitFor([&] { return subBox->count() == 1 && subBox->Name(0) == folder.File("music/c"); }, 10000));

  // Up walks to the previous folder that holds something, past the empty one.
  subBox->setFocus();
  // Up from music/c skips the empty b and lands on music/a.
  QTest::keyClick(subBox, Qt::Key_Up);
  EXPECT_TRUE(test::WaitFor([&] { return subBox->count() == 1 && subBox->Name(0) == folder.File("music/a"); }, 10000))
      << subBox->Name(0).toStdString();
}

TEST_F(AddressBarTest, RecyclingTheAddressBoxFileDeletesItsEntryAndEmptiesTheBox) {
  const QStringList files = Load({"keep.mp3", "gone.mp3"});
  ActionCatalogue& actions = form->Actions();
  // Recycling stays disabled until a file is in the box. Track1Action then opens gone.mp3.
  EXPECT_FALSE(actions.Find(u"AddressBoxRecycleFileAction")->isEnabled());
  ASSERT_TRUE(actions.Execute(u"Track1Action"));
  ASSERT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == files[1]; }, 10000));
  ASSERT_TRUE(actions.Find(u"AddressBoxRecycleFileAction")->isEnabled());

  // Answering No keeps the file. The question names only the file's base name.
  Answer(QMessageBox::No);
  ASSERT_TRUE(actions.Execute(u"AddressBoxRecycleFileAction"));
  EXPECT_EQ(asked, QStringList{QStringLiteral("次のファイルをごみ箱に移しますか？\r\n\r\ngone.mp3")});
  EXPECT_TRUE(QFile::exists(files[1]));

  Answer(QMessageBox::Yes);
  ASSERT_TRUE(actions.Execute(u"AddressBoxRecycleFileAction"));
  EXPECT_FALSE(QFile::exists(files[1]));
  // With XDG_DATA_HOME at share, the trash's files folder is share/Trash/files.
  EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("share/Trash/files/gone.mp3"))));
  EXPECT_EQ(ListView()->model()->rowCount(), 1);
  // Afterwards the entry is gone, the box is empty with the Open image, and recycling is disabled
  // again.
  EXPECT_TRUE(box->lineEdit()->text().isEmpty());
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::Open);
  EXPECT_FALSE(actions.Find(u"AddressBoxRecycleFileAction")->isEnabled());

  // In search mode the box names no file.
  Type(QStringLiteral("keep"));
  // Typed words put the box in search mode, so the copy action has no file to act on.
  EXPECT_FALSE(actions.Find(u"AddressBoxCopyFileAction")->isEnabled());
}

TEST_F(AddressBarTest, DroppedTextsAreShownByTheAddressBoxAndOpenedByTheFolderBox) {
  const QString a = folder.Write(QStringLiteral("music/a 1.mp3"), "x");
  const QString b = folder.Write(QStringLiteral("music/b.mp3"), "x");
  // A list-entries drop shows the paths joined by commas, quoting the one that contains a space.
  // An address drop shows its text as it is.
  Drop(box->lineEdit(), QLatin1String(kListEntriesMime), a + u'\n' + b);
  EXPECT_EQ(box->lineEdit()->text(), u'"' + a + QStringLiteral("\",") + b);
  Drop(box->lineEdit(), QLatin1String(kAddressMime), b);
  EXPECT_EQ(box->lineEdit()->text(), b);
  EXPECT_EQ(box->ImageLabel().Image(), AddressImage::File);

  // Dropped on the folder box, the same texts are opened: both entries load and the first one's
  // path comes into the address box.
  Drop(subBox, QLatin1String(kListEntriesMime), a + u'\n' + b);
  ASSERT_TRUE(test::WaitFor([&] { return ListView()->model()->rowCount() == 2; }, 10000));
  EXPECT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == a; }, 10000));
  Drop(subBox, QLatin1String(kAddressMime), b);
  EXPECT_TRUE(test::WaitFor([&] { return box->lineEdit()->text() == b; }, 10000));
}

TEST_F(AddressBarTest, AClickOnTheImageRunsWhatItShowsAndOnlyAFileIsDragged) {
  QStringList ran;
  // Handlers take over the two actions, so each click records the action's name instead of running
  // it.
  for (const char* name : {"SearchAction", "OpenFileAction"})
    form->Actions().SetHandler(QLatin1String(name), [&ran](QAction* sender) { ran << sender->objectName(); });
  AddressImageLabel& image = box->ImageLabel();
  // The empty box shows the Open image, so the first click runs OpenFileAction. After "red" is
  // typed, the second click runs SearchAction.
  QTest::mouseClick(&image, Qt::LeftButton);
  Load({"red.mp3"});  // searching needs entries
  Type(QStringLiteral("red"));
  QTest::mouseClick(&image, Qt::LeftButton);
  EXPECT_EQ(ran, (QStringList{QStringLiteral("OpenFileAction"), QStringLiteral("SearchAction")}));
  EXPECT_TRUE(form->findChild<AddressBoxControl*>()->DragText().isEmpty());

  // A file's icon runs nothing; it is what a drag carries.
  Type(QStringLiteral("/m/a.mp3"));
  // With a path in the box the click runs nothing, and the drag text is that path.
  QTest::mouseClick(&image, Qt::LeftButton);
  EXPECT_EQ(ran.size(), 2);
  EXPECT_EQ(form->findChild<AddressBoxControl*>()->DragText(), QStringLiteral("/m/a.mp3"));
}

TEST_F(AddressBarTest, TheFocusActionsMoveTheFocusToTheBoxes) {
  ASSERT_TRUE(form->Actions().Execute(u"FocusAddressBoxAction"));
  EXPECT_TRUE(test::WaitFor([this] { return box->isAncestorOf(QApplication::focusWidget()); }, 5000));
  ASSERT_TRUE(form->Actions().Execute(u"FocusSubBoxAction"));
  EXPECT_TRUE(test::WaitFor([this] { return QApplication::focusWidget() == subBox; }, 5000));
}

}  // namespace
}  // namespace lorvo
