#pragma once

#include <string>

namespace velmora::platform {

// The temporary name of a rename in place or of a move through our own name, for `from` (a
// path whose last name starts at `nameStart`), in the same folder: "velmora-rename-", the
// process, the attempt and the file's own name, so that a file left under it is visible
// (no leading ".") and still shows up, with its extension, in the next listing. A long name
// loses its front to keep within `longestName` units, never in the middle of a character:
// `continues(unit)` tells a unit that continues one.
template <typename Char, typename Continues>
std::basic_string<Char> TemporaryPath(const std::basic_string<Char>& from,
                                      typename std::basic_string<Char>::size_type nameStart,
                                      unsigned long process, int attempt,
                                      typename std::basic_string<Char>::size_type longestName,
                                      Continues continues) {
  std::basic_string<Char> stem;
  for (const char c :
       "velmora-rename-" + std::to_string(process) + "-" + std::to_string(attempt) + "-") {
    stem += static_cast<Char>(c);
  }
  typename std::basic_string<Char>::size_type kept = from.size() - nameStart;
  if (stem.size() + kept > longestName) {
    kept = longestName - stem.size();
    while (kept > 0 && continues(from[from.size() - kept])) --kept;
  }
  return from.substr(0, nameStart) + stem + from.substr(from.size() - kept);
}

}  // namespace velmora::platform
