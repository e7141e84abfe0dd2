#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velmora::fuzz {

// A broken invariant aborts, so that libFuzzer keeps the input that shows it.
inline void Require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", invariant);
  std::abort();
}

// The input up to its first line feed, which is taken off the input with it.
inline std::string_view NextLine(std::string_view& data) {
  const std::size_t end = data.find('\n');
  const std::string_view line = data.substr(0, end);
  data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
  return line;
}

}  // namespace velmora::fuzz
