// The engine's tables: status texts, decibel scale, renderer profiles.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/audio_gain.h"
#include "engine/color_control.h"
#include "engine/color_values.h"
#include "engine/decoder_threads.h"
#include "engine/engine_types.h"
#include "engine/position_text.h"
#include "engine/renderer_table.h"
#include "engine/sound_output.h"
#include "engine/status_text.h"

namespace lorvo {
namespace {

// States are indexed 0 to 6; any other index gives an empty text.
TEST(StatusText, StatesAndResultsHaveTheirTexts) {
  const QStringList states{"待機中", "再生開始...", "再生準備完了", "再生エラー", "停止", "一時停止", "再生中"};
  for (int state = 0; state < states.size(); ++state) EXPECT_EQ(PlayerStateText(state), states[state]);
  EXPECT_EQ(PlayerStateText(-1), QString());
  EXPECT_EQ(PlayerStateText(7), QString());
  EXPECT_EQ(ResultText(result::kOk), QStringLiteral("再生できます"));
  EXPECT_EQ(ResultText(result::kNotFound), QStringLiteral("ファイルがありません"));
  EXPECT_EQ(ResultText(result::kAudioNotRendered), QStringLiteral("音声処理が不完全です"));
  EXPECT_EQ(ResultText(result::kInvalidArg), QStringLiteral("引数が無効です"));
  // A result code missing from the table gives an empty text.
  EXPECT_EQ(ResultText(int32_t(0x80040266u)), QString());
}

// Only state 3, the error state, shows the result's text instead, and only when that result has
// one. Other states keep their own text whatever the result.
TEST(StatusText, ErrorStateShowsTheResultWhenItHasAText) {
  EXPECT_EQ(DisplayedStateText(3, result::kUnsupportedStream), QStringLiteral("未対応フォーマットです"));
  EXPECT_EQ(DisplayedStateText(3, int32_t(0x80041234u)), QStringLiteral("再生エラー"));
  EXPECT_EQ(DisplayedStateText(6, result::kUnsupportedStream), QStringLiteral("再生中"));
  EXPECT_EQ(DisplayedStateText(2, result::kOk), QStringLiteral("再生準備完了"));
}

// ColorFraction places a stored value within its channel's range as 0 to 1, and ValueInRange maps
// that fraction linearly onto the sink's range. For example, brightness 10000 is at the top of
// -10000 … 10000, fraction 1, so it becomes 100 on -100 … 100.
TEST(ColorValues, MapLinearlyIntoTheRangeASinkReports) {
  const ColorValues neutral;
  // A sink reporting -100 … 100 for each adjustment.
  const std::pair<ColorChannel, double> defaults[] = {{ColorChannel::Brightness, 0.0},
                                                      {ColorChannel::Contrast, 0.0},
                                                      {ColorChannel::Hue, 0.0},
                                                      {ColorChannel::Saturation, 0.0}};
  // Default values sit at the middle of each channel's range, so each maps to 0 on a range centred
  // on 0.
  for (const auto& [channel, value] : defaults)
    EXPECT_DOUBLE_EQ(ValueInRange(ColorFraction(neutral, channel), -100, 100), value);
  // Fields are brightness, contrast, hue and saturation. Contrast 10000 becomes 2 on 0 … 2, hue
  // -180000 becomes -180, and saturation 0 becomes the bottom of its range.
  const ColorValues full{10000, 10000, -180000, 0};
  EXPECT_DOUBLE_EQ(ValueInRange(ColorFraction(full, ColorChannel::Brightness), -100, 100), 100.0);
  EXPECT_DOUBLE_EQ(ValueInRange(ColorFraction(full, ColorChannel::Contrast), 0, 2), 2.0);
  EXPECT_DOUBLE_EQ(ValueInRange(ColorFraction(full, ColorChannel::Hue), -180, 180), -180.0);
  EXPECT_DOUBLE_EQ(ValueInRange(ColorFraction(full, ColorChannel::Saturation), 0, 2), 0.0);
}

// Each setter clamps to its channel's range and emits OnChange with itself as sender, even when
// the stored value does not change. The cases show the ranges: brightness and saturation up to
// 10000, contrast from 0, hue ±180000, sharpness 0 … 100, gamma 1 … 500.
TEST(ColorControl, EachWriterClampsAndTellsEvenWithoutAChange) {
  using Writer = void (TColorControl::*)(int);
  using Reader = int (TColorControl::*)() const;
  const struct {
    Writer write;
    Reader read;
    int given, stored;
  } cases[] = {
      {&TColorControl::SetBrightness, &TColorControl::Brightness, 12000, 10000},
      {&TColorControl::SetBrightness, &TColorControl::Brightness, -10001, -10000},
      {&TColorControl::SetContrast, &TColorControl::Contrast, -1, 0},
      {&TColorControl::SetHue, &TColorControl::Hue, -200000, -180000},
      {&TColorControl::SetHue, &TColorControl::Hue, 180000, 180000},
      {&TColorControl::SetSaturation, &TColorControl::Saturation, 10001, 10000},
      {&TColorControl::SetSharpness, &TColorControl::Sharpness, 101, 100},
      {&TColorControl::SetSharpness, &TColorControl::Sharpness, -3, 0},
      {&TColorControl::SetGamma, &TColorControl::Gamma, 0, 1},
      {&TColorControl::SetGamma, &TColorControl::Gamma, -5, 1},
      {&TColorControl::SetGamma, &TColorControl::Gamma, 600, 500},
      {&TColorControl::SetGamma, &TColorControl::Gamma, 250, 250},
  };
  TColorControl control;
  int changes = 0;
  // Counts the signals; the sender check proves the control passes itself.
  QObject::connect(&control, &TColorControl::OnChange, [&](TColorControl* sender) {
    EXPECT_EQ(sender, &control);
    ++changes;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const int before = changes;
    (control.*c.write)(c.given);
    EXPECT_EQ((control.*c.read)(), c.stored);
    (control.*c.write)(c.given);  // the same value again still tells
    // Two writes of the same value give two signals.
    EXPECT_EQ(changes, before + 2);
  }
  control.SetColorEnable(false);
  EXPECT_FALSE(control.ColorEnable());
  // The count is reset so the check shows that Reset emits one signal, not one per channel.
  changes = 0;
  control.Reset();
  EXPECT_EQ(changes, 1);
  // Reset restores brightness 0, contrast 5000, hue 0, saturation 5000, sharpness 50 and gamma 1,
  // and turns colour back on after SetColorEnable(false).
  EXPECT_EQ(control.Values(), (ColorValues{0, 5000, 0, 5000, 50, 1, true}));
}

// OverlayRecordOf clamps first and then rescales. Brightness becomes 750 + 0.925 × value, so -811
// gives -0.175, which rounds to 0. Contrast and saturation double, hue is divided by 1000,
// sharpness by 10, gamma is kept, and colour becomes 0 or 1.
TEST(ColorValues, TheOverlayRecordTakesItsOwnIntegerScales) {
  const struct {
    ColorValues values;
    OverlayColorRecord record;
  } cases[] = {
      {{}, {750, 10000, 0, 10000, 5, 1, 1}},
      {{-10000, 0, -180000, 0, 0, 1, false}, {-8500, 0, -180, 0, 0, 1, 0}},
      {{10000, 10000, 180000, 10000, 100, 500, true}, {10000, 20000, 180, 20000, 10, 500, 1}},
      // Halves go to the even neighbour: sharpness 2.5 → 2, 7.5 → 8.
      {{-811, 4500, 90000, 5700, 25, 7, true}, {0, 9000, 90, 11400, 2, 7, 1}},
      {{0, 5000, -90000, 5000, 75, 1, true}, {750, 10000, -90, 10000, 8, 1, 1}},
      {{0, 5000, 500, 5000, 50, 1, true}, {750, 10000, 0, 10000, 5, 1, 1}},
      // Out of range first becomes the bound.
      {{20000, -5, 999999, 20000, 1000, 0, true}, {10000, 0, 180, 20000, 10, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values.Brightness);
    EXPECT_EQ(OverlayRecordOf(c.values), c.record);
  }
  // Channels of a sink take the record's place in its own scale; without
  // colour enabled the picture loses its colour.
  const OverlayColorRecord neutral = OverlayRecordOf({});
  // The neutral record lands at the middle of each record scale; for brightness, 750 is halfway
  // between -8500 and 10000.
  EXPECT_DOUBLE_EQ(OverlayFraction(neutral, ColorChannel::Brightness), 0.5);
  EXPECT_DOUBLE_EQ(OverlayFraction(neutral, ColorChannel::Contrast), 0.5);
  EXPECT_DOUBLE_EQ(OverlayFraction(neutral, ColorChannel::Hue), 0.5);
  EXPECT_DOUBLE_EQ(OverlayFraction(neutral, ColorChannel::Saturation), 0.5);
  ColorValues grey;
  grey.ColorEnable = false;
  // With colour off, saturation reads 0 whatever value is stored.
  EXPECT_DOUBLE_EQ(OverlayFraction(OverlayRecordOf(grey), ColorChannel::Saturation), 0.0);
}

// Volume v on 0 … 10000 becomes 2000 × log10(v / 10000) hundredths of a decibel, rounded: 5000
// gives -602.06, so -602. Volume 0 has no logarithm and gives the floor of -10000.
TEST(AudioGain, LinearSettingsBecomeHundredthsOfADecibel) {
  const std::pair<int, int> volumes[] = {{10000, 0}, {5000, -602}, {1000, -2000}, {100, -4000}, {1, -8000},
                                         {0, -10000}};
  for (const auto& [volume, decibels] : volumes) EXPECT_EQ(DecibelOfVolume(volume), decibels) << volume;
  // Balance lowers the far side: ±5000 halves it, giving ±602. At ±10000 that side is silent,
  // which is capped at ±10000.
  const std::pair<int, int> balances[] = {{-5000, -602}, {5000, 602}, {10000, 10000}, {-10000, -10000}, {0, 0}};
  for (const auto& [balance, decibels] : balances) EXPECT_EQ(DecibelOfBalance(balance), decibels) << balance;
}

// An amplitude is 10 to the power of hundredths-of-decibels / 2000, so -602 gives about 0.5, and
// kSilence gives exactly 0.
TEST(AudioGain, DecibelsBecomeGainsAndPanorama) {
  EXPECT_DOUBLE_EQ(AmplitudeOfDecibels(0), 1.0);
  EXPECT_NEAR(AmplitudeOfDecibels(-602), 0.5, 0.001);
  EXPECT_EQ(AmplitudeOfDecibels(kSilence), 0.0);
  EXPECT_EQ(PanoramaOfBalance(0), 0.0);
  EXPECT_EQ(PanoramaOfBalance(-10000), -1.0);  // right channel silent
  EXPECT_EQ(PanoramaOfBalance(10000), 1.0);
  // Panorama is the side's loss as a fraction: balance 602 halves the other side, giving 0.5;
  // ±10000 gives ±1 exactly.
  EXPECT_NEAR(PanoramaOfBalance(602), 0.5, 0.001);
}

// SinkProfileFor picks a sink kind and a flag from renderer, mode and embedding. The null renderer
// ignores the mode, the default renderer takes Auto only when embedded, and an unknown renderer
// such as 99 falls back to Widget with the flag set.
TEST(RendererTable, EachSettingHasItsSink) {
  using K = VideoSinkKind;
  const struct {
    int renderer, mode;
    bool embed;
    SinkProfile profile;
  } cases[] = {
      {vrVideoMixingRenderer9, rmWindowless, false, {K::Widget, true}},
      {vrVideoMixingRenderer9, rmWindowed, true, {K::GlImage, true}},
      {vrVideoMixingRenderer9, rmWindowed, false, {K::Widget, true}},
      {vrNullRenderer, rmWindowed, false, {K::Null}},
      {vrDefault, rmWindowless, true, {K::Auto}},
      {vrDefault, rmWindowless, false, {K::Widget}},
      {vrVideoRenderer, rmWindowless, true, {K::XImage}},
      {vrOverlayMixer, rmWindowed, true, {K::XvImage, true}},
      {vrVideoMixingRenderer, rmWindowed, true, {K::XImage}},
      {vrVideoMixingRenderer, rmRenderless, true, {K::Widget}},
      {vrEnhancedVideoRenderer, rmWindowed, true, {K::Widget}},
      {99, rmWindowless, true, {K::Widget, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SinkProfileFor(c.renderer, c.mode, c.embed), c.profile) << c.renderer << " " << c.mode << " " << c.embed;
}

}  // namespace
}  // namespace lorvo

namespace lorvo {
namespace {

// SeekBarValue scales a position onto 0 … 10000 of the duration, and SeekBarPosition scales back;
// a zero duration gives 0 both ways.
TEST(PositionText, SeekBarScaleRoundsHalvesToEven) {
  EXPECT_EQ(SeekBarValue(5000, 10000), 5000);
  EXPECT_EQ(SeekBarValue(1, 20000), 0);     // 0.5 → 0
  EXPECT_EQ(SeekBarValue(3, 20000), 2);     // 1.5 → 2
  EXPECT_EQ(SeekBarValue(100, 0), 0);
  EXPECT_EQ(SeekBarPosition(2500, 3000), 750);
  EXPECT_EQ(SeekBarPosition(5, 1000), 0);   // 0.5 → 0
  EXPECT_EQ(SeekBarPosition(10000, 0), 0);
  // 10000 × 2000000000 exceeds 32 bits, so the product is formed in a wider type before dividing.
  EXPECT_EQ(SeekBarPosition(10000, 2000000000), 2000000000);
}

// Modes 0 to 4 are none, elapsed, remaining, elapsed/total and remaining/total, in mm:ss. For
// example, 65000 ms of 120000 leaves 00:55.
TEST(PositionText, TimeModes) {
  const QString texts[] = {"", "01:05", "00:55", "01:05/02:00", "00:55/02:00"};
  for (int mode = 0; mode < 5; ++mode) EXPECT_EQ(TimeModeText(mode, 65000, 120000), texts[mode]) << mode;
  // A position past the end leaves a negative remainder, shown with a minus sign.
  EXPECT_EQ(TimeModeText(2, 125000, 120000), QStringLiteral("-00:05"));
}

TEST(PositionText, SkipsHintsAndFrameNumbers) {
  // Steps below 60000 ms are shown in seconds, with up to three decimals and no trailing zeros;
  // from 60000 ms they are shown in minutes. Nonzero steps carry a sign.
  const std::pair<int32_t, const char*> skips[] = {
      {1500, "+1.5秒"}, {-5000, "-5秒"}, {59999, "+59.999秒"}, {60000, "+1分"}, {-90000, "-1.5分"}, {0, "0秒"}};
  for (const auto& [step, text] : skips) EXPECT_EQ(SkipText(step), QString::fromUtf8(text)) << step;
  EXPECT_EQ(FrameSkipText(3), QStringLiteral("+3フレーム"));
  EXPECT_EQ(FrameSkipText(-1), QStringLiteral("-1フレーム"));
  // 65000 of 130000 ms is 50 %; with a zero duration only the label remains.
  EXPECT_EQ(SeekBarHint(65000, 130000), QStringLiteral("位置: 01:05 (50%)"));
  EXPECT_EQ(SeekBarHint(65000, 0), QStringLiteral("位置"));
  // Frames are numbered from 1, and a part frame counts as the next one: 90 ms at 0.04 s is 2.25
  // frames, numbered 4. A zero frame duration gives 0.
  EXPECT_EQ(FrameNumber(0, 0.04), 1);
  EXPECT_EQ(FrameNumber(80, 0.04), 3);
  EXPECT_EQ(FrameNumber(90, 0.04), 4);
  EXPECT_EQ(FrameNumber(1000, 0.0), 0);
  // A frame duration that is not positive falls back to a fixed step.
  EXPECT_EQ(StepFrameDuration(0.04), 0.04);
  EXPECT_EQ(StepFrameDuration(0.0), 0.0333667);
  EXPECT_EQ(StepFrameDuration(-1.0), 0.0333667);
}

// Sound goes somewhere when a server's socket or a playback device exists;
// a capture device or a card's control file alone is nowhere to play to.
TEST(SoundOutput, AServerSocketOrAPlaybackDeviceIsSomewhereToPlay) {
  // SoundPlaces holds a server name from the environment, a runtime folder to search for server
  // sockets, and a device folder. Device names ending in c are capture and in p playback.
  struct Case {
    const char* what;
    const char* pulseServer;
    QStringList runtimeFiles;
    QStringList deviceFiles;
    bool expected;
  };
  const Case cases[] = {
      {"nothing at all", "", {}, {}, false},
      {"a capture device and a control file", "", {}, {"pcmC0D0c", "controlC0"}, false},
      {"a playback device", "", {}, {"controlC0", "pcmC0D3p"}, true},
      {"a PulseAudio socket", "", {"pulse/native"}, {}, true},
      {"a PipeWire socket", "", {"pipewire-0"}, {}, true},
      {"a server named in the environment", "tcp:host", {}, {}, true},
      {"another program's socket", "", {"bus"}, {}, false},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    // QFile does not create folders, so run/pulse must exist before pulse/native can be made in
    // it.
    QDir(folder.path()).mkpath(QStringLiteral("run/pulse"));
    QDir(folder.path()).mkpath(QStringLiteral("snd"));
    // Plain empty files are enough here, so the check goes by the names present.
    for (const QString& name : c.runtimeFiles) QFile(folder.filePath("run/" + name)).open(QIODevice::WriteOnly);
    for (const QString& name : c.deviceFiles) QFile(folder.filePath("snd/" + name)).open(QIODevice::WriteOnly);
    const SoundPlaces places{QString::fromLatin1(c.pulseServer), folder.filePath(QStringLiteral("run")),
                             folder.filePath(QStringLiteral("snd"))};
    EXPECT_EQ(HasSoundOutput(places), c.expected) << c.what;
  }
  // All places empty: nowhere to play.
  EXPECT_FALSE(HasSoundOutput({}));
}

// One decoding thread up to 1080p30; more for bigger or faster video.
TEST(DecoderThreads, OneThreadUpTo1080pAt30) {
  // The cases agree with a limit on pixels per second: 1280×720 at 60 is about 55 million, under
  // 1920×1088 at 30, about 63 million, while 1920×1080 at 60, about 124 million, gives 0. An
  // unknown rate of 0 gives 1.
  struct Case {
    int width, height;
    double rate;
    int threads;
  };
  const Case cases[] = {
      {1920, 1080, 30, 1}, {1920, 1088, 30, 1}, {1280, 720, 60, 1}, {720, 480, 29.97, 1},
      {1920, 1080, 0, 1},  // unknown rate
      {1920, 1080, 60, 0}, {3840, 2160, 24, 0}, {2560, 1440, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecoderThreads(c.width, c.height, c.rate), c.threads) << c.width << "x" << c.height << "@" << c.rate;
}

}  // namespace
}  // namespace lorvo
