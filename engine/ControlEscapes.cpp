#include "engine/ControlEscapes.h"

#include <cstddef>

namespace velmora {
namespace {

// Whether a text may hold a byte to escape: a backslash, a control character or the lead
// byte 0xC2 of a C1 control. No early exit, so that the loop runs over whole vectors: names
// are long after some rules.
bool MayNeedEscape(std::string_view bytes) {
  unsigned char seen = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    seen |= static_cast<unsigned char>((byte < 0x20) | (byte == '\\') | (byte == 0x7F) |
                                       (byte == 0xC2));
  }
  return seen != 0;
}

void AppendHexEscape(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view bytes, ControlEscapes how) {
  if (!MayNeedEscape(bytes)) {
    out += bytes;
    return;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\\' && how == ControlEscapes::kField) {
      out += "\\\\";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\n') {
      out += how == ControlEscapes::kMessage ? "\n" : "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendHexEscape(out, byte);
    } else if (byte == 0xC2 && i + 1 < bytes.size() &&
               (static_cast<unsigned char>(bytes[i + 1]) & 0xE0) == 0x80) {
      AppendHexEscape(out, byte);
      AppendHexEscape(out, static_cast<unsigned char>(bytes[++i]));
    } else {
      out += static_cast<char>(byte);
    }
  }
}

}  // namespace velmora
