#include "app/CliListing.h"

#include <cstddef>
#include <string>

#include "engine/Text.h"
#include "platform/Output.h"

namespace velmora {
namespace {

// The listing goes out in pieces of about this size, through one buffer.
constexpr std::size_t kOutputChunk = 64 * 1024;

// A character that stands for itself in a field: printable ASCII other than "\".
bool IsPlain(char32_t c) { return c - 0x20 < 0x60 && c != U'\\'; }

// The escape that stands for `byte` in a field, or null for a byte that stands for itself.
const char* EscapeOf(char byte) {
  switch (byte) {
    case '\\':
      return "\\\\";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}

// Most names are plain ASCII: those are copied straight into the output, one byte a
// character, without the conversion buffer.
void AppendField(std::string& out, const Text& text, std::string& utf8) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  char* next = out.data() + start;
  for (char32_t c : text) {
    if (!IsPlain(c)) break;
    *next++ = static_cast<char>(c);
  }
  if (next == out.data() + out.size()) return;
  // Written again from the start, this time with escapes; the bytes between two escapes
  // go out as one piece.
  out.resize(start);
  ToUtf8(text, utf8);
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Every byte that may need an escape is below " " or is "\\" itself.
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0x20 && byte != '\\') continue;
    const char* escape = EscapeOf(utf8[i]);
    if (escape == nullptr) continue;
    out.append(utf8, plainFrom, i - plainFrom);
    out += escape;
    plainFrom = i + 1;
  }
  out.append(utf8, plainFrom);
}

}  // namespace

int WriteListing(int output, const FileTable& table, bool withOutcome) {
  std::string out;
  out.reserve(2 * kOutputChunk);
  std::string utf8;
  const int rows = table.pathListCount();
  for (int row = 1; row <= rows; ++row) {
    AppendField(out, table.cell(kSourceColumn, row), utf8);
    out += '\t';
    AppendField(out, table.cell(kNewNameColumn, row), utf8);
    if (withOutcome) {
      out += '\t';
      AppendField(out, table.cell(kOutcomeColumn, row), utf8);
    }
    out += '\n';
    if (out.size() >= kOutputChunk) {
      if (const int error = platform::WriteAll(output, out)) return error;
      out.clear();
    }
  }
  return platform::WriteAll(output, out);
}

}  // namespace velmora
