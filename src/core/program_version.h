#pragma once

namespace lorvo {

// The program's file version. It is above every threshold of the settings
// upgrade, so a file this program stamped is never upgraded again.
inline constexpr char kProgramVersion[] = "3.0.0.0";

}  // namespace lorvo
