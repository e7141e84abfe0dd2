#pragma once

#include "engine/Text.h"

namespace velmora {

enum class CaseMode : int { None = 0, Upper = 1, Lower = 2, Sentence = 3, Title = 4 };
enum class ExtensionMode : int { Keep = 0, Upper = 1, Capitalised = 2, Lower = 3 };

// The rule settings, as the settings page holds them. Texts are used exactly as typed;
// the erase counts are texts converted each time they are used.
struct RenamingRules {
  bool useReplace = false;
  Text replaceWhat = U"_";
  Text replaceWith = U"+";
  bool noRecursion = false;
  bool useAddition = false;
  Text prefix;
  Text suffix;
  bool useErase = false;
  Text eraseFromStart = U"0";
  Text eraseFromEnd = U"0";
  bool useDelete = false;
  Text deleteWhat;
  CaseMode caseMode = CaseMode::None;
  ExtensionMode extensionMode = ExtensionMode::Keep;
  // The name template runs first: it gives the base name, the source's extension follows,
  // and the rules above work on that name. The counter's texts are read as erase counts are.
  bool useTemplate = false;
  Text nameTemplate = U"%artist% - %title%";
  Text counterStart = U"1";
  Text counterStep = U"1";
};

// An index of the case or extension radio group; any index out of range acts as 0.
CaseMode CaseModeFromIndex(int index);
ExtensionMode ExtensionModeFromIndex(int index);

}  // namespace velmora
