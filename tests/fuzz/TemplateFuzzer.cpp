// Fuzz target for the name template's parser and evaluator.
//
// An input is lines: the template, then one line each for the artist, title, album, album
// artist, track, disc, year, genre and source name, then the counter in decimal; a missing
// line is empty, a counter that does not read is 0. Each input checks what a refusal tells
// and, for a template, invariants of its evaluation.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/NameTemplate.h"
#include "engine/Text.h"
#include "platform/NameRules.h"
#include "tests/fuzz/FuzzSupport.h"

namespace velmora {
namespace {

using fuzz::NextLine;
using fuzz::Require;

struct FuzzInput {
  std::string_view text;
  TemplateValues values;
};

FuzzInput SplitInput(std::string_view data) {
  FuzzInput input;
  input.text = NextLine(data);
  TemplateValues& values = input.values;
  for (std::string_view* value :
       {&values.artist, &values.title, &values.album, &values.albumArtist, &values.track,
        &values.disc, &values.year, &values.genre, &values.name}) {
    *value = NextLine(data);
  }
  const std::string_view counter = NextLine(data);
  std::from_chars(counter.data(), counter.data() + counter.size(), values.counter);
  return input;
}

// Whether a character of the text could not stand in a name.
bool HoldsForbiddenCharacter(std::string_view utf8) {
  for (const char32_t c : FromUtf8(utf8)) {
    if (!platform::CharacterMayStandInName(c)) return true;
  }
  return false;
}

// A refusal points at a character of the template and says why.
void CheckRefusal(std::string_view text, const TemplateError& error) {
  Require(!error.message.empty() && IsUtf8(error.message), "a refusal says nothing readable");
  Require(error.position >= 1 && error.position <= FromUtf8(text).size(),
          "a refusal points outside the template");
}

void CheckEvaluation(std::string_view text, const NameTemplate& nameTemplate,
                     const TemplateValues& values) {
  const NameTemplate::Evaluation evaluation = nameTemplate.Evaluate(values);
  std::string reused = "a name from before";
  const MissingFields missing = nameTemplate.Evaluate(values, reused);
  Require(
      reused == evaluation.name && std::equal(missing.begin(), missing.end(),
                                              evaluation.missing.begin(), evaluation.missing.end()),
      "evaluating into a string differs from evaluating anew");

  std::array<bool, kTemplateFieldCount> seen{};
  for (const TemplateField field : evaluation.missing) {
    Require(field != TemplateField::kCounter, "the counter is reported missing");
    Require(!seen[static_cast<std::size_t>(field)], "a missing field is reported twice");
    seen[static_cast<std::size_t>(field)] = true;
  }
  if (IsUtf8(text)) Require(IsUtf8(evaluation.name), "a UTF-8 template gives a name not UTF-8");
  if (!HoldsForbiddenCharacter(text)) {
    Require(!HoldsForbiddenCharacter(evaluation.name),
            "a value's character that no name may hold reaches the name");
  }

  const TemplateValues full = {.artist = "1",
                               .title = "1",
                               .album = "1",
                               .albumArtist = "1",
                               .track = "1",
                               .disc = "1",
                               .year = "1",
                               .genre = "1",
                               .name = "1",
                               .counter = values.counter};
  Require(nameTemplate.Evaluate(full).missing.empty(), "a field with a value is missing");
  if (!nameTemplate.UsesTags()) {
    TemplateValues otherTags = full;
    otherTags.name = values.name;
    Require(nameTemplate.Evaluate(otherTags).name == evaluation.name,
            "a template that uses no tag changes with the tags");
  }
}

// The line written as plain text, each "%" doubled and the brackets left out, is a template
// that gives that text.
void CheckPlainText(std::string_view line) {
  std::string plain;
  std::string escaped;
  for (const char c : line) {
    if (c == '[' || c == ']') continue;
    plain += c;
    escaped += c;
    if (c == '%') escaped += c;
  }
  const TemplateParse parse = NameTemplate::Parse(escaped);
  Require(std::holds_alternative<NameTemplate>(parse), "plain text is refused");
  Require(std::get<NameTemplate>(parse).Evaluate(TemplateValues{}).name == plain,
          "plain text does not give itself");
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const FuzzInput input = SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const TemplateParse parse = NameTemplate::Parse(input.text);
  if (const TemplateError* error = std::get_if<TemplateError>(&parse)) {
    CheckRefusal(input.text, *error);
  } else {
    CheckEvaluation(input.text, std::get<NameTemplate>(parse), input.values);
  }
  CheckPlainText(input.text);
  return 0;
}
