// The colour dialog on the offscreen platform: the bar and the edit follow
// each other, changes apply live, Cancel restores the exact values it opened
// with, and the renderer offer comes first where colour is unavailable.
#include "app/ui/color_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "controls/track_bar_ex.h"
#include "controls/up_down_edit.h"
#include "engine/fake_display.h"
#include "engine/sample_grabber.h"
#include "playback/color_presets.h"
#include "playback/skips_fixture.h"

namespace lorvo {
namespace {

// Children in creation order; index i of each list shows the same one of the four values.
QList<TTrackBarEx*> Bars(const TColorForm& form) { return form.findChildren<TTrackBarEx*>(); }
QList<TUpDownEdit*> Edits(const TColorForm& form) { return form.findChildren<TUpDownEdit*>(); }

TEST(ColorForm, BarAndEditFollowEachOtherAndResetTellsOnce) {
  TColorForm form;
  int changes = 0;
  QObject::connect(&form, &TColorForm::Changed, [&] { ++changes; });
  ASSERT_EQ(Bars(form).size(), 4);
  ASSERT_EQ(Edits(form).size(), 4);
  // The defaults are {0, 50, 0, 50}. The third value spans -180 to 180, and the first edit steps
  // by 5.
  EXPECT_EQ(form.Values(), (ColorValues{0, 50, 0, 50}));
  EXPECT_EQ(Bars(form)[2]->maximum(), 180);
  EXPECT_EQ(Edits(form)[2]->MinValue(), -180);
  EXPECT_EQ(Edits(form)[0]->Increment(), 5);

  // Moving either side updates the other and fires Changed once. Setting the value it already
  // holds fires nothing.
  Bars(form)[1]->setValue(70);
  EXPECT_EQ(Edits(form)[1]->Value(), 70);
  Edits(form)[3]->SetValue(10);
  EXPECT_EQ(Bars(form)[3]->value(), 10);
  EXPECT_EQ(changes, 2);
  Edits(form)[3]->SetValue(10);  // the same value: nothing to tell
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(form.Values(), (ColorValues{0, 70, 0, 10}));

  // Reset fires Changed once when it changes something, and not at all when the values are already
  // the defaults.
  form.Reset();
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(form.Values(), (ColorValues{0, 50, 0, 50}));
  form.Reset();
  EXPECT_EQ(changes, 3);
}

class ColorDialogTest : public test::SkipsFixture {
 protected:
  // The Video Mixing Renderer 9 and a test display make colour available unless a test changes the
  // renderer. The destructor detaches the display again.
  ColorDialogTest() {
    graph.SetVideoRenderer(vrVideoMixingRenderer9);
    graph.SetDisplayControl(&display);
  }
  ~ColorDialogTest() override { graph.SetDisplayControl(nullptr); }

  // Runs ColorInputAction; `inside` acts on the dialog shown.
  void WithDialog(const std::function<void(TColorForm&)>& inside) {
    bool shown = false;
    // The check runs from a zero timer inside the modal dialog's loop. The modal depth is 1 while
    // the dialog is open and back to 0 once Run returns.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TColorForm*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      shown = true;
      EXPECT_EQ(catalogue.Modal().Depth(), 1);
      inside(*form);
    });
    ASSERT_TRUE(Run("ColorInputAction"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(catalogue.Modal().Depth(), 0);
  }

  test::FakeDisplay display{false};
  TSampleGrabber grabber;
  ColorPresets colors{catalogue, graph, grabber, player, listHistory, [](const Message&) {}};
  QMainWindow window;
  QStringList questions;
  bool answer = true;
  // Records each question and answers it with `answer`.
  ColorDialog dialog{window, catalogue, colors, [this](const QString& question) {
                       questions << question;
                       return answer;
                     }};
};

TEST_F(ColorDialogTest, ChangesApplyLiveAndCancelRestoresTheExactValues) {
  Open(video);
  colors.SelectColorPreset(0);
  backend.ClearCalls();
  WithDialog([this](TColorForm& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("カラー1"));
    // Preset 0's stored {-811, 4500, 0, 5700} is shown divided by 100 and rounded, so -811 shows
    // as -8. A live change writes the whole form back multiplied by 100: bar 1 at 60 gives {-800,
    // 6000, 0, 5700}. It goes into both the current values and the preset.
    EXPECT_EQ(form.Values(), (ColorValues{-8, 45, 0, 57}));
    EXPECT_TRUE(backend.Calls().isEmpty());  // loading applied nothing
    Bars(form)[1]->setValue(60);
    EXPECT_EQ(colors.Current(), (ColorValues{-800, 6000, 0, 5700}));
    Edits(form)[3]->SetValue(0);
    EXPECT_EQ(colors.Current(), (ColorValues{-800, 6000, 0, 0}));
    EXPECT_EQ(colors.Preset(0), (ColorValues{-800, 6000, 0, 0}));
    form.reject();
  });
  // Cancel restores the exact -811, not the rounded -800, and applies it again.
  EXPECT_EQ(colors.Current(), (ColorValues{-811, 4500, 0, 5700}));
  EXPECT_EQ(colors.Preset(0), (ColorValues{-811, 4500, 0, 5700}));
  EXPECT_EQ(backend.Calls().last(), QStringLiteral("SetColor -811 4500 0 5700"));
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ColorDialogTest, OkKeepsWhatWasAppliedAndResetGoesToNeutral) {
  Open(video);
  WithDialog([](TColorForm& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("カラー"));
    Bars(form)[0]->setValue(30);
    form.accept();
  });
  // Bar 0 at 30 is applied as 3000, and the next opening shows 30 again.
  EXPECT_EQ(colors.Current(), (ColorValues{3000, 5000, 0, 5000}));
  WithDialog([](TColorForm& form) {
    EXPECT_EQ(form.Values(), (ColorValues{30, 50, 0, 50}));
    form.Reset();
    form.accept();
  });
  // Accepting the neutral values leaves the current values equal to an empty ColorValues and turns
  // colour off in the graph.
  EXPECT_EQ(colors.Current(), ColorValues{});
  EXPECT_FALSE(graph.ColorEnabled());
}

TEST_F(ColorDialogTest, TheRendererOfferRebuildsTheTrackBeforeTheDialog) {
  // With the default renderer, a video leads to one question about switching to VMR9 for now. Once
  // it is accepted, the track is rebuilt and the dialog has colour, yet the renderer setting stays
  // at the default.
  graph.SetVideoRenderer(vrDefault);
  Open(video);
  WithDialog([this](TColorForm& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("カラー"));  // available after the rebuild
    EXPECT_TRUE(graph.ColorAvailable());
    form.reject();
  });
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].endsWith(QStringLiteral("一時的にビデオレンダラを Video Mixing Renderer 9 に変更しますか？")));
  EXPECT_EQ(graph.VideoRenderer(), vrDefault);  // the setting is kept for the next opening

  // Declined: the dialog still opens, telling colour is unavailable.
  answer = false;
  questions.clear();
  Open(longVideo);
  WithDialog([](TColorForm& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("カラー使用不可"));
    form.reject();
  });
  EXPECT_EQ(questions.size(), 1);

  // Audio asks nothing.
  questions.clear();
  // An audio track opens the dialog without asking anything.
  Open(song);
  WithDialog([](TColorForm& form) { form.reject(); });
  EXPECT_TRUE(questions.isEmpty());
}

}  // namespace
}  // namespace lorvo
