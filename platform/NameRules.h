#pragma once

#include <string_view>

namespace velmora::platform {

// What a file system of the platform takes as a name and as a path, as far as the prediction
// of a rename and the undo must know it. Names and paths are the seam's bytes (UTF-8 on
// Windows).

// The characters that separate the names of a path: "/" on Linux; "\" and "/" on Windows.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The first separator of `path` at or after `from`, and the last one; npos when there is none.
// With one separator they are the plain character searches, which the prediction runs for
// every row.
inline std::string_view::size_type FindSeparator(std::string_view path,
                                                 std::string_view::size_type from = 0) {
  if constexpr (kPathSeparators.size() == 1) return path.find(kPathSeparators[0], from);
  return path.find_first_of(kPathSeparators, from);
}
inline std::string_view::size_type FindLastSeparator(std::string_view path) {
  if constexpr (kPathSeparators.size() == 1) return path.rfind(kPathSeparators[0]);
  return path.find_last_of(kPathSeparators);
}

// Whether one name is longer than a folder takes: 255 bytes on Linux, 255 UTF-16 units on
// Windows.
bool NameTooLong(std::string_view name);

// Whether a path relative to a folder is longer than the system takes in one call.
bool PathTooLong(std::string_view path);

// Whether a file can be given the name `name` (one name, no separator), other than "", "."
// and "..", which name no file anywhere. On Linux any name without a NUL can; on Windows no
// name holding a control character or one of < > : " | ? *, ending in a dot or a space, or
// naming a device.
bool NameMayBeGiven(std::string_view name);

// Whether the system takes `name` for a device rather than a file: never on Linux; on Windows
// CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9 and LPT1 to LPT9 (with ¹ ² ³ as digits
// too), in any letter case and with any extension.
bool NameIsDevice(std::string_view name);

// Whether the character may stand anywhere in a name: on Linux any but "/" and NUL; on Windows
// none of the control characters U+0000 to U+001F and none of \ / : * ? " < > |.
bool CharacterMayStandInName(char32_t c);

}  // namespace velmora::platform
