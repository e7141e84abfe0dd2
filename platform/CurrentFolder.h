#pragma once

#include <string>

namespace velmora::platform {

// What separates the names of a path.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Makes `folder` (native bytes; UTF-8 on Windows) the current directory. Returns 0 or the
// system error code.
int EnterFolder(const std::string& folder);

}  // namespace velmora::platform
