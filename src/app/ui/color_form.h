#pragma once
// The colour dialog: brightness, contrast, hue and saturation in the units
// the user reads, each as a track bar and a number edit that follow each
// other. Every change is applied at once; Cancel goes back to the values the
// dialog opened with.
#include <QDialog>
#include <array>
#include <functional>

#include "engine/color_values.h"

namespace lorvo {

class ActionCatalogue;
class ColorPresets;
class TTrackBarEx;
class TUpDownEdit;

class TColorForm : public QDialog {
  Q_OBJECT

 public:
  explicit TColorForm(QWidget* parent = nullptr);

  // The four values in the user's units (brightness -100 … 100, contrast
  // 0 … 100, hue -180 … 180, saturation 0 … 100).
  ColorValues Values() const;
  // Each value that differs is stored and told.
  void SetValues(const ColorValues& values);
  void SetResetValues(const ColorValues& values) { reset_ = values; }
  // All four to the reset values, told once if any differed.
  void Reset();

 signals:
  void Changed();

 private:
  // Stores a row's value; true when it differed.
  bool Store(size_t row, int value);

  struct Row {
    TTrackBarEx* bar = nullptr;
    TUpDownEdit* edit = nullptr;
    int value = 0;
  };
  std::array<Row, 4> rows_;
  ColorValues reset_{0, 50, 0, 50};
};

// ColorInputAction: the renderer offer, then the dialog over the colour
// presets, created on first use and kept.
class ColorDialog : public QObject {
  Q_OBJECT

 public:
  ColorDialog(QWidget& window, ActionCatalogue& actions, ColorPresets& colors,
              std::function<bool(const QString&)> confirm);

 private:
  void Ask();

  QWidget& window_;
  ActionCatalogue& actions_;
  ColorPresets& colors_;
  std::function<bool(const QString&)> confirm_;
  TColorForm* form_ = nullptr;
};

}  // namespace lorvo
