#pragma once
// The process priority codes of the Priority setting as nice values. The
// "real-time" code is only the strongest nice value: a real-time scheduling
// class could starve the desktop.
#include <optional>

namespace lorvo {

// Codes 0 idle, 1 below normal, 2 normal, 3 above normal, 4 high, 5 "real-time".
constexpr int kNormalPriority = 2;

// The nice value of a code; none for codes outside 0 … 5.
std::optional<int> PriorityNice(int code);

// Gives every thread of the process the code's nice value. True when all of
// them took it; otherwise none is changed. An ordinary user may raise nice
// but never lower it again, so a step back towards "normal" usually fails.
// Codes outside 0 … 5 change nothing.
bool ApplyProcessPriority(int code);

}  // namespace lorvo
