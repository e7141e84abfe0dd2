#include "platform/NameRules.h"

#include <cstddef>
#include <initializer_list>

namespace velmora::platform {
namespace {

constexpr std::size_t kLongestName = 255;
// A path with the "\\?\" prefix may hold 32767 units, the prefix and the folder's own path
// among them; this is what a relative path may take at most.
constexpr std::size_t kLongestPath = 32767 - 4;

// The UTF-16 units of the UTF-8 text: one per sequence, two for a four-byte one.
std::size_t Utf16Units(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

// Whether `text` reads `upper` in any letter case.
bool SameLetters(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c =
        text[k] >= 'a' && text[k] <= 'z' ? static_cast<char>(text[k] - 'a' + 'A') : text[k];
    if (c != upper[k]) return false;
  }
  return true;
}

}  // namespace

// Windows takes the name of a device, with any extension, for the device itself; COM and LPT
// take the superscript digits ¹ ² ³ as well.
bool NameIsDevice(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (SameLetters(stem, device)) return true;
  }
  if (stem.size() < 4 ||
      !(SameLetters(stem.substr(0, 3), "COM") || SameLetters(stem.substr(0, 3), "LPT"))) {
    return false;
  }
  const std::string_view number = stem.substr(3);
  if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
  return number == "¹" || number == "²" || number == "³";
}

bool NameTooLong(std::string_view name) { return Utf16Units(name) > kLongestName; }

bool PathTooLong(std::string_view path) { return Utf16Units(path) > kLongestPath; }

bool NameMayBeGiven(std::string_view name) {
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
      return false;
    }
  }
  if (!name.empty() && (name.back() == '.' || name.back() == ' ')) return false;
  return !NameIsDevice(name);
}

bool CharacterMayStandInName(char32_t c) {
  return c >= 0x20 && std::u32string_view(U"\\/:*?\"<>|").find(c) == std::u32string_view::npos;
}

}  // namespace velmora::platform
