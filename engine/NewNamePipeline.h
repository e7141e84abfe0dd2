#pragma once

#include "engine/RenamingRules.h"
#include "engine/Text.h"

namespace velmora {

// Computes the new name of one file from its source name, steps in a fixed order:
// replace, addition, erase, delete, case, extension. The erase step writes the name as it
// stands after each of its two deletions into *newNameCell when one is given, so that a
// failing second count leaves the first result there. Throws EngineError when an erase
// count is not a valid integer.
Text BuildNewName(Text name, const RenamingRules& rules, Text* newNameCell = nullptr);

}  // namespace velmora
