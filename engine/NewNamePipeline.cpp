#include "engine/NewNamePipeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// The steps work alike on code points (Text) and on ASCII bytes (std::string), one element
// per character in both.
template <typename String>
using View = std::basic_string_view<typename String::value_type>;

template <typename String>
Position Length(const String& name) {
  return static_cast<Position>(name.size());
}

// Removes `count` characters from position `position` on. Nothing happens for a position
// outside the name or a count of 0 or less; a count beyond the end is cut to it.
template <typename String>
void Delete(String& name, Position position, Position count) {
  const Position length = Length(name);
  if (position < 1 || position > length || count <= 0) return;
  name.erase(static_cast<std::size_t>(position - 1),
             static_cast<std::size_t>(std::min(count, length - position + 1)));
}

template <typename String>
void AppendRepeated(String& text, View<String> piece, std::size_t times) {
  if (piece.empty()) return;
  if (piece.size() == 1) {
    text.append(times, piece.front());
    return;
  }
  for (std::size_t k = 0; k < times; ++k) text.append(piece);
}

// The name under replacement as a gap buffer: the text before the cursor at the start of
// chars_, the text from the cursor on at its end. Replacing right after the cursor never
// moves the rest of the name, and the text searched (after the cursor) is contiguous. With
// the repeating passes written at once (WriteRepeating), it makes the worst-rule preview
// 0.05 of the rule read literally, pass by pass (bench/preview.sh).
template <typename String>
class GapBuffer {
 public:
  explicit GapBuffer(View<String> text)
      : chars_(text.size() + kInitialGap, '\0'), backStart_(kInitialGap) {
    std::copy(text.begin(), text.end(), chars_.begin() + static_cast<std::ptrdiff_t>(backStart_));
  }

  std::size_t cursor() const { return frontEnd_; }
  View<String> afterCursor() const {
    return {chars_.data() + backStart_, chars_.size() - backStart_};
  }

  void Advance(std::size_t count) {
    String::traits_type::move(chars_.data() + frontEnd_, chars_.data() + backStart_, count);
    frontEnd_ += count;
    backStart_ += count;
  }

  void Retreat(std::size_t count) {
    frontEnd_ -= count;
    backStart_ -= count;
    String::traits_type::move(chars_.data() + backStart_, chars_.data() + frontEnd_, count);
  }

  // Replaces the first `count` characters after the cursor by `with`; the cursor stays
  // in front of it.
  void ReplaceAfterCursor(std::size_t count, View<String> with) {
    backStart_ += count;
    if (with.size() > backStart_ - frontEnd_) Grow(with.size());
    backStart_ -= with.size();
    std::copy(with.begin(), with.end(), chars_.begin() + static_cast<std::ptrdiff_t>(backStart_));
  }

  // Writes into `text` the text with `times` copies of with[0, headLength) put in front of
  // the `with` that starts `insertedAt` characters after the cursor and `times` copies of its
  // last `tailLength` characters put behind it.
  void WriteRepeating(std::size_t insertedAt, View<String> with, std::size_t headLength,
                      std::size_t tailLength, std::size_t times, String& text) const {
    const View<String> after = afterCursor();
    const View<String> head = with.substr(0, headLength);
    const View<String> tail = with.substr(with.size() - tailLength);
    text.clear();
    text.reserve(frontEnd_ + after.size() + times * (headLength + tailLength));
    text.append(chars_.data(), frontEnd_);
    text.append(after.substr(0, insertedAt));
    AppendRepeated<String>(text, head, times);
    text.append(with);
    AppendRepeated<String>(text, tail, times);
    text.append(after.substr(insertedAt + with.size()));
  }

  // Writes the text into `text`, whose storage is reused.
  void Write(String& text) const {
    text.assign(chars_.data(), frontEnd_);
    text.append(afterCursor());
  }

 private:
  void Grow(std::size_t gapNeeded) {
    const View<String> back = afterCursor();
    String grown(std::max(2 * chars_.size(), frontEnd_ + back.size() + gapNeeded), '\0');
    std::copy(chars_.begin(), chars_.begin() + static_cast<std::ptrdiff_t>(frontEnd_),
              grown.begin());
    std::copy(back.begin(), back.end(), grown.end() - static_cast<std::ptrdiff_t>(back.size()));
    backStart_ = grown.size() - back.size();
    chars_.swap(grown);
  }

  String chars_;
  std::size_t frontEnd_ = 0;
  std::size_t backStart_;
};

// With `what` one character that `with` does not hold, no replacement makes an occurrence:
// the passes replace the first `passes` occurrences from left to right, in place.
template <typename String>
void ReplaceCharacter(String& name, typename String::value_type what, View<String> with,
                      int passes) {
  const auto limit = static_cast<std::size_t>(passes);
  std::size_t replaced = 0;
  if (with.size() == 1 && name.size() <= limit) {
    // No more occurrences than passes: all of them, in a loop the compiler vectorises.
    const auto by = with.front();
    for (auto& c : name) c = c == what ? by : c;
    return;
  }
  if (with.size() == 1) {
    for (auto& c : name) {
      if (c != what) continue;
      c = with.front();
      if (++replaced == limit) return;
    }
    return;
  }
  std::size_t last = 0;
  for (std::size_t at = 0; at < name.size() && replaced < limit; ++at) {
    if (name[at] != what) continue;
    ++replaced;
    last = at;
  }
  if (replaced == 0) return;
  if (with.empty()) {
    std::size_t kept = 0;
    for (std::size_t read = 0; read < name.size(); ++read) {
      if (read > last || name[read] != what) name[kept++] = name[read];
    }
    name.resize(kept);
    return;
  }
  // Grown at the end, then filled from the back: every character moves once.
  const std::size_t oldSize = name.size();
  name.resize(oldSize + replaced * (with.size() - 1));
  std::size_t write = name.size();
  for (std::size_t read = oldSize; read > 0; --read) {
    const std::size_t at = read - 1;
    if (at <= last && name[at] == what) {
      write -= with.size();
      std::copy(with.begin(), with.end(), name.begin() + static_cast<std::ptrdiff_t>(write));
    } else {
      name[--write] = name[at];
    }
    if (write == at) break;
  }
}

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
template <typename String>
void ReplaceOccurrences(String& name, View<String> what, View<String> with, bool noRecursion) {
  if (what.empty()) return;
  const int passes = noRecursion ? 1 : kMaxReplacePasses;
  if (what.size() == 1 && with.find(what.front()) == View<String>::npos) {
    ReplaceCharacter(name, what.front(), with, passes);
    return;
  }
  if (name.find(what) == String::npos) return;
  GapBuffer<String> buffer(name);
  const std::size_t lookBackLimit = what.size() - 1;
  const std::size_t tailInWith = with.size() >= what.size() ? with.size() - what.size() : 0;
  bool afterInsertion = false;
  std::size_t lookBack = 0;
  std::size_t previousOffsetInWith = String::npos;
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t offset = buffer.afterCursor().find(what);
    if (offset == String::npos) break;
    const bool insideInsertion = afterInsertion && offset >= lookBack + lookBackLimit &&
                                 offset - lookBack + what.size() <= with.size();
    const std::size_t offsetInWith = insideInsertion ? offset - lookBack : String::npos;
    if (insideInsertion && offsetInWith == previousOffsetInWith) {
      buffer.WriteRepeating(lookBack, with, offsetInWith, tailInWith - offsetInWith,
                            static_cast<std::size_t>(passes - pass), name);
      return;
    }
    previousOffsetInWith = offsetInWith;
    buffer.Advance(offset);
    buffer.ReplaceAfterCursor(what.size(), with);
    lookBack = std::min(buffer.cursor(), lookBackLimit);
    buffer.Retreat(lookBack);
    afterInsertion = true;
  }
  buffer.Write(name);
}

template <typename String>
void AddPrefixAndSuffix(String& name, View<String> prefix, View<String> suffix) {
  name.insert(0, prefix);
  // Before the last "." (one in the prefix counts); a name without one gets it in front.
  const std::size_t dot = name.rfind('.');
  name.insert(dot == String::npos ? 0 : dot, suffix);
}

template <typename String>
void EraseCounts(String& name, const RenamingRules& rules, String* partialNewName) {
  const Position fromStart = StrToInt(rules.eraseFromStart);
  Delete(name, 1, fromStart);
  if (partialNewName != nullptr) *partialNewName = name;
  // The characters just before the last four (the ".mp3" of an unchanged name); a count
  // larger than what stands before those four puts the start below 1 and erases nothing.
  const Position fromEnd = StrToInt(rules.eraseFromEnd);
  Delete(name, Length(name) - fromEnd - 3, fromEnd);
  if (partialNewName != nullptr) *partialNewName = name;
}

// Removing each occurrence as soon as its last character is read removes, every time, the
// first occurrence of the name as it then stands: the kept text before it holds none. So
// this equals deleting the first occurrence over and over, in one walk over the name. The
// kept text is never longer than what was read, so it is written over the name itself.
template <typename String>
void DeleteOccurrences(String& name, View<String> what) {
  if (what.empty()) return;
  std::size_t kept = 0;
  for (std::size_t read = 0; read < name.size(); ++read) {
    name[kept++] = name[read];
    if (kept >= what.size() && View<String>(name).substr(kept - what.size(), what.size()) == what) {
      kept -= what.size();
    }
  }
  name.resize(kept);
}

// An ASCII byte maps to an ASCII byte, so the byte form keeps one byte per character.
template <typename Char>
Char Upper(Char c) {
  return static_cast<Char>(ToUpper(static_cast<char32_t>(c)));
}

template <typename Char>
Char Lower(Char c) {
  return static_cast<Char>(ToLower(static_cast<char32_t>(c)));
}

// Raises the character after each delimiter among positions 1 to length - 4, so the three
// letters of an extension keep their case.
template <typename String>
void RaiseAfterDelimiters(String& name) {
  const Position length = Length(name);
  for (Position i = 1; i < length - 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (kTitleDelimiters.find(static_cast<char32_t>(name[at - 1])) != kTitleDelimiters.npos) {
      name[at] = Upper(name[at]);
    }
  }
}

template <typename String>
void ConvertCase(String& name, CaseMode mode) {
  switch (mode) {
    case CaseMode::None:
      return;
    case CaseMode::Upper:
      for (auto& c : name) c = Upper(c);
      return;
    case CaseMode::Lower:
      for (auto& c : name) c = Lower(c);
      return;
    case CaseMode::Sentence:
    case CaseMode::Title:
      for (auto& c : name) c = Lower(c);
      if (!name.empty()) name.front() = Upper(name.front());
      if (mode == CaseMode::Title) RaiseAfterDelimiters(name);
      return;
  }
}

std::string_view ExtensionText(ExtensionMode mode) {
  switch (mode) {
    case ExtensionMode::Keep:
      return {};
    case ExtensionMode::Upper:
      return "MP3";
    case ExtensionMode::Capitalised:
      return "Mp3";
    case ExtensionMode::Lower:
      return "mp3";
  }
  return {};
}

// Removes the three characters after the last "." and appends the extension text; a name
// without a "." loses its first three characters.
template <typename String>
void RespellExtension(String& name, ExtensionMode mode) {
  const std::string_view extension = ExtensionText(mode);
  if (extension.empty()) return;
  const std::size_t dot = name.rfind('.');
  const Position dotPosition = dot == String::npos ? 0 : static_cast<Position>(dot) + 1;
  Delete(name, dotPosition + 1, 3);
  name.append(extension.begin(), extension.end());
}

// The texts of the rules in the name's character type.
template <typename String>
struct RuleTexts {
  View<String> replaceWhat;
  View<String> replaceWith;
  View<String> prefix;
  View<String> suffix;
  View<String> deleteWhat;
};

template <typename String>
String Build(String name, const RenamingRules& rules, const RuleTexts<String>& texts,
             String* partialNewName) {
  if (rules.useReplace) {
    ReplaceOccurrences<String>(name, texts.replaceWhat, texts.replaceWith, rules.noRecursion);
  }
  if (rules.useAddition) AddPrefixAndSuffix<String>(name, texts.prefix, texts.suffix);
  if (rules.useErase) EraseCounts(name, rules, partialNewName);
  if (rules.useDelete) DeleteOccurrences<String>(name, texts.deleteWhat);
  ConvertCase(name, rules.caseMode);
  RespellExtension(name, rules.extensionMode);
  return name;
}

}  // namespace

Text BuildNewName(Text name, const RenamingRules& rules, Text* partialNewName) {
  const RuleTexts<Text> texts{rules.replaceWhat, rules.replaceWith, rules.prefix, rules.suffix,
                              rules.deleteWhat};
  return Build(std::move(name), rules, texts, partialNewName);
}

std::optional<AsciiRules> AsciiRules::Of(const RenamingRules& rules) {
  AsciiRules ascii(rules);
  const auto take = [](bool used, const Text& text, std::string& bytes) {
    if (!used) return true;
    if (!IsAscii(text)) return false;
    bytes = ToUtf8(text);
    return true;
  };
  if (take(rules.useReplace, rules.replaceWhat, ascii.replaceWhat_) &&
      take(rules.useReplace, rules.replaceWith, ascii.replaceWith_) &&
      take(rules.useAddition, rules.prefix, ascii.prefix_) &&
      take(rules.useAddition, rules.suffix, ascii.suffix_) &&
      take(rules.useDelete, rules.deleteWhat, ascii.deleteWhat_)) {
    return ascii;
  }
  return std::nullopt;
}

bool AsciiRules::TakeUtf8() const {
  return !rules_.useErase && rules_.caseMode == CaseMode::None &&
         rules_.extensionMode == ExtensionMode::Keep;
}

std::string BuildNewName(std::string name, const AsciiRules& rules, std::string* partialNewName) {
  const RuleTexts<std::string> texts{rules.replaceWhat_, rules.replaceWith_, rules.prefix_,
                                     rules.suffix_, rules.deleteWhat_};
  return Build(std::move(name), rules.rules_, texts, partialNewName);
}

}  // namespace velmora
