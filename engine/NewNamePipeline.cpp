#include "engine/NewNamePipeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/CaseMapping.h"
#include "engine/IntegerConversion.h"
#include "engine/RenamingRules.h"

namespace velmora {
namespace {

// 1-based positions and counts; wide enough that length - count - 3 never overflows.
using Position = std::int64_t;

constexpr int kMaxReplacePasses = 1001;
constexpr std::size_t kInitialGap = 64;
constexpr std::u32string_view kTitleDelimiters = U" _-+@&$%([.#";

Position Length(const Text& name) { return static_cast<Position>(name.size()); }

// Removes `count` characters from position `position` on. Nothing happens for a position
// outside the name or a count of 0 or less; a count beyond the end is cut to it.
void Delete(Text& name, Position position, Position count) {
  const Position length = Length(name);
  if (position < 1 || position > length || count <= 0) return;
  name.erase(static_cast<std::size_t>(position - 1),
             static_cast<std::size_t>(std::min(count, length - position + 1)));
}

void AppendRepeated(Text& text, std::u32string_view piece, std::size_t times) {
  if (piece.empty()) return;
  if (piece.size() == 1) {
    text.append(times, piece.front());
    return;
  }
  for (std::size_t k = 0; k < times; ++k) text.append(piece);
}

// The name under replacement as a gap buffer: the text before the cursor at the start of
// chars_, the text from the cursor on at its end. Replacing right after the cursor never
// moves the rest of the name, and the text searched (after the cursor) is contiguous.
class GapBuffer {
 public:
  explicit GapBuffer(std::u32string_view text)
      : chars_(text.size() + kInitialGap, U'\0'), backStart_(kInitialGap) {
    std::copy(text.begin(), text.end(), chars_.begin() + static_cast<std::ptrdiff_t>(backStart_));
  }

  std::size_t cursor() const { return frontEnd_; }
  std::u32string_view afterCursor() const {
    return {chars_.data() + backStart_, chars_.size() - backStart_};
  }

  void Advance(std::size_t count) {
    Text::traits_type::move(chars_.data() + frontEnd_, chars_.data() + backStart_, count);
    frontEnd_ += count;
    backStart_ += count;
  }

  void Retreat(std::size_t count) {
    frontEnd_ -= count;
    backStart_ -= count;
    Text::traits_type::move(chars_.data() + backStart_, chars_.data() + frontEnd_, count);
  }

  // Replaces the first `count` characters after the cursor by `with`; the cursor stays
  // in front of it.
  void ReplaceAfterCursor(std::size_t count, std::u32string_view with) {
    backStart_ += count;
    if (with.size() > backStart_ - frontEnd_) Grow(with.size());
    backStart_ -= with.size();
    std::copy(with.begin(), with.end(), chars_.begin() + static_cast<std::ptrdiff_t>(backStart_));
  }

  // The text with `times` copies of with[0, headLength) put in front of the `with` that
  // starts `insertedAt` characters after the cursor and `times` copies of its last
  // `tailLength` characters put behind it.
  Text ToTextRepeating(std::size_t insertedAt, std::u32string_view with, std::size_t headLength,
                       std::size_t tailLength, std::size_t times) const {
    const std::u32string_view after = afterCursor();
    const std::u32string_view head = with.substr(0, headLength);
    const std::u32string_view tail = with.substr(with.size() - tailLength);
    Text text;
    text.reserve(frontEnd_ + after.size() + times * (headLength + tailLength));
    text.append(chars_.data(), frontEnd_);
    text.append(after.substr(0, insertedAt));
    AppendRepeated(text, head, times);
    text.append(with);
    AppendRepeated(text, tail, times);
    text.append(after.substr(insertedAt + with.size()));
    return text;
  }

  Text ToText() const {
    Text text;
    text.reserve(frontEnd_ + afterCursor().size());
    text.append(chars_.data(), frontEnd_);
    text.append(afterCursor());
    return text;
  }

 private:
  void Grow(std::size_t gapNeeded) {
    const std::u32string_view back = afterCursor();
    Text grown(std::max(2 * chars_.size(), frontEnd_ + back.size() + gapNeeded), U'\0');
    std::copy(chars_.begin(), chars_.begin() + static_cast<std::ptrdiff_t>(frontEnd_),
              grown.begin());
    std::copy(back.begin(), back.end(), grown.end() - static_cast<std::ptrdiff_t>(back.size()));
    backStart_ = grown.size() - back.size();
    chars_.swap(grown);
  }

  Text chars_;
  std::size_t frontEnd_ = 0;
  std::size_t backStart_;
};

// Each pass replaces the first occurrence in the name as it then stands. The first
// occurrence after a replacement at q cannot start before q - (length of what - 1): text
// before q held none, so only one overlapping the inserted text can start earlier than q.
// The search therefore resumes there instead of at the start of the name.
//
// When two passes in a row find their occurrence at the same offset k inside the text the
// pass before inserted, with the look-back of length of what - 1 inside that text too,
// every later pass sees the same characters up to the end of its occurrence and finds it
// at k again: each remaining pass puts with[0, k) in front of the inserted text and what
// followed the occurrence in `with` behind it. Those passes are then written at once.
Text ReplaceOccurrences(const Text& name, const Text& what, const Text& with, bool noRecursion) {
  if (what.empty()) return name;
  GapBuffer buffer(name);
  const int passes = noRecursion ? 1 : kMaxReplacePasses;
  const std::size_t lookBackLimit = what.size() - 1;
  const std::size_t tailInWith = with.size() >= what.size() ? with.size() - what.size() : 0;
  bool afterInsertion = false;
  std::size_t lookBack = 0;
  std::size_t previousOffsetInWith = Text::npos;
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t offset = buffer.afterCursor().find(what);
    if (offset == std::u32string_view::npos) break;
    const bool insideInsertion = afterInsertion && offset >= lookBack + lookBackLimit &&
                                 offset - lookBack + what.size() <= with.size();
    const std::size_t offsetInWith = insideInsertion ? offset - lookBack : Text::npos;
    if (insideInsertion && offsetInWith == previousOffsetInWith) {
      return buffer.ToTextRepeating(lookBack, with, offsetInWith, tailInWith - offsetInWith,
                                    static_cast<std::size_t>(passes - pass));
    }
    previousOffsetInWith = offsetInWith;
    buffer.Advance(offset);
    buffer.ReplaceAfterCursor(what.size(), with);
    lookBack = std::min(buffer.cursor(), lookBackLimit);
    buffer.Retreat(lookBack);
    afterInsertion = true;
  }
  return buffer.ToText();
}

void AddPrefixAndSuffix(Text& name, const Text& prefix, const Text& suffix) {
  name.insert(0, prefix);
  // Before the last "." (one in the prefix counts); a name without one gets it in front.
  const std::size_t dot = name.rfind(U'.');
  name.insert(dot == Text::npos ? 0 : dot, suffix);
}

void EraseCounts(Text& name, const RenamingRules& rules, Text* newNameCell) {
  const Position fromStart = StrToInt(rules.eraseFromStart);
  Delete(name, 1, fromStart);
  if (newNameCell != nullptr) *newNameCell = name;
  // The characters just before the last four (the ".mp3" of an unchanged name); a count
  // larger than what stands before those four puts the start below 1 and erases nothing.
  const Position fromEnd = StrToInt(rules.eraseFromEnd);
  Delete(name, Length(name) - fromEnd - 3, fromEnd);
  if (newNameCell != nullptr) *newNameCell = name;
}

// Removing each occurrence as soon as its last character is read removes, every time, the
// first occurrence of the name as it then stands: the kept text before it holds none. So
// this equals deleting the first occurrence over and over, in one walk over the name.
Text DeleteOccurrences(const Text& name, const Text& what) {
  if (what.empty()) return name;
  Text kept;
  kept.reserve(name.size());
  for (char32_t c : name) {
    kept.push_back(c);
    if (kept.ends_with(what)) kept.resize(kept.size() - what.size());
  }
  return kept;
}

// Raises the character after each delimiter among positions 1 to length - 4, so the three
// letters of an extension keep their case.
void RaiseAfterDelimiters(Text& name) {
  const Position length = Length(name);
  for (Position i = 1; i < length - 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (kTitleDelimiters.find(name[at - 1]) != std::u32string_view::npos) {
      name[at] = ToUpper(name[at]);
    }
  }
}

void ConvertCase(Text& name, CaseMode mode) {
  switch (mode) {
    case CaseMode::None:
      return;
    case CaseMode::Upper:
      UpperCaseInPlace(name);
      return;
    case CaseMode::Lower:
      LowerCaseInPlace(name);
      return;
    case CaseMode::Sentence:
    case CaseMode::Title:
      LowerCaseInPlace(name);
      if (!name.empty()) name.front() = ToUpper(name.front());
      if (mode == CaseMode::Title) RaiseAfterDelimiters(name);
      return;
  }
}

std::u32string_view ExtensionText(ExtensionMode mode) {
  switch (mode) {
    case ExtensionMode::Keep:
      return {};
    case ExtensionMode::Upper:
      return U"MP3";
    case ExtensionMode::Capitalised:
      return U"Mp3";
    case ExtensionMode::Lower:
      return U"mp3";
  }
  return {};
}

// Removes the three characters after the last "." and appends the extension text; a name
// without a "." loses its first three characters.
void RespellExtension(Text& name, ExtensionMode mode) {
  const std::u32string_view extension = ExtensionText(mode);
  if (extension.empty()) return;
  const std::size_t dot = name.rfind(U'.');
  const Position dotPosition = dot == Text::npos ? 0 : static_cast<Position>(dot) + 1;
  Delete(name, dotPosition + 1, 3);
  name.append(extension);
}

}  // namespace

Text BuildNewName(Text name, const RenamingRules& rules, Text* newNameCell) {
  if (rules.useReplace) {
    name = ReplaceOccurrences(name, rules.replaceWhat, rules.replaceWith, rules.noRecursion);
  }
  if (rules.useAddition) AddPrefixAndSuffix(name, rules.prefix, rules.suffix);
  if (rules.useErase) EraseCounts(name, rules, newNameCell);
  if (rules.useDelete) name = DeleteOccurrences(name, rules.deleteWhat);
  ConvertCase(name, rules.caseMode);
  RespellExtension(name, rules.extensionMode);
  return name;
}

}  // namespace velmora
