#pragma once

#include <string>

#include "engine/FileTable.h"

namespace velmora {

// The tool's standard output: for every listed row, in row order, column 0, a tab and
// column 1, and when `withOutcome` also a tab and column 2; one line each, in UTF-8.
std::string FormatListing(const FileTable& table, bool withOutcome);

// Whether applying marked any listed row "+", a rename that was refused or failed.
bool AnyRenameRefused(const FileTable& table);

}  // namespace velmora
