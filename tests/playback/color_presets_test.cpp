// The colour presets and stepping actions over the real player and the
// scripted engine, and the colour dialog's side of the logic.
#include "playback/color_presets.h"

#include <QAction>

#include "core/message_table.h"
#include "engine/fake_display.h"
#include "engine/sample_grabber.h"
#include "skips_fixture.h"

namespace lorvo::test {
namespace {

// Fixture that adds a 320×240 still picture with no duration, builds ColorPresets over the shared
// catalogue, graph, grabber and player, and keeps each message's status text in `shown`.
class ColorPresetsTest : public SkipsFixture {
 protected:
  ColorPresetsTest() {
    backend.AddMedia(picture, {-1, 0.0, QSize(320, 240)});
    graph.SetVideoRenderer(vrVideoMixingRenderer9);  // the settings' renderer, which takes colour
    graph.SetDisplayControl(&display);
  }
  // The graph belongs to the fixture base and outlives `display`, so its pointer is cleared before
  // the derived members are destroyed.
  ~ColorPresetsTest() override { graph.SetDisplayControl(nullptr); }

  QString Caption(const char* action) const { return Action(action)->text(); }
  bool Checked(const char* action) const { return Action(action)->isChecked(); }
  ColorValues Shown() const { return colors.Current(); }
  // Both logs are emptied together so each check sees only the calls and messages of the step
  // under test.
  void ClearLog() {
    shown.clear();
    backend.ClearCalls();
  }

  QString picture = folder.Write("photo.png", "x");
  FakeDisplay display{false};
  TSampleGrabber grabber;
  QStringList shown;
  // Declared after `grabber` and `shown` because it is built from them, and members are
  // initialised in declaration order.
  ColorPresets colors{catalogue, graph, grabber, player, listHistory,
                      [this](const Message& message) { shown << message.Status; }};
};

// Brightness, contrast and saturation are stored in hundredths and hue in thousandths; captions
// truncate toward zero, so -199 shows -1, 9999 shows 99 and -179999 shows -179, while saturation
// 12000 is capped at 100.
TEST_F(ColorPresetsTest, PresetCaptionsShowTheUsersNumbersTruncated) {
  EXPECT_EQ(Caption("Color0Action"), QStringLiteral("&1: 明るさ -8 コントラスト 45 色相 0 彩度 57"));
  EXPECT_EQ(Caption("Color1Action"), QStringLiteral("&2: 明るさ 10 コントラスト 50 色相 0 彩度 50"));
  EXPECT_EQ(Caption("Color2Action"), QStringLiteral("&3: 明るさ 0 コントラスト 50 色相 0 彩度 0"));
  colors.SetPreset(1, {-199, 9999, -179999, 12000});
  EXPECT_EQ(Caption("Color1Action"), QStringLiteral("&2: 明るさ -1 コントラスト 99 色相 -179 彩度 100"));
}

// Picking the selected preset again toggles to no preset; with SetInteractive(false) the two runs
// below leave index 2, so the toggle only happens outside start-up.
TEST_F(ColorPresetsTest, PresetTwoIsGreyAndChoosingItAgainGoesBackToNeutral) {
  Open(video);
  ClearLog();
  ASSERT_TRUE(Run("Color2Action"));
  // {0, 5000, 0, 0} differs from the neutral {0, 5000, 0, 5000} only in saturation, the one value
  // the message names.
  EXPECT_EQ(graph.ColorControl().Values(), (ColorValues{0, 5000, 0, 0}));
  EXPECT_TRUE(graph.ColorEnabled());
  EXPECT_EQ(backend.Calls(), QStringList{"SetColor 0 5000 0 0"});
  EXPECT_EQ(shown, QStringList{"彩度: 0"});
  EXPECT_TRUE(Checked("Color2Action"));
  EXPECT_FALSE(Checked("ColorDefaultAction"));

  ClearLog();
  ASSERT_TRUE(Run("Color2Action"));
  EXPECT_EQ(colors.ColorIndex(), -1);
  // ColorValues{} compares equal to the neutral 0 5000 0 5000 that reached the backend, as the
  // ContrastResetAction row below also shows.
  EXPECT_EQ(Shown(), ColorValues{});
  EXPECT_EQ(backend.Calls(), QStringList{"SetColor 0 5000 0 5000"});  // neutral pushed once
  EXPECT_FALSE(graph.ColorEnabled());                                  // later graphs keep their own
  EXPECT_EQ(shown, QStringList{"カラーリセット"});
  EXPECT_TRUE(Checked("ColorDefaultAction"));
  EXPECT_FALSE(Checked("Color2Action"));

  // During start-up choosing the selected preset keeps it.
  catalogue.SetInteractive(false);
  Run("Color2Action");
  Run("Color2Action");
  EXPECT_EQ(colors.ColorIndex(), 2);
}

// Each row starts from `before`, runs one action and expects the result and its message:
// brightness moves by 500 (shown as 5) and hue by 5000, and every step stops at its range, so 9800
// up gives 10000, contrast 300 down gives 0 and hue 178000 up gives 180000.
TEST_F(ColorPresetsTest, SteppingActionsChangeOneValueWithinItsRange) {
  Open(video);
  const struct {
    ColorValues before;
    const char* action;
    ColorValues after;
    const char* message;
  } cases[] = {
      {{}, "BrightnessUpAction", {500, 5000, 0, 5000}, "明るさ: 5"},
      {{9800, 5000, 0, 5000}, "BrightnessUpAction", {10000, 5000, 0, 5000}, "明るさ: 100"},
      {{-9900, 5000, 0, 5000}, "BrightnessDownAction", {-10000, 5000, 0, 5000}, "明るさ: -100"},
      {{0, 300, 0, 5000}, "ContrastDownAction", {0, 0, 0, 5000}, "コントラスト: 0"},
      {{0, 7000, 0, 5000}, "ContrastResetAction", {}, "カラーリセット"},
      {{0, 5000, 178000, 5000}, "HueUpAction", {0, 5000, 180000, 5000}, "色相: 180"},
      {{0, 5000, -3000, 5000}, "HueDownAction", {0, 5000, -8000, 5000}, "色相: -8"},
      {{0, 5000, 0, 9700}, "SaturationUpAction", {0, 5000, 0, 10000}, "彩度: 100"},
      {{100, 200, 300, 400}, "SaturationResetAction", {100, 200, 300, 5000}, "彩度: 50"},
      {{100, 200, 300, 400}, "ColorResetAction", {}, "カラーリセット"},
      {{100, 200, 300, 400}, "HueResetAction", {100, 200, 0, 400}, "色相: 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    colors.ApplyColor(c.before);
    ClearLog();
    ASSERT_TRUE(Run(c.action));
    EXPECT_EQ(Shown(), c.after);
    EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
    // Colour is on exactly when the result is not neutral; SaturationResetAction and
    // HueResetAction reset one value and keep the other three.
    EXPECT_EQ(graph.ColorEnabled(), c.after != ColorValues{});
  }
}

// With no preset selected, +500 then -500 returns to neutral, and that switches colour off and
// checks the default action again.
TEST_F(ColorPresetsTest, UpAndDownWithoutAPresetEndsNeutralAndOff) {
  Open(video);
  Run("BrightnessUpAction");
  EXPECT_FALSE(Checked("ColorDefaultAction"));  // custom values: none of the four
  EXPECT_TRUE(graph.ColorEnabled());
  Run("BrightnessDownAction");
  EXPECT_EQ(Shown(), ColorValues{});
  EXPECT_FALSE(graph.ColorEnabled());
  EXPECT_TRUE(Checked("ColorDefaultAction"));
}

// Preset 1 starts at brightness 1000; one step up writes 1500 into the stored preset and its
// caption while it stays checked.
TEST_F(ColorPresetsTest, ASelectedPresetFollowsEveryChange) {
  Open(video);
  Run("Color1Action");
  ClearLog();
  Run("BrightnessUpAction");
  EXPECT_EQ(colors.Preset(1), (ColorValues{1500, 5000, 0, 5000}));
  EXPECT_EQ(Caption("Color1Action"), QStringLiteral("&2: 明るさ 15 コントラスト 50 色相 0 彩度 50"));
  EXPECT_TRUE(Checked("Color1Action"));
  EXPECT_EQ(shown, QStringList{"明るさ: 15"});
  // Back at the defaults a preset stays on.
  Run("ColorResetAction");
  EXPECT_EQ(colors.Preset(1), ColorValues{});
  // Unlike the no-preset case, neutral values with preset 1 selected keep colour enabled.
  EXPECT_TRUE(graph.ColorEnabled());
  EXPECT_FALSE(Checked("ColorDefaultAction"));
}

// Preset 0 is -811 4500 0 5700, shown as -8 45 0 57; a dialog change rebuilds all four from its
// units times 100, so brightness becomes -800, and RestoreColor puts back the exact -811 values
// and the preset with them.
TEST_F(ColorPresetsTest, TheDialogAppliesAtItsResolutionAndCancelRestoresExactly) {
  Open(video);
  colors.SelectColorPreset(0);
  const ColorValues starting = Shown();
  ASSERT_EQ(starting, (ColorValues{-811, 4500, 0, 5700}));
  EXPECT_EQ(ColorPresets::UserUnits(starting), (ColorValues{-8, 45, 0, 57}));
  // Only the contrast bar moved: all four go back at the dialog's resolution.
  colors.ColorFormChange(-8, 60, 0, 57);
  EXPECT_EQ(Shown(), (ColorValues{-800, 6000, 0, 5700}));
  EXPECT_EQ(colors.Preset(0), (ColorValues{-800, 6000, 0, 5700}));
  ClearLog();
  colors.RestoreColor(starting);
  EXPECT_EQ(Shown(), starting);
  EXPECT_EQ(colors.Preset(0), starting);
  EXPECT_EQ(backend.Calls(), QStringList{"SetColor -811 4500 0 5700"});
  // Nothing changed: nothing is applied again.
  ClearLog();
  colors.RestoreColor(starting);
  EXPECT_TRUE(backend.Calls().isEmpty());
  EXPECT_TRUE(shown.isEmpty());
}

// With reset at opening on, a reload keeps preset 1 and pushes 1000 5000 0 5000 again, but playing
// another list entry drops to no preset and sends no SetColor.
TEST_F(ColorPresetsTest, ResetAtOpeningClearsBeforeTheGraphButAReloadKeeps) {
  Open(video);
  colors.SelectColorPreset(1);
  colors.SetResetColor(true);
  EXPECT_TRUE(Checked("ResetColorAction"));
  EXPECT_EQ(shown.last(), QStringLiteral("開くときカラーを元に戻す"));

  ClearLog();
  ASSERT_TRUE(player.ReloadCurrent());
  EXPECT_EQ(colors.ColorIndex(), 1);
  EXPECT_TRUE(Calls("SetColor").contains("SetColor 1000 5000 0 5000"));

  ClearLog();
  list.AddTracks({longVideo});
  ASSERT_TRUE(list.PlayTrack(1));
  EXPECT_EQ(colors.ColorIndex(), -1);
  EXPECT_FALSE(graph.ColorEnabled());
  EXPECT_EQ(Calls("SetColor"), QStringList());  // the new graph keeps the renderer's own
  EXPECT_EQ(Shown(), ColorValues{});
  EXPECT_TRUE(Checked("ColorDefaultAction"));
}

// The Restore methods select without messages; a custom colour applies only while no preset is
// selected, and index 7 lies outside the presets and falls back to -1.
TEST_F(ColorPresetsTest, ReadingTheSettingsSelectsQuietlyAndTheValuesOfNoPresetOnlyWithoutOne) {
  colors.RestoreResetColor(true);
  colors.SetPreset(1, {2000, 5000, 0, 5000});
  colors.RestoreColorIndex(1);
  colors.RestoreCustomColor({100, 200, 300, 400});  // a preset is selected: ignored
  EXPECT_EQ(Shown(), (ColorValues{2000, 5000, 0, 5000}));
  EXPECT_TRUE(Checked("Color1Action"));
  EXPECT_TRUE(Checked("ResetColorAction"));
  colors.RestoreColorIndex(7);  // no such preset: none
  EXPECT_EQ(colors.ColorIndex(), -1);
  colors.RestoreCustomColor({100, 200, 300, 400});
  EXPECT_EQ(Shown(), (ColorValues{100, 200, 300, 400}));
  EXPECT_TRUE(graph.ColorEnabled());
  EXPECT_TRUE(shown.isEmpty());
}

// Outside start-up the action toggles and reports each way; with SetInteractive(false) two runs
// both leave it on.
TEST_F(ColorPresetsTest, ResetColorActionTogglesAndOnlyTurnsOnDuringStartUp) {
  ASSERT_TRUE(Run("ResetColorAction"));
  EXPECT_TRUE(colors.ResetColor());
  EXPECT_TRUE(player.Settings().ResetColor);
  Run("ResetColorAction");
  EXPECT_FALSE(colors.ResetColor());
  EXPECT_FALSE(Checked("ResetColorAction"));
  EXPECT_EQ(shown, (QStringList{"開くときカラーを元に戻す", "開くときカラーを保持"}));
  catalogue.SetInteractive(false);
  Run("ResetColorAction");
  Run("ResetColorAction");
  EXPECT_TRUE(colors.ResetColor());
}

// With the default renderer colour is unavailable, yet preset 2's values are kept; the caption
// numbers presets from one, and its unavailable suffix goes once a reload on the colour renderer
// applies the stored values.
TEST_F(ColorPresetsTest, WithoutColourTheValuesAreStoredAndTheUserIsTold) {
  graph.SetVideoRenderer(vrDefault);
  Open(video);
  colors.SelectColorPreset(2);
  EXPECT_EQ(shown, QStringList{"カラー使用不可"});
  EXPECT_EQ(Shown(), (ColorValues{0, 5000, 0, 0}));
  EXPECT_EQ(colors.DialogCaption(), QStringLiteral("カラー3使用不可"));
  graph.SetVideoRenderer(vrVideoMixingRenderer9);
  ASSERT_TRUE(player.ReloadCurrent());
  EXPECT_EQ(Calls("SetColor").last(), QStringLiteral("SetColor 0 5000 0 0"));  // reached the new renderer
  EXPECT_EQ(colors.DialogCaption(), QStringLiteral("カラー3"));
  colors.SelectColorPreset(-1);
  EXPECT_EQ(colors.DialogCaption(), QStringLiteral("カラー"));
}

// The question is a shared opening plus a renderer part, a capture part or both, chosen by the
// renderer, whether the grabber has the graph and whether the capture filter blocks colour;
// working colour, audio, a still image or nothing open give no question.
TEST_F(ColorPresetsTest, TheRendererOfferAsksWhatStandsInTheWay) {
  const QString unusable = QStringLiteral("現在の設定ではカラー機能を使用できません。\r\n\r\n");
  const QString renderer = QStringLiteral(
      "カラー機能を有効にするにはビデオレンダラを変更する必要があります。\r\n"
      "Overlay Mixer または Video Mixing Renderer 9 に変更してください。\r\n");
  const struct {
    int renderer;
    bool capture, blocks;
    QString file;
    std::optional<QString> question;
  } cases[] = {
      {vrDefault, true, true, video,
       unusable + renderer +
           QStringLiteral("また、キャプチャ専用フィルタを無効にする必要があります。\r\nこれらの設定を一時的に変更しますか？")},
      {vrNullRenderer, true, false, video,
       unusable + renderer + QStringLiteral("一時的にビデオレンダラを Video Mixing Renderer 9 に変更しますか？")},
      {vrVideoMixingRenderer9, true, true, video,
       unusable + QStringLiteral("カラー機能を有効にするにはキャプチャ専用フィルタを無効にする必要があります。\r\n"
                                 "一時的にキャプチャ専用フィルタを無効にしますか？")},
      {vrVideoMixingRenderer9, true, false, video, std::nullopt},  // colour works
      {vrDefault, false, false, song, std::nullopt},               // audio: no question
      {vrDefault, false, false, picture, std::nullopt},            // a still image neither
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    graph.SetVideoRenderer(c.renderer);
    grabber.SetFilterGraph(c.capture ? &graph : nullptr);
    backend.SetCaptureFilterBlocksColor(c.blocks);
    Open(c.file);
    EXPECT_EQ(colors.RendererOfferQuestion(), c.question);
  }
  player.CloseCurrent();
  EXPECT_EQ(colors.RendererOfferQuestion(), std::nullopt);  // nothing open
}

// Accepting rebuilds the open track with no extra filters while the stored renderer and grabber
// stay as they were, and list history is suspended around the rebuild, seen as true then false.
TEST_F(ColorPresetsTest, AcceptingTheOfferRebuildsTheTrackAndKeepsTheSettings) {
  graph.SetVideoRenderer(vrDefault);
  grabber.SetFilterGraph(&graph);
  backend.SetCaptureFilterBlocksColor(true);
  Open(video);
  ASSERT_FALSE(graph.ColorAvailable());
  listHistory.suspensions.clear();
  colors.AcceptRendererOffer();
  EXPECT_TRUE(graph.ColorAvailable());
  EXPECT_EQ(player.State(), psPaused);  // back as it was
  EXPECT_TRUE(backend.LastRequest().filters.isEmpty());
  EXPECT_EQ(graph.VideoRenderer(), vrDefault);
  EXPECT_EQ(grabber.FilterGraph(), &graph);
  EXPECT_EQ(listHistory.suspensions, (QList<bool>{true, false}));
}

}  // namespace
}  // namespace lorvo::test
