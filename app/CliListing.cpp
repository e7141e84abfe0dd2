#include "app/CliListing.h"

#include <cstddef>
#include <string>

#include "engine/Text.h"
#include "platform/Output.h"

namespace velmora {
namespace {

// The listing goes out in pieces of about this size, through one buffer.
constexpr std::size_t kOutputChunk = 64 * 1024;

// A field's UTF-8 text with its escapes.
void AppendField(std::string& out, const std::string& utf8) {
  if (utf8.find_first_of("\\\t\n\r") == std::string::npos) {
    out += utf8;
    return;
  }
  for (char byte : utf8) {
    switch (byte) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += byte;
    }
  }
}

}  // namespace

int WriteListing(int output, const FileTable& table, bool withOutcome) {
  std::string out;
  out.reserve(2 * kOutputChunk);
  const int rows = table.pathListCount();
  for (int row = 1; row <= rows; ++row) {
    AppendField(out, table.cell(kSourceColumn, row));
    out += '\t';
    AppendField(out, table.cell(kNewNameColumn, row));
    if (withOutcome) {
      out += '\t';
      AppendField(out, table.cell(kOutcomeColumn, row));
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
