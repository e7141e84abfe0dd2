#pragma once

#include <optional>
#include <string>

namespace velmora::platform {

// What separates the names of a path.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The process's current directory followed by the separator, even when it already ends
// with one. None when the directory has no name any more (it was removed while current).
std::optional<std::string> CurrentFolderPrefix();

// Makes `folder` (native bytes; UTF-8 on Windows) the current directory. Returns 0 or the
// system error code.
int EnterFolder(const std::string& folder);

}  // namespace velmora::platform
