#include "platform/windows/WideText.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/Utf8Codec.h"

namespace velmora::platform::windows {
namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Appends the UTF-8 form of `c`, a code point or a lone surrogate.
void AppendUnit(char32_t c, std::string& out) {
  if (c >= 0xD800 && c <= 0xDFFF) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
    return;
  }
  utf8::AppendCodePoint(c, out);
}

enum class LoneSurrogate { kReplace, kKeep };

std::string ToUtf8(std::wstring_view wide, LoneSurrogate lone) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = static_cast<char16_t>(wide[i]);
    if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF && lone == LoneSurrogate::kReplace) {
      c = 0xFFFD;
    }
    AppendUnit(c, out);
  }
  return out;
}

}  // namespace

std::string ShownUtf8(std::wstring_view wide) { return ToUtf8(wide, LoneSurrogate::kReplace); }

std::string PathUtf8(std::wstring_view wide) { return ToUtf8(wide, LoneSurrogate::kKeep); }

std::wstring WideFromUtf8(std::string_view utf8) {
  std::wstring wide;
  wide.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  for (std::size_t i = 0; i < utf8.size();) {
    // A surrogate in the generalized form: ED followed by A0 to BF and one trail byte.
    if (bytes[i] == 0xED && i + 2 < utf8.size() && bytes[i + 1] >= 0xA0 && bytes[i + 1] <= 0xBF &&
        (bytes[i + 2] & 0xC0) == 0x80) {
      wide += static_cast<wchar_t>(0xD000 | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F));
      i += 3;
      continue;
    }
    char32_t c = utf8::NextCodePoint(bytes, i, utf8.size());
    if (c == utf8::kIllFormed) c = 0xFFFD;
    if (c >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(c);
    }
  }
  return wide;
}

std::wstring LongPath(std::wstring path) {
  if (path.size() < MAX_PATH || path.starts_with(L"\\\\?\\")) return path;
  // The prefix turns off the normalization Win32 does for other paths ("/" for "\", "." and
  // ".." resolved, the current directory put in front), so the full path is made first.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  if (full.starts_with(L"\\\\?\\")) return full;
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::wstring WidePath(std::string_view utf8) { return LongPath(WideFromUtf8(utf8)); }

}  // namespace velmora::platform::windows
