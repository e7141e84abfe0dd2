#pragma once

#include <string>
#include <string_view>

namespace velmora {

// How a text's control characters (C0, DEL, and C1 as UTF-8) are written for a terminal, so
// that no name can move the cursor, recolour or retitle it: tab, line feed and carriage
// return as "\t", "\n" and "\r", the others byte by byte as "\xHH".
enum class ControlEscapes {
  kField,    // a field of a line: a backslash is doubled too, so that it reads back
  kName,     // a name within a message: every control character, the backslash as it is
  kMessage,  // a message of several lines: its line feeds stay
};

// Appends `bytes` to `out` with its control characters written as `how` says.
void AppendEscaped(std::string& out, std::string_view bytes, ControlEscapes how);

}  // namespace velmora
