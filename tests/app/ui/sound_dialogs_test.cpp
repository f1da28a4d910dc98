// The rate, volume and balance dialogs apply each change at once and Cancel
// puts back what was there, muting included.
#include "app/ui/sound_dialogs.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "controls/up_down_edit.h"
#include "engine/filter_graph.h"
#include "playback/skips_fixture.h"
#include "playback/sound_controls.h"

namespace lorvo {
namespace {

class SoundDialogsTest : public test::SkipsFixture {
 protected:
  SoundDialogsTest() { Open(video, false); }

  // Runs `action` with its dialog answered by `answer` (given the field).
  void Answer(const char* action, const std::function<void(QDialog&, TUpDownEdit&)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      auto* field = dialog->findChild<TUpDownEdit*>();
      ASSERT_TRUE(field);
      answer(*dialog, *field);
      answered = true;
    });
    ASSERT_TRUE(Run(action));
    EXPECT_TRUE(answered);
  }

  QMainWindow window;
  // Declared after window, and before dialogs, so both window and sound exist when dialogs is
  // constructed from them.
  SoundControls sound{catalogue, player, graph, [](const Message&) {}};
  SoundDialogs dialogs{window, catalogue, sound, graph, nullptr};
};

TEST_F(SoundDialogsTest, CancellingTheVolumeDialogRestoresMutingAndTheVolume) {
  sound.ApplyVolume(6000);
  sound.ApplyMute(true);
  sound.Settings().AutoUnmute = true;
  Answer("VolumeInputAction", [this](QDialog& dialog, TUpDownEdit& field) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音量"));
    // The field works in percent: volume 6000 shows as 60, and 30 applies 3000 at once. Because
    // AutoUnmute is on, that live change also ends the muting.
    EXPECT_EQ(field.Value(), 60);
    field.SetValue(30);
    EXPECT_EQ(graph.Volume(), 3000);
    EXPECT_FALSE(graph.Mute());
    dialog.reject();
  });
  // Rejecting puts back both the volume and the muting that were there before the dialog opened.
  EXPECT_EQ(graph.Volume(), 6000);
  EXPECT_TRUE(graph.Mute());
}

TEST_F(SoundDialogsTest, RateAndBalanceApplyLiveAndOkKeepsThem) {
  Answer("RateInputAction", [this](QDialog& dialog, TUpDownEdit& field) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("再生速度"));
    EXPECT_EQ(field.Value(), 100);
    // Rate is also in percent: 150 applies a rate of 1.5 while the dialog is still open.
    field.SetValue(150);
    EXPECT_EQ(graph.Rate(), 1.5);
    dialog.accept();
  });
  EXPECT_EQ(graph.Rate(), 1.5);
  // A balance of -2550 in percent is -25.5, which the field shows as -25.
  sound.ApplyBalance(-2550);
  Answer("BalanceInputAction", [this](QDialog& dialog, TUpDownEdit& field) {
    EXPECT_EQ(field.Value(), -25);  // truncated toward 0
    field.SetValue(40);
    EXPECT_EQ(graph.Balance(), 4000);
    dialog.reject();
  });
  // Cancel restores the balance from before the dialog, not the truncated -25 or the live 40.
  EXPECT_EQ(graph.Balance(), -2550);
}

}  // namespace
}  // namespace lorvo
