#pragma once

#include <optional>
#include <string>

#include "engine/RenamingRules.h"
#include "engine/Text.h"

namespace velmora {

// Computes the new name of one file from its source name, steps in a fixed order:
// replace, addition, erase, delete, case, extension. The erase step writes the name as it
// stands after each of its two deletions into *partialNewName when one is given, so that a
// failing second count leaves the first result there. Throws EngineError when an erase
// count is not a valid integer.
Text BuildNewName(Text name, const RenamingRules& rules, Text* partialNewName = nullptr);

// The rules with their texts as bytes, for names of ASCII characters: they exist only when
// every text of a rule in use is ASCII. The rules must outlive them. Decoding every name to
// code points instead made the worst-rule preview of 10000 names 1.27 times as long (11
// interleaved pairs).
class AsciiRules {
 public:
  static std::optional<AsciiRules> Of(const RenamingRules& rules);
  static std::optional<AsciiRules> Of(const RenamingRules&& rules) = delete;

  // Whether the rules also take a name of any characters as its UTF-8 bytes: when no step in
  // use counts characters or changes their case, the steps only look for, insert and remove
  // ASCII texts, and an ASCII byte of UTF-8 is always a whole character.
  bool TakeUtf8() const;

 private:
  explicit AsciiRules(const RenamingRules& rules) : rules_(rules) {}
  friend std::string BuildNewName(std::string name, const AsciiRules& rules,
                                  std::string* partialNewName);

  const RenamingRules& rules_;
  std::string replaceWhat_;
  std::string replaceWith_;
  std::string prefix_;
  std::string suffix_;
  std::string deleteWhat_;
};

// The same for a name of ASCII characters, one byte per character: what BuildNewName makes
// of the name's code points, without decoding them. A name with any other byte must take
// the form above, unless it is valid UTF-8 and the rules TakeUtf8.
std::string BuildNewName(std::string name, const AsciiRules& rules,
                         std::string* partialNewName = nullptr);

}  // namespace velmora
