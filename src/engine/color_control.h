#pragma once
// A set of picture adjustments that tells when it is written: each writer
// stores its value clamped and raises OnChange, changed or not.
#include <QObject>

#include "engine/color_values.h"

namespace lorvo {

class TColorControl : public QObject {
  Q_OBJECT

 public:
  explicit TColorControl(QObject* parent = nullptr) : QObject(parent) {}

  const ColorValues& Values() const { return values_; }
  int Brightness() const { return values_.Brightness; }
  int Contrast() const { return values_.Contrast; }
  int Hue() const { return values_.Hue; }
  int Saturation() const { return values_.Saturation; }
  int Sharpness() const { return values_.Sharpness; }
  int Gamma() const { return values_.Gamma; }
  bool ColorEnable() const { return values_.ColorEnable; }

  void SetBrightness(int value) { Write(&ColorValues::Brightness, value); }
  void SetContrast(int value) { Write(&ColorValues::Contrast, value); }
  void SetHue(int value) { Write(&ColorValues::Hue, value); }
  void SetSaturation(int value) { Write(&ColorValues::Saturation, value); }
  void SetSharpness(int value) { Write(&ColorValues::Sharpness, value); }
  void SetGamma(int value) { Write(&ColorValues::Gamma, value); }
  void SetColorEnable(bool enable);
  // All seven back to their defaults, with one OnChange.
  void Reset();

 signals:
  void OnChange(lorvo::TColorControl* sender);

 private:
  void Write(int ColorValues::*field, int value);

  ColorValues values_;
};

}  // namespace lorvo
