// The position dialog: a time split into four fields and put together
// again, the clock's limits while a key is held, and Cancel going back to
// where it opened after several previews.
#include "app/ui/time_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include "controls/up_down_edit.h"
#include "playback/skips_fixture.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

QList<TUpDownEdit*> Fields(const TTimeForm& form) { return form.findChildren<TUpDownEdit*>(); }

TEST(TimeForm, SplitsTheTimeAndPutsItTogether) {
  TTimeForm form;
  form.SetRange(0, 10 * 3600000);
  form.SetValue(3723456);  // 1:02:03.456
  const QList<TUpDownEdit*> fields = Fields(form);
  ASSERT_EQ(fields.size(), 4);
  EXPECT_EQ(fields[0]->Value(), 1);
  EXPECT_EQ(fields[1]->Value(), 2);
  EXPECT_EQ(fields[2]->Value(), 3);
  EXPECT_EQ(fields[3]->Value(), 456);
  EXPECT_EQ(form.Value(), 3723456);
  fields[0]->SetValue(20);  // past the end: kept at it
  EXPECT_EQ(form.Value(), 10 * 3600000);
  // A track without length: the maximum below the minimum keeps any value.
  form.SetRange(0, -1);
  EXPECT_EQ(form.Value(), 20 * 3600000 + 2 * 60000 + 3456);
}

TEST(TimeForm, AfterAKeyTheValueIsSplitAnew) {
  TTimeForm form;
  form.SetRange(0, 3600000);
  form.show();
  QApplication::setActiveWindow(&form);
  QList<int32_t> told;
  QObject::connect(&form, &TTimeForm::Changed, [&told](int32_t ms) { told << ms; });
  TUpDownEdit* seconds = Fields(form)[2];
  seconds->setFocus();
  seconds->findChild<QLineEdit*>()->clear();
  QTest::keyClicks(seconds, QStringLiteral("90"));
  // 90 seconds are a minute and a half.
  EXPECT_EQ(Fields(form)[1]->Value(), 1);
  EXPECT_EQ(seconds->Value(), 30);
  ASSERT_FALSE(told.isEmpty());
  EXPECT_EQ(told.last(), 90000);
}

class PositionDialogTest : public test::SkipsFixture {
 protected:
  QMainWindow window;
  PositionDialog dialog{window, catalogue, player, position, seek};
};

TEST_F(PositionDialogTest, CancelGoesBackToWhereItOpenedAfterSeveralPreviews) {
  Open(video);
  PausedAt(2000);
  QList<int> previews;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TTimeForm*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("再生位置"));
    for (int second : {5, 7}) {
      Fields(*form)[2]->SetValue(second);
      previews << position.GetPositionMs();
    }
    form->reject();
  });
  ASSERT_TRUE(Run("SeekInputAction"));
  EXPECT_EQ(previews, QList<int>({5000, 7000}));
  EXPECT_TRUE(test::WaitFor([this] { return GraphPositionMs() == 2000; }, 3000)) << GraphPositionMs();
  EXPECT_FALSE(seek.IsSeeking());
}

}  // namespace
}  // namespace lorvo
