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

// `path` (native bytes; UTF-8 on Windows) made absolute against the current directory, so
// that it names the same file once another folder is current. Returns 0 or the system error
// code (on Windows a Windows error code, never a C library error number).
int AbsolutePath(const std::string& path, std::string& absolute);

}  // namespace velmora::platform
