#include "engine/RenamingRules.h"

namespace velmora {

CaseMode CaseModeFromIndex(int index) {
  if (index < 0 || index > static_cast<int>(CaseMode::Title)) return CaseMode::None;
  return static_cast<CaseMode>(index);
}

ExtensionMode ExtensionModeFromIndex(int index) {
  if (index < 0 || index > static_cast<int>(ExtensionMode::Lower)) return ExtensionMode::Keep;
  return static_cast<ExtensionMode>(index);
}

}  // namespace velmora
