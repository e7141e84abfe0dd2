#pragma once

#include <string_view>

namespace velmora::platform {

inline constexpr int kStandardOutput = 1;

// Writes all of `bytes` to the file descriptor `output`, resuming after an interruption.
// Returns 0 or the system error code.
int WriteAll(int output, std::string_view bytes);

}  // namespace velmora::platform
