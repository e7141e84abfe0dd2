#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/CliOptions.h"
#include "engine/Text.h"
#include "tests/cli/CliProcess.h"

namespace velmora::test {
namespace {

using ::testing::Values;

// Built by appending: GCC 12 at -O3 takes a quote put in front of a temporary for an overlap.
std::string Quoted(const Text& text) {
  std::string quoted = "'";
  quoted.append(ToUtf8(text)).append("'");
  return quoted;
}

// The rules that are on with their texts, --apply and the folder, or the exit status and
// the first line of the message of an early exit.
std::string Describe(const std::variant<CliOptions, CliEarlyExit>& parsed) {
  if (const auto* exit = std::get_if<CliEarlyExit>(&parsed)) {
    return "exit " + std::to_string(exit->exitStatus) + ": " +
           exit->standardError.substr(0, exit->standardError.find('\n'));
  }
  const CliOptions& options = std::get<CliOptions>(parsed);
  const RenamingRules& rules = options.rules;
  std::string description;
  const auto add = [&description](const std::string& part) {
    description += description.empty() ? part : "; " + part;
  };
  if (rules.useReplace)
    add("replace " + Quoted(rules.replaceWhat) + " " + Quoted(rules.replaceWith));
  if (rules.useAddition) add("add " + Quoted(rules.prefix) + " " + Quoted(rules.suffix));
  if (rules.useErase)
    add("erase " + Quoted(rules.eraseFromStart) + " " + Quoted(rules.eraseFromEnd));
  if (rules.useDelete) add("delete " + Quoted(rules.deleteWhat));
  if (rules.caseMode != CaseMode::None) {
    add("case " + std::to_string(static_cast<int>(rules.caseMode)));
  }
  if (rules.extensionMode != ExtensionMode::Keep) {
    add("ext " + std::to_string(static_cast<int>(rules.extensionMode)));
  }
  if (options.apply) add("apply");
  if (options.check) add("check");
  if (options.journal) add("journal '" + *options.journal + "'");
  if (options.undo) add("undo '" + *options.undo + "'");
  add("folder '" + options.folder + "'");
  return description;
}

std::variant<CliOptions, CliEarlyExit> Parse(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"velmora-cli"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return ParseCliOptions(static_cast<int>(argv.size()), argv.data());
}

struct ParseCase {
  std::vector<std::string> arguments;
  std::string expected;
};

void PrintTo(const ParseCase& param, std::ostream* os) { *os << QuotedArguments(param.arguments); }

class CliOptionValues : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CliOptionValues, AreTakenAsGiven) {
  EXPECT_EQ(Describe(Parse(GetParam().arguments)), GetParam().expected);
}

// "--OPTION=" is an empty text; so is an empty next argument. Neither takes the folder.
INSTANTIATE_TEST_SUITE_P(
    EmptyValues, CliOptionValues,
    Values(ParseCase{{"--prefix=", "album"}, "add '' ''; folder 'album'"},
           ParseCase{{"--prefix", "", "album"}, "add '' ''; folder 'album'"},
           ParseCase{{"--suffix=", "album"}, "add '' ''; folder 'album'"},
           ParseCase{{"--suffix", "", "album"}, "add '' ''; folder 'album'"},
           ParseCase{{"--delete=", "album"}, "delete ''; folder 'album'"},
           ParseCase{{"--delete", "", "album"}, "delete ''; folder 'album'"},
           ParseCase{{"--erase-start=", "album"}, "erase '' '0'; folder 'album'"},
           ParseCase{{"--erase-start", "", "album"}, "erase '' '0'; folder 'album'"},
           ParseCase{{"--erase-end=", "album"}, "erase '0' ''; folder 'album'"},
           ParseCase{{"--erase-end", "", "album"}, "erase '0' ''; folder 'album'"},
           ParseCase{{"--replace=", "x", "album"}, "replace '' 'x'; folder 'album'"},
           ParseCase{{"--replace", "", "x", "album"}, "replace '' 'x'; folder 'album'"},
           ParseCase{{"--replace=x", "", "album"}, "replace 'x' ''; folder 'album'"},
           ParseCase{{"--replace", "x", "", "album"}, "replace 'x' ''; folder 'album'"},
           ParseCase{{"--replace=", "", "album"}, "replace '' ''; folder 'album'"},
           ParseCase{{"--replace", "", "", "album"}, "replace '' ''; folder 'album'"},
           ParseCase{{"--prefix=", "--suffix=", "--apply", "album"},
                     "add '' ''; apply; folder 'album'"},
           ParseCase{{"album", "--prefix="}, "add '' ''; folder 'album'"},
           ParseCase{{"--case=", "album"},
                     "exit 2: velmora-cli: --case: '' is not one of none | upper | lower | "
                     "sentence | title | 0 to 4"},
           ParseCase{{"--journal=", "--apply", "album"},
                     "exit 2: velmora-cli: --journal: an empty text names no file"},
           ParseCase{{"--undo", "", "album"},
                     "exit 2: velmora-cli: --undo: an empty text names no file"},
           ParseCase{{"--ext", "", "album"},
                     "exit 2: velmora-cli: --ext: '' is not one of keep | MP3 | Mp3 | mp3 | 0 "
                     "to 3"}));

INSTANTIATE_TEST_SUITE_P(
    ValuesBeginningWithADash, CliOptionValues,
    Values(ParseCase{{"--prefix=-x", "album"}, "add '-x' ''; folder 'album'"},
           ParseCase{{"--prefix", "-x", "album"}, "add '-x' ''; folder 'album'"},
           ParseCase{{"--suffix=-x", "album"}, "add '' '-x'; folder 'album'"},
           ParseCase{{"--suffix", "-x", "album"}, "add '' '-x'; folder 'album'"},
           ParseCase{{"--delete=-x", "album"}, "delete '-x'; folder 'album'"},
           ParseCase{{"--delete", "-x", "album"}, "delete '-x'; folder 'album'"},
           ParseCase{{"--erase-start=-1", "album"}, "erase '-1' '0'; folder 'album'"},
           ParseCase{{"--erase-start", "-1", "album"}, "erase '-1' '0'; folder 'album'"},
           ParseCase{{"--erase-end=-1", "album"}, "erase '0' '-1'; folder 'album'"},
           ParseCase{{"--erase-end", "-1", "album"}, "erase '0' '-1'; folder 'album'"},
           ParseCase{{"--replace=-a", "-b", "album"}, "replace '-a' '-b'; folder 'album'"},
           ParseCase{{"--replace", "-a", "-b", "album"}, "replace '-a' '-b'; folder 'album'"},
           ParseCase{{"--case=lower", "album"}, "case 2; folder 'album'"},
           ParseCase{{"--case", "lower", "album"}, "case 2; folder 'album'"},
           ParseCase{{"--ext=mp3", "album"}, "ext 3; folder 'album'"},
           ParseCase{{"--ext", "mp3", "album"}, "ext 3; folder 'album'"}));

// The arguments an option takes are its values whatever they look like; after "--" every
// argument is the folder.
INSTANTIATE_TEST_SUITE_P(
    ValuesThatLookLikeOptions, CliOptionValues,
    Values(ParseCase{{"--prefix", "--apply", "album"}, "add '--apply' ''; folder 'album'"},
           ParseCase{{"--prefix", "--suffix=", "album"}, "add '--suffix=' ''; folder 'album'"},
           ParseCase{{"--replace", "--prefix=", "--", "album"},
                     "replace '--prefix=' '--'; folder 'album'"},
           ParseCase{{"--replace=--", "--suffix=x", "album"},
                     "replace '--' '--suffix=x'; folder 'album'"},
           ParseCase{{"--prefix=a=b", "album"}, "add 'a=b' ''; folder 'album'"},
           ParseCase{{"--apply", "--", "--prefix="}, "apply; folder '--prefix='"},
           ParseCase{{"--prefix"}, "exit 2: velmora-cli: --prefix: 1 required TEXT missing"},
           ParseCase{{"--apply", "--journal", "--check", "album"},
                     "apply; journal '--check'; folder 'album'"},
           ParseCase{{"--undo=--apply", "album"}, "undo '--apply'; folder 'album'"},
           ParseCase{{"--check", "--", "--undo"}, "check; folder '--undo'"}));

}  // namespace
}  // namespace velmora::test
