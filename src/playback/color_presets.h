#pragma once
// The picture's colour as the user handles it: three stored presets, the one
// selected (whose values follow every change), stepping single values by
// actions, reset at each opening, and the colour dialog's side: which values
// it starts from, what its changes apply, and the offer to build the track
// again with a renderer that takes colour.
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "engine/color_values.h"

class QAction;

namespace lorvo {

class ActionCatalogue;
class Player;
class TFilterGraph;
class TSampleGrabber;
class TrackHistory;
struct Message;

class ColorPresets : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPresetCount = 3;
  static constexpr int kNoPreset = -1;
  // Stepping actions move a value by 5 of the units the user reads.
  static constexpr int kStep = 500;
  static constexpr int kHueStep = 5000;

  // Registers the handlers of the preset and stepping actions and resets the
  // adjustments whenever the player asks for it at an opening.
  ColorPresets(ActionCatalogue& actions, TFilterGraph& graph, TSampleGrabber& grabber, Player& player,
               TrackHistory& history, std::function<void(const Message&)> showMessage, QObject* parent = nullptr);

  const ColorValues& Preset(int index) const { return presets_[size_t(index)]; }
  // Keeps the four values (clamped) and shows them in the preset's caption.
  void SetPreset(int index, const ColorValues& values);
  int ColorIndex() const { return colorIndex_; }
  // The four values the engine holds now.
  ColorValues Current() const;

  // Applies the four values of `values` (the defaults without any), into the
  // selected preset too, and announces the change.
  void ApplyColor(const std::optional<ColorValues>& values);
  // -1 selects none and goes back to the defaults; other values outside the
  // presets count as -1.
  void SelectColorPreset(int index);
  // No preset, adjustment off, defaults stored for later.
  void ResetColorAdjustments();
  bool ResetColor() const;
  // Changes the mode, its check mark and tells the user, only when it changes.
  void SetResetColor(bool flag);
  // Read with the settings, before anything is shown: no messages. The
  // values of no preset count only when the stored index selects none.
  void RestoreResetColor(bool flag);
  void RestoreColorIndex(int index);
  void RestoreCustomColor(const ColorValues& values);

  // The colour dialog. Which question the renderer offer asks, if any: only
  // for open video that no renderer in the graph adjusts.
  std::optional<QString> RendererOfferQuestion() const;
  // After Yes: builds the track again with a renderer that takes colour and
  // without the capture filter, keeping the settings for later openings.
  void AcceptRendererOffer();
  // "カラー1" … for the selected preset, "使用不可" added without colour.
  QString DialogCaption() const;
  // The dialog's values in the units the user reads.
  void ColorFormChange(int brightness, int contrast, int hue, int saturation);
  // After Cancel: the exact starting values again, if anything changed.
  void RestoreColor(const ColorValues& starting);

  // "&1: 明るさ -8 コントラスト 45 色相 0 彩度 57".
  static QString PresetCaption(int index, const ColorValues& values);
  // The user's numbers: engine values over 100 (hue over 1000), truncated.
  static ColorValues UserUnits(const ColorValues& values);

 private:
  void Apply(const std::optional<ColorValues>& values, bool announce);
  void Select(int index, bool announce);
  void ChoosePreset(QAction* sender);
  void Adjust(int control);
  void RefreshChecks();
  void RefreshCaptions();

  ActionCatalogue& actions_;
  TFilterGraph& graph_;
  TSampleGrabber& grabber_;
  Player& player_;
  TrackHistory& history_;
  std::function<void(const Message&)> showMessage_;
  std::array<ColorValues, kPresetCount> presets_{};
  int colorIndex_ = kNoPreset;
};

}  // namespace lorvo
