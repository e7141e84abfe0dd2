#include "engine/CaseMapping.h"

#include "platform/CaseMapping.h"

namespace velmora {

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 0x20 : c;
  return platform::SimpleUpperCase(c);
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  return platform::SimpleLowerCase(c);
}

}  // namespace velmora
