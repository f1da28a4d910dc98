#pragma once
// The confirmation a preset or a skin's style file carries in its System
// section, asked (Yes and No) before the file is applied.
#include <QString>

namespace lorvo {

class IniFile;

// DialogTitle + "\r\n\r\n" + DialogText, or the one that is not empty; empty
// when neither is, and the file is applied without a question.
QString SettingsFileQuestion(const IniFile& ini);

}  // namespace lorvo
