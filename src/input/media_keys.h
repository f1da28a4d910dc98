#pragma once
// The keyboard's application keys (media, browser and office keys) and the
// actions they run under the MultiMediaKey setting.
#include <cstdint>

namespace lorvo {

// The MultiMediaKey setting.
enum class MultiMediaKeyMode : int { None = 0, All = 1, AllButVolume = 2 };

// The application command of a Qt key, 0 when it has none.
int MediaCommandOfKey(int qtKey);
// The action name for a command, or nullptr when the command stays unhandled
// (unknown, every key off, or a volume key while the system keeps them).
const char* MediaCommandAction(int command, MultiMediaKeyMode mode);

}  // namespace lorvo
