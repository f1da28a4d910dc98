/*
 * Tests TTextForm, a modal input dialog whose Ask shows a caption, message and text and returns
 * Ok, Cancel or Browse. The fixture queues an action on a zero-time timer so that it runs inside
 * Ask's modal loop; the action records what the dialog showed and then acts. Confirmed texts build
 * a history without repeats. A nested Ask while the dialog is showing returns Cancel and changes
 * nothing.
 */
#include "playlist/ui/text_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace lorvo {
namespace {

class TextFormTest : public ::testing::Test {
 protected:
  // Asks, doing `act` on the shown dialog; what the dialog showed is kept.
  TTextForm::Result Ask(const QString& caption, const QString& message, const QString& text, bool browse,
                        const std::function<void()>& act) {
    // Fires once the modal loop started by form.Ask processes events; act must close the dialog,
    // or Ask never returns.
    QTimer::singleShot(0, &form, [this, act] {
      shownCaption = form.windowTitle();
      shownMessage = form.findChild<QLabel*>(QStringLiteral("Message"))->text();
      shownText = Box().currentText();
      browseEnabled = form.findChild<QPushButton*>(QStringLiteral("BrowseButton"))->isEnabled();
      act();
    });
    return form.Ask(caption, message, text, browse);
  }
  QComboBox& Box() { return *form.findChild<QComboBox*>(QStringLiteral("TextBox")); }
  void Type(const QString& text) { Box().setEditText(text); }
  void ClickOk() { form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
  // Types `text` and confirms it.
  TTextForm::Result Enter(const QString& text) {
    // Empty caption, message and starting text leave the dialog on its defaults.
    return Ask({}, {}, {}, false, [this, text] {
      Type(text);
      ClickOk();
    });
  }

  TTextForm form;
  QString shownCaption, shownMessage, shownText;
  bool browseEnabled = false;
};

TEST_F(TextFormTest, ShowsWhatTheCallerGivesOrItsDefaults) {
  EXPECT_EQ(Ask("アドレスを開く", "ファイルパスを入力してください。", "/a.mp3", true, [this] { ClickOk(); }),
            TTextForm::Result::Ok);
  EXPECT_EQ(shownCaption, "アドレスを開く");
  EXPECT_EQ(shownMessage, "ファイルパスを入力してください。");
  EXPECT_EQ(shownText, "/a.mp3");
  EXPECT_TRUE(browseEnabled);
  EXPECT_EQ(form.Text(), "/a.mp3");

  // With empty arguments the dialog falls back to its default caption and message, and browsing is
  // disabled.
  EXPECT_EQ(Ask({}, {}, {}, false, [this] { form.reject(); }), TTextForm::Result::Cancel);
  EXPECT_EQ(shownCaption, "入力");
  EXPECT_EQ(shownMessage, "文字列を入力してください。");
  EXPECT_FALSE(browseEnabled);
}

TEST_F(TextFormTest, ConfirmedTextsLeadTheDropDownOnceEach) {
  // After entering "a", "b", an empty text and "a" again, the history is a then b: the empty text
  // is not added, and the repeated "a" moves to the front instead of being listed twice.
  EXPECT_EQ(Enter("a"), TTextForm::Result::Ok);
  EXPECT_EQ(Enter("b"), TTextForm::Result::Ok);
  EXPECT_EQ(Enter(""), TTextForm::Result::Ok);
  EXPECT_EQ(Enter("a"), TTextForm::Result::Ok);
  EXPECT_EQ(form.History(), QStringList({"a", "b"}));

  // A cancel leaves the list and shows its first entry.
  EXPECT_EQ(Ask({}, {}, "typed", false, [this] { form.reject(); }), TTextForm::Result::Cancel);
  EXPECT_EQ(form.History(), QStringList({"a", "b"}));
  EXPECT_EQ(form.Text(), "a");
}

TEST_F(TextFormTest, BrowseEndsTheDialogWithItsOwnResult) {
  EXPECT_EQ(Ask({}, {}, "x", true,
                [this] { form.findChild<QPushButton*>(QStringLiteral("BrowseButton"))->click(); }),
            TTextForm::Result::Browse);
  // Browse closes the dialog without adding the text to the history.
  EXPECT_TRUE(form.History().isEmpty());
}

TEST_F(TextFormTest, ASecondRequestWhileShownDoesNothing) {
  TTextForm::Result nested = TTextForm::Result::Ok;
  QString titleAfter;
  EXPECT_EQ(Ask({}, {}, "outer", false,
                [this, &nested, &titleAfter] {
                  // The nested call returns Cancel at once, and the outer dialog keeps its title.
                  nested = form.Ask("inner", {}, "inner", true);
                  titleAfter = form.windowTitle();
                  ClickOk();
                }),
            TTextForm::Result::Ok);
  EXPECT_EQ(nested, TTextForm::Result::Cancel);
  EXPECT_EQ(titleAfter, "入力");
  EXPECT_EQ(form.History(), QStringList{"outer"});
}

}  // namespace
}  // namespace lorvo
