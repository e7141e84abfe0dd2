#pragma once

#include "engine/FileTable.h"

namespace velmora {

// Writes the tool's standard output to the file descriptor `output`: for every listed row,
// in row order, column 0, a tab and column 1, and when `withOutcome` also a tab and column 2;
// one line each, in UTF-8. In the fields "\" is written as "\\", a tab as "\t", a line feed
// as "\n" and a carriage return as "\r", so that each row stays one line of tab-separated
// fields whatever the names hold. Returns 0, or the system error code when the output
// refused it.
int WriteListing(int output, const FileTable& table, bool withOutcome);

}  // namespace velmora
