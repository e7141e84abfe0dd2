#pragma once

// Checks over long byte texts sixteen bytes at a time, where the processor has SSE2 (every
// x86-64 one does). Without it VELMORA_BYTE_STEPS stays undefined and callers loop over bytes.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>

#include <cstddef>
#include <string_view>

#define VELMORA_BYTE_STEPS 1

namespace velmora {

inline __m128i SixteenBytesAt(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Whether `step` flags any byte of `bytes`, which holds at least sixteen. `step` takes the
// address of sixteen bytes of `bytes` and returns sixteen with the top bit set in each byte
// it flags there. The steps go four to a turn, and a last one takes the last sixteen bytes,
// overlapping the one before.
template <typename Step>
bool AnyStepMarks(std::string_view bytes, Step step) {
  const char* data = bytes.data();
  __m128i seen = step(data + bytes.size() - 16);
  std::size_t at = 0;
  for (; at + 64 <= bytes.size(); at += 64) {
    seen =
        _mm_or_si128(seen, _mm_or_si128(_mm_or_si128(step(data + at), step(data + at + 16)),
                                        _mm_or_si128(step(data + at + 32), step(data + at + 48))));
  }
  for (; at + 16 <= bytes.size(); at += 16) seen = _mm_or_si128(seen, step(data + at));
  return _mm_movemask_epi8(seen) != 0;
}

// The same for `marks`, which takes the sixteen bytes themselves.
template <typename Marks>
bool AnyByteMarked(std::string_view bytes, Marks marks) {
  return AnyStepMarks(bytes, [&marks](const char* at) { return marks(SixteenBytesAt(at)); });
}

}  // namespace velmora
#endif
