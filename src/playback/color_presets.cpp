/*
 * Ties the colour actions, the colour dialog and the player to the graph's colour control. Every
 * change passes through Apply: it clamps the four values, announces the difference from the
 * engine's current values, writes them into the selected preset, pushes them to the graph and
 * refreshes the preset captions and check marks. Select sets the index and then calls Apply. The
 * Restore variants do the same work without messages. The renderer offer changes the renderer and
 * the grabber only for one reload and then puts both settings back.
 */
#include "playback/color_presets.h"

#include <QAction>

#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "engine/sample_grabber.h"
#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "playback/player.h"
#include "playlist/track_history.h"

namespace lorvo {
namespace {

constexpr int kDefaultMember = 255;  // ColorDefaultAction's value in its family

// A stepping or reset action: Delta 0 puts the value back to its default;
// no Field puts all four back.
struct AdjustRow {
  const char* Name;
  int ColorValues::*Field;
  int Delta;
};

// Each handler captures its row by reference, which holds because this array has static storage.
constexpr AdjustRow kAdjustRows[] = {
    {"BrightnessUpAction", &ColorValues::Brightness, ColorPresets::kStep},
    {"BrightnessDownAction", &ColorValues::Brightness, -ColorPresets::kStep},
    {"BrightnessResetAction", &ColorValues::Brightness, 0},
    {"ContrastUpAction", &ColorValues::Contrast, ColorPresets::kStep},
    {"ContrastDownAction", &ColorValues::Contrast, -ColorPresets::kStep},
    {"ContrastResetAction", &ColorValues::Contrast, 0},
    {"HueUpAction", &ColorValues::Hue, ColorPresets::kHueStep},
    {"HueDownAction", &ColorValues::Hue, -ColorPresets::kHueStep},
    {"HueResetAction", &ColorValues::Hue, 0},
    {"SaturationUpAction", &ColorValues::Saturation, ColorPresets::kStep},
    {"SaturationDownAction", &ColorValues::Saturation, -ColorPresets::kStep},
    {"SaturationResetAction", &ColorValues::Saturation, 0},
    {"ColorResetAction", nullptr, 0},
};

// Indexed by preset number; RefreshChecks and RefreshCaptions look the actions up by these names.
constexpr const char* kPresetActions[ColorPresets::kPresetCount] = {"Color0Action", "Color1Action", "Color2Action"};

// The renderer offer's question, by what stands in the way.
constexpr const char16_t* kUnusable = u"現在の設定ではカラー機能を使用できません。\r\n\r\n";
constexpr const char16_t* kChangeRenderer =
    u"カラー機能を有効にするにはビデオレンダラを変更する必要があります。\r\n"
    u"Overlay Mixer または Video Mixing Renderer 9 に変更してください。\r\n";
constexpr const char16_t* kBothQuestion =
    u"また、キャプチャ専用フィルタを無効にする必要があります。\r\nこれらの設定を一時的に変更しますか？";
constexpr const char16_t* kRendererQuestion = u"一時的にビデオレンダラを Video Mixing Renderer 9 に変更しますか？";
constexpr const char16_t* kCaptureQuestion =
    u"カラー機能を有効にするにはキャプチャ専用フィルタを無効にする必要があります。\r\n"
    u"一時的にキャプチャ専用フィルタを無効にしますか？";

// Only the four values the user adjusts; sharpness and gamma stay neutral.
ColorValues FourOf(const ColorValues& values) {
  ColorValues four;
  four.Brightness = values.Brightness;
  four.Contrast = values.Contrast;
  four.Hue = values.Hue;
  four.Saturation = values.Saturation;
  // Preset 2's saturation of -10000 is stored as 0 by this clamp.
  return four.Clamped();
}

// The four fields in the order ColourMessage takes them.
ColourValues MessageValues(const ColorValues& values) {
  return {values.Brightness, values.Contrast, values.Hue, values.Saturation};
}

}  // namespace

ColorPresets::ColorPresets(ActionCatalogue& actions, TFilterGraph& graph, TSampleGrabber& grabber, Player& player,
                           TrackHistory& history, std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent),
      actions_(actions),
      graph_(graph),
      grabber_(grabber),
      player_(player),
      history_(history),
      showMessage_(std::move(showMessage)) {
  // Every slot holds clamped defaults before the named presets are set.
  for (int i = 0; i < kPresetCount; ++i) presets_[size_t(i)] = FourOf({});
  // Preset 1's caption reads brightness -8 (-811/100, truncated), contrast 45, hue 0, saturation
  // 57.
  SetPreset(0, {-811, 4500, 0, 5700});
  SetPreset(1, {1000, 5000, 0, 5000});
  SetPreset(2, {0, 5000, 0, -10000});  // monochrome; the clamp stores 0
  // The family's optional value is ignored; ChoosePreset works the choice out from the sender.
  actions_.SetHandler(ActionFamily::ColorPresets,
                      [this](QAction* sender, std::optional<int>) { ChoosePreset(sender); });
  for (const AdjustRow& row : kAdjustRows)
    actions_.SetHandler(QLatin1String(row.Name), [this, &row](QAction*) {
      // Steps start from the engine's values, so BrightnessUp at 1000 gives 1500, and Apply then
      // clamps the result. A reset row copies only its own field from a default ColorValues.
      ColorValues values = Current();
      if (!row.Field)
        values = ColorValues{};
      else if (row.Delta == 0)
        values.*row.Field = ColorValues{}.*row.Field;
      else
        values.*row.Field += row.Delta;
      ApplyColor(values);
    });
  // ToggleState gives the new state from the sender and the current mode; SetResetColor does
  // nothing when the state is unchanged.
  actions_.SetHandler(QStringLiteral("ResetColorAction"),
                      [this](QAction* sender) { SetResetColor(actions_.ToggleState(sender, ResetColor())); });
  // At an opening the adjustments are cleared quietly.
  connect(&player_, &Player::ResetColorRequested, this, &ColorPresets::ResetColorAdjustments);
  RefreshChecks();
}

void ColorPresets::SetPreset(int index, const ColorValues& values) {
  // Indices outside the presets are ignored.
  if (index < 0 || index >= kPresetCount) return;
  presets_[size_t(index)] = FourOf(values);
  RefreshCaptions();
}

ColorValues ColorPresets::Current() const { return FourOf(graph_.ColorControl().Values()); }

void ColorPresets::ApplyColor(const std::optional<ColorValues>& values) { Apply(values, true); }

void ColorPresets::Apply(const std::optional<ColorValues>& values, bool announce) {
  const ColorValues working = FourOf(values.value_or(ColorValues{}));
  // Built before SetColorControl, so Current still returns the old values to compare against.
  const auto message = ColourMessage(graph_.ColorAvailable(), MessageValues(Current()), MessageValues(working));
  if (announce && message) showMessage_(*message);
  // The selected preset follows every change, so stepping while preset 2 is selected rewrites
  // preset 2 and its caption.
  if (colorIndex_ != kNoPreset) presets_[size_t(colorIndex_)] = working;
  // Back to the defaults without a preset: the neutral values reach the
  // renderer once, and later graphs keep the renderer's own.
  graph_.SetColorEnabled(true);
  graph_.SetColorControl(working);
  // Colour stays enabled for any non-default values, and for any selected preset even when its
  // values are the defaults.
  graph_.SetColorEnabled(!(working == ColorValues{} && colorIndex_ == kNoPreset));
  RefreshCaptions();
  RefreshChecks();
}

void ColorPresets::SelectColorPreset(int index) { Select(index, true); }

void ColorPresets::Select(int index, bool announce) {
  // Any index outside 0..2, such as 5, acts like -1.
  colorIndex_ = index >= 0 && index < kPresetCount ? index : kNoPreset;
  RefreshChecks();
  // With no preset, Apply gets nothing and uses the defaults.
  Apply(colorIndex_ == kNoPreset ? std::nullopt : std::optional(presets_[size_t(colorIndex_)]), announce);
}

void ColorPresets::RestoreColorIndex(int index) { Select(index, false); }

void ColorPresets::RestoreCustomColor(const ColorValues& values) {
  // A stored index must be restored first; with a preset selected, the custom values are dropped.
  if (colorIndex_ == kNoPreset) Apply(values, false);
}

// Unlike Apply, this disables colour before writing the defaults, sends no message and leaves
// every preset's values as they were.
void ColorPresets::ResetColorAdjustments() {
  colorIndex_ = kNoPreset;
  graph_.SetColorEnabled(false);
  graph_.SetColorControl(ColorValues{});
  RefreshChecks();
}

// The mode is kept in the player's settings.
bool ColorPresets::ResetColor() const { return player_.Settings().ResetColor; }

void ColorPresets::SetResetColor(bool flag) {
  if (flag == ResetColor()) return;
  RestoreResetColor(flag);
  showMessage_(ToggleMessage(Toggle::ResetColor, flag));
}

void ColorPresets::RestoreResetColor(bool flag) {
  player_.Settings().ResetColor = flag;
  RefreshChecks();
}

std::optional<QString> ColorPresets::RendererOfferQuestion() const {
  // No offer when colour already works, when the medium is not video or when nothing is open.
  if (graph_.ColorAvailable() || player_.Kind() != mkVideo || !IsMediaOpen(player_.State())) return std::nullopt;
  const int renderer = graph_.VideoRenderer();
  // Only the Overlay Mixer and Video Mixing Renderer 9 count as renderers that take colour.
  const bool changeRenderer = renderer != vrOverlayMixer && renderer != vrVideoMixingRenderer9;
  // The capture filter stands in the way only while the grabber is attached to a graph.
  const bool captureInTheWay = grabber_.FilterGraph() && graph_.CaptureFilterBlocksColor();
  const QString unusable = QString::fromUtf16(kUnusable);
  if (changeRenderer && captureInTheWay)
    return unusable + QString::fromUtf16(kChangeRenderer) + QString::fromUtf16(kBothQuestion);
  if (changeRenderer) return unusable + QString::fromUtf16(kChangeRenderer) + QString::fromUtf16(kRendererQuestion);
  if (captureInTheWay) return unusable + QString::fromUtf16(kCaptureQuestion);
  return std::nullopt;  // the renderer suits but still takes no colour: nothing to offer
}

void ColorPresets::AcceptRendererOffer() {
  const int renderer = graph_.VideoRenderer();
  TFilterGraph* capture = grabber_.FilterGraph();
  {
    const RecordingSuspension suspension(history_);
    // The same test as in RendererOfferQuestion, so the reload changes what the question named.
    if (renderer != vrOverlayMixer && renderer != vrVideoMixingRenderer9)
      graph_.SetVideoRenderer(vrVideoMixingRenderer9);
    if (capture && graph_.CaptureFilterBlocksColor()) grabber_.SetFilterGraph(nullptr);
    // The reload builds the graph with the temporary renderer and without the grabber's filter,
    // all inside the suspension's scope.
    player_.ReloadCurrent();
  }
  // The reloaded graph keeps what it was built with; the next opening goes
  // by the settings again.
  grabber_.SetFilterGraph(capture);
  graph_.SetVideoRenderer(renderer);
}

QString ColorPresets::DialogCaption() const {
  QString caption = QStringLiteral("カラー");
  // The number shown is one-based: index 0 gives "カラー1".
  if (colorIndex_ != kNoPreset) caption += QString::number(colorIndex_ + 1);
  if (!graph_.ColorAvailable()) caption += QStringLiteral("使用不可");
  return caption;
}

void ColorPresets::ColorFormChange(int brightness, int contrast, int hue, int saturation) {
  // The inverse of UserUnits: brightness 5 becomes 500 and hue 5 becomes 5000.
  ApplyColor(ColorValues{brightness * 100, contrast * 100, hue * 1000, saturation * 100});
}

void ColorPresets::RestoreColor(const ColorValues& starting) {
  // Compared after clamping, so a dialog that changed nothing neither applies values nor announces
  // anything.
  if (Current() != FourOf(starting)) ApplyColor(starting);
}

QString ColorPresets::PresetCaption(int index, const ColorValues& values) {
  const ColorValues shown = UserUnits(values);
  return QStringLiteral("&%1: 明るさ %2 コントラスト %3 色相 %4 彩度 %5")
      .arg(index + 1)
      .arg(shown.Brightness)
      .arg(shown.Contrast)
      .arg(shown.Hue)
      .arg(shown.Saturation);
}

ColorValues ColorPresets::UserUnits(const ColorValues& values) {
  // Integer division truncates toward zero, as the numbers are shown.
  return {values.Brightness / 100, values.Contrast / 100, values.Hue / 1000, values.Saturation / 100};
}

void ColorPresets::ChoosePreset(QAction* sender) {
  // No preset maps to the family's default member, so the radio selection knows which item was
  // checked.
  const int current = colorIndex_ == kNoPreset ? kDefaultMember : colorIndex_;
  const int chosen = actions_.RadioSelection(ActionFamily::ColorPresets, sender, current).Value;
  // The default member maps back to no preset, which applies the defaults.
  SelectColorPreset(chosen == kDefaultMember ? kNoPreset : chosen);
}

void ColorPresets::RefreshChecks() {
  for (int i = 0; i < kPresetCount; ++i)
    if (QAction* action = actions_.Find(QLatin1String(kPresetActions[i]))) actions_.SetChecked(action, i == colorIndex_);
  if (QAction* action = actions_.Find(QLatin1String("ColorDefaultAction")))
    actions_.SetChecked(action, colorIndex_ == kNoPreset && !graph_.ColorEnabled());
  if (QAction* action = actions_.Find(QLatin1String("ResetColorAction"))) actions_.SetChecked(action, ResetColor());
}

void ColorPresets::RefreshCaptions() {
  // Actions that are not found are skipped.
  for (int i = 0; i < kPresetCount; ++i)
    if (QAction* action = actions_.Find(QLatin1String(kPresetActions[i])))
      action->setText(PresetCaption(i, presets_[size_t(i)]));
}

}  // namespace lorvo
