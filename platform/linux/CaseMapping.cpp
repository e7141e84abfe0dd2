#include "platform/CaseMapping.h"

#include <unicode/uchar.h>

namespace velmora::platform {

char32_t SimpleUpperCase(char32_t c) {
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t SimpleLowerCase(char32_t c) {
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

}  // namespace velmora::platform
