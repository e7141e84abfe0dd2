// Fuzz target for the new-name pipeline and the erase-count conversion.
//
// An input is lines. The first turns rules on: "r" replace, "n" no recursion, "a" addition,
// "e" erase, "d" delete; "c" and "x" followed by one character give the case and the
// extension index as that character minus '0'. Then one line each for the replaced text,
// its replacement, the prefix, the suffix, the two erase counts and the deleted text; the
// rest, line feeds included, is the source name's bytes as the scan reads them. A missing
// line is empty. Each input checks invariants of every step alone and of all its rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineError.h"
#include "engine/IntegerConversion.h"
#include "engine/NewNamePipeline.h"
#include "engine/RenamingRules.h"
#include "engine/Text.h"
#include "tests/fuzz/FuzzSupport.h"

namespace velmora {
namespace {

using fuzz::NextLine;
using fuzz::Require;

constexpr std::size_t kMaxReplacePasses = 1001;

struct FuzzInput {
  RenamingRules rules;
  Text name;
};

FuzzInput SplitInput(std::string_view data) {
  FuzzInput input;
  RenamingRules& rules = input.rules;
  const std::string_view switches = NextLine(data);
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const char letter = switches[i];
    if (letter == 'r') rules.useReplace = true;
    if (letter == 'n') rules.noRecursion = true;
    if (letter == 'a') rules.useAddition = true;
    if (letter == 'e') rules.useErase = true;
    if (letter == 'd') rules.useDelete = true;
    if ((letter == 'c' || letter == 'x') && i + 1 < switches.size()) {
      const int index = switches[++i] - '0';
      if (letter == 'c') rules.caseMode = CaseModeFromIndex(index);
      if (letter == 'x') rules.extensionMode = ExtensionModeFromIndex(index);
    }
  }
  rules.replaceWhat = FromUtf8(NextLine(data));
  rules.replaceWith = FromUtf8(NextLine(data));
  rules.prefix = FromUtf8(NextLine(data));
  rules.suffix = FromUtf8(NextLine(data));
  rules.eraseFromStart = FromUtf8(NextLine(data));
  rules.eraseFromEnd = FromUtf8(NextLine(data));
  rules.deleteWhat = FromUtf8(NextLine(data));
  input.name = DecodeFileName(data);
  return input;
}

std::optional<std::int32_t> Count(const Text& text) {
  try {
    return StrToInt(text);
  } catch (const EngineError&) {
    return std::nullopt;
  }
}

// Leading spaces never change a count, and an accepted count reads back the same from its
// decimal text and from the hexadecimal text of its 32 bits.
void CheckConversion(const Text& text) {
  const std::optional<std::int32_t> value = Count(text);
  Require(Count(U"  " + text) == value, "leading spaces change a count");
  if (!value) return;
  Require(Count(FromUtf8(std::to_string(*value))) == value, "a count differs from its decimal");
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(static_cast<std::uint32_t>(*value)));
  Require(Count(FromUtf8(hex)) == value, "a count differs from its hexadecimal");
}

// The rules with every step off; the texts stay as they are.
RenamingRules AllOff(const RenamingRules& rules) {
  RenamingRules off = rules;
  off.useReplace = false;
  off.useAddition = false;
  off.useErase = false;
  off.useDelete = false;
  off.caseMode = CaseMode::None;
  off.extensionMode = ExtensionMode::Keep;
  return off;
}

void CheckReplace(const Text& name, const RenamingRules& rules) {
  RenamingRules replace = AllOff(rules);
  replace.useReplace = true;
  const Text& what = rules.replaceWhat;
  const Text& with = rules.replaceWith;
  const Text result = BuildNewName(name, replace);
  if (what.empty()) {
    Require(result == name, "replacing an empty text changes the name");
    return;
  }
  if (rules.noRecursion) {
    Text once = name;
    const std::size_t first = once.find(what);
    if (first != Text::npos) once.replace(first, what.size(), with);
    Require(result == once, "a replace without recursion is not one replacement of the first");
    return;
  }
  // Every pass replaces one occurrence; fewer passes than the limit means none was left.
  if (what.size() == with.size()) {
    Require(result.size() == name.size(), "replacing by a text of the same length resizes");
    return;
  }
  const auto growth =
      static_cast<std::int64_t>(result.size()) - static_cast<std::int64_t>(name.size());
  const auto step = static_cast<std::int64_t>(with.size()) - static_cast<std::int64_t>(what.size());
  Require(growth % step == 0, "a replace changes the length by no whole number of replacements");
  const std::int64_t passes = growth / step;
  Require(passes >= 0 && passes <= static_cast<std::int64_t>(kMaxReplacePasses),
          "a replace makes more replacements than its passes");
  if (passes < static_cast<std::int64_t>(kMaxReplacePasses)) {
    Require(result.find(what) == Text::npos, "a replace that stopped early left an occurrence");
  }
}

// The suffix goes before the last "." of the prefixed name, or in front of it without one.
void CheckAddition(const Text& name, const RenamingRules& rules) {
  RenamingRules addition = AllOff(rules);
  addition.useAddition = true;
  const Text& prefix = rules.prefix;
  const Text& suffix = rules.suffix;
  const Text result = BuildNewName(name, addition);
  Require(result.size() == name.size() + prefix.size() + suffix.size(),
          "the addition is not as long as the name, prefix and suffix");
  const std::size_t dot = name.rfind(U'.');
  if (dot != Text::npos) {
    Require(result.starts_with(prefix) && result.ends_with(name.substr(dot)),
            "the addition does not keep the prefix in front and the extension at the end");
  } else if (prefix.find(U'.') == Text::npos) {
    Require(result == suffix + prefix + name, "the suffix of a name without a dot is not in front");
  }
}

void CheckErase(const Text& name, const RenamingRules& rules) {
  RenamingRules erase = AllOff(rules);
  erase.useErase = true;
  const std::optional<std::int32_t> fromStart = Count(rules.eraseFromStart);
  const std::optional<std::int32_t> fromEnd = Count(rules.eraseFromEnd);
  if (!fromStart || !fromEnd) {
    bool refused = false;
    try {
      BuildNewName(name, erase);
    } catch (const EngineError&) {
      refused = true;
    }
    Require(refused, "an invalid erase count is accepted");
    return;
  }
  const Text result = BuildNewName(name, erase);
  Require(result.size() <= name.size(), "erasing makes the name longer");
  if (*fromStart <= 0 && *fromEnd <= 0) {
    Require(result == name, "erase counts of 0 or less change the name");
  }
}

void CheckDelete(const Text& name, const RenamingRules& rules) {
  RenamingRules deletion = AllOff(rules);
  deletion.useDelete = true;
  const Text& what = rules.deleteWhat;
  const Text result = BuildNewName(name, deletion);
  if (what.empty()) {
    Require(result == name, "deleting an empty text changes the name");
    return;
  }
  Require(result.size() <= name.size() && (name.size() - result.size()) % what.size() == 0,
          "a delete removes no whole number of occurrences");
  Require(result.find(what) == Text::npos, "a delete leaves an occurrence");
}

void CheckCaseAndExtension(const Text& name, const RenamingRules& rules) {
  RenamingRules letterCase = AllOff(rules);
  letterCase.caseMode = rules.caseMode;
  Require(BuildNewName(name, letterCase).size() == name.size(), "a case change resizes the name");

  RenamingRules extension = AllOff(rules);
  extension.extensionMode = rules.extensionMode;
  const Text result = BuildNewName(name, extension);
  switch (rules.extensionMode) {
    case ExtensionMode::Keep:
      Require(result == name, "keeping the extension changes the name");
      break;
    case ExtensionMode::Upper:
      Require(result.ends_with(U"MP3"), "the name does not end with MP3");
      break;
    case ExtensionMode::Capitalised:
      Require(result.ends_with(U"Mp3"), "the name does not end with Mp3");
      break;
    case ExtensionMode::Lower:
      Require(result.ends_with(U"mp3"), "the name does not end with mp3");
      break;
  }
}

// All the rules together fail exactly when the erase step is on with an invalid count. An
// ASCII name under ASCII rules, or any name under ASCII rules that take UTF-8, gets the same
// new name, and the same cell when it fails, as bytes as it does as code points.
void CheckAllRules(const Text& name, const RenamingRules& rules) {
  const bool countsValid = Count(rules.eraseFromStart) && Count(rules.eraseFromEnd);
  bool refused = false;
  Text cell = U"cell";
  Text result;
  try {
    result = BuildNewName(name, rules, &cell);
  } catch (const EngineError&) {
    refused = true;
  }
  Require(refused == (rules.useErase && !countsValid),
          "the pipeline fails other than for an invalid erase count");

  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  if (!asciiRules || !(IsAscii(name) || asciiRules->TakeUtf8())) return;
  std::string cellAsBytes = "cell";
  std::string resultAsBytes;
  bool refusedAsBytes = false;
  try {
    resultAsBytes = BuildNewName(ToUtf8(name), *asciiRules, &cellAsBytes);
  } catch (const EngineError&) {
    refusedAsBytes = true;
  }
  Require(
      refusedAsBytes == refused && resultAsBytes == ToUtf8(result) && cellAsBytes == ToUtf8(cell),
      "the byte form differs from the code-point form");
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const FuzzInput input = SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckConversion(input.rules.eraseFromStart);
  CheckConversion(input.rules.eraseFromEnd);
  Require(BuildNewName(input.name, AllOff(input.rules)) == input.name,
          "the name changes with every rule off");
  CheckReplace(input.name, input.rules);
  CheckAddition(input.name, input.rules);
  CheckErase(input.name, input.rules);
  CheckDelete(input.name, input.rules);
  CheckCaseAndExtension(input.name, input.rules);
  CheckAllRules(input.name, input.rules);
  return 0;
}
