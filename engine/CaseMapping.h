#pragma once

namespace velmora {

// Unicode simple case mapping: one code point to one, so a name keeps its length.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

}  // namespace velmora
