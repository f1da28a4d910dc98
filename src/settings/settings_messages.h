#pragma once
// The part of the program's messages that the settings store needs: the main
// window's messages object implements it with a warning message box.
#include <QString>

namespace lorvo {

class SettingsMessages {
 public:
  virtual ~SettingsMessages() = default;
  // A warning message box with an OK button.
  virtual void ShowWarning(const QString& text) = 0;
};

}  // namespace lorvo
