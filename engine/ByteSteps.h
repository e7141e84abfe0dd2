#pragma once

// Checks over long byte texts sixteen bytes at a time, where the processor has SSE2 (every
// x86-64 one does). Without it VELMORA_BYTE_STEPS stays undefined and callers loop over bytes.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>

#include <cstddef>
#include <string_view>

#define VELMORA_BYTE_STEPS 1

namespace velmora {

// Whether `marks` flags any byte of `bytes`, which holds at least sixteen. `marks` takes
// sixteen bytes and returns them with the top bit set in each byte it flags. The steps go
// four to a turn, and a last one reads the last sixteen bytes, overlapping the one before.
template <typename Marks>
bool AnyByteMarked(std::string_view bytes, Marks marks) {
  const auto step = [&](std::size_t at) {
    return marks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at)));
  };
  __m128i seen = step(bytes.size() - 16);
  std::size_t at = 0;
  for (; at + 64 <= bytes.size(); at += 64) {
    seen = _mm_or_si128(seen, _mm_or_si128(_mm_or_si128(step(at), step(at + 16)),
                                           _mm_or_si128(step(at + 32), step(at + 48))));
  }
  for (; at + 16 <= bytes.size(); at += 16) seen = _mm_or_si128(seen, step(at));
  return _mm_movemask_epi8(seen) != 0;
}

}  // namespace velmora
#endif
