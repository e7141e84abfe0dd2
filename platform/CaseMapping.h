#pragma once

namespace velmora::platform {

// Unicode simple case mapping of one code point: its upper (lower) case form when that is
// one code point, the code point itself otherwise.
char32_t SimpleUpperCase(char32_t c);
char32_t SimpleLowerCase(char32_t c);

}  // namespace velmora::platform
