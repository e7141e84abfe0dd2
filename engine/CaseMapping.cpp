#include "engine/CaseMapping.h"

#include <unicode/uchar.h>

namespace velmora {

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 0x20 : c;
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

void UpperCaseInPlace(Text& text) {
  for (char32_t& c : text) c = ToUpper(c);
}

void LowerCaseInPlace(Text& text) {
  for (char32_t& c : text) c = ToLower(c);
}

}  // namespace velmora
