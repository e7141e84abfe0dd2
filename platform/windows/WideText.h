#pragma once

#include <string>
#include <string_view>

// Names on Windows are UTF-16, which need not be valid: a lone surrogate is a name's unit like
// any other. The program's own strings are UTF-8.
namespace velmora::platform::windows {

// The name as it is read: UTF-8, with U+FFFD for each lone surrogate.
std::string ShownUtf8(std::wstring_view wide);

// The name as a path keeps it: UTF-8, with each lone surrogate in the three bytes UTF-8 would
// give it were it a character (the generalized form), so that WideFromUtf8 gives back the
// very same units. Identical to ShownUtf8 for every valid name.
std::string PathUtf8(std::wstring_view wide);

// UTF-16 of UTF-8 text in the generalized form of PathUtf8; an ill-formed sequence becomes
// U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// `path` as Win32 takes it: past MAX_PATH, its full form behind the "\\?\" prefix, which
// lifts the limit.
std::wstring LongPath(std::wstring path);

// WideFromUtf8 and then LongPath.
std::wstring WidePath(std::string_view utf8);

}  // namespace velmora::platform::windows
