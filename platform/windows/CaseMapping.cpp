#include "platform/CaseMapping.h"

#include <windows.h>

namespace velmora::platform {
namespace {

// Maps `c` through the invariant locale's table in its UTF-16 form, one or two units; a
// mapping to another number of units is no simple mapping, and leaves `c` as it is. Linguistic
// casing follows Unicode's mappings; without it the system keeps the file system's table,
// which leaves letters such as U+01C5 and U+03C2 as they are.
char32_t MapCase(char32_t c, DWORD flags) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return c;
  wchar_t units[2];
  int count = 1;
  if (c >= 0x10000) {
    units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<wchar_t>(c);
  }
  wchar_t mapped[2];
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, flags, units, count, mapped, 2, nullptr, nullptr, 0) !=
      count) {
    return c;
  }
  if (count == 1) return static_cast<char16_t>(mapped[0]);
  return 0x10000 + ((static_cast<char32_t>(static_cast<char16_t>(mapped[0])) - 0xD800) << 10) +
         (static_cast<char16_t>(mapped[1]) - 0xDC00);
}

}  // namespace

char32_t SimpleUpperCase(char32_t c) {
  return MapCase(c, LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING);
}

char32_t SimpleLowerCase(char32_t c) {
  return MapCase(c, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING);
}

}  // namespace velmora::platform
