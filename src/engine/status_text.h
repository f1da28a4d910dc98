#pragma once
// The short texts for the player's state and for the last render result.
#include <QString>
#include <cstdint>

namespace lorvo {

QString PlayerStateText(int state);    // empty outside 0 … 6
QString ResultText(int32_t code);      // empty for codes without a text
// What the status bar shows: the render result's text in the error state when
// it has one, otherwise the state's text.
QString DisplayedStateText(int state, int32_t lastResult);

}  // namespace lorvo
