#pragma once

#include <string_view>

namespace velmora::platform {

inline constexpr int kStandardOutput = 1;

// Writes all of `bytes` to the file descriptor `output`, resuming after an interruption.
// Returns 0 or the system error code.
int WriteAll(int output, std::string_view bytes);

// Makes the C streams stdout and stderr write their bytes as they are, so that a program's
// output is the same on every system: on Windows their text mode would put a carriage return
// before each line feed. Elsewhere there is nothing to do.
void UseBinaryStandardStreams();

// Makes a write to a closed pipe fail with an error instead of ending the process, so that a
// program whose reader went away still finishes what it started (on Linux SIGPIPE is
// ignored; Windows has no such signal).
void KeepRunningWhenOutputCloses();

}  // namespace velmora::platform
