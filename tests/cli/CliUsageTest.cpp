#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Values;

struct UsageCase {
  std::vector<std::string> arguments;
  std::string expectedMessage;
};

void PrintTo(const UsageCase& param, std::ostream* os) { *os << QuotedArguments(param.arguments); }

class CliBadUsage : public ::testing::TestWithParam<UsageCase> {};

// Bad usage ends before the first scan: status 2, a message and the short usage on stderr,
// nothing on stdout and nothing renamed.
TEST_P(CliBadUsage, ExitsWithStatusTwoBeforeTouchingTheFolder) {
  ScratchFolder folder;
  folder.CreateFile("a_b.mp3");
  folder.CreateFile("plain_file");

  const CliOutcome outcome = RunCli(GetParam().arguments, folder.path());

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_THAT(outcome.standardError, HasSubstr(GetParam().expectedMessage));
  EXPECT_THAT(outcome.standardError, HasSubstr("Usage: velmora-cli [OPTION]... [FOLDER]\n"));
  EXPECT_THAT(outcome.standardError, Not(HasSubstr("Очистка списка...")));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a_b.mp3", "plain_file"}));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadUsage,
    Values(UsageCase{{"--replace", "_", "+", "--apply", "--bogus"}, "--bogus"},
           UsageCase{{"--case", "bogus", "--apply"}, "'bogus' is not one of none | upper"},
           UsageCase{{"--case", "5", "--apply"}, "'5' is not one of none | upper"},
           UsageCase{{"--ext", "MP4", "--apply"}, "'MP4' is not one of keep | MP3"},
           UsageCase{{"--apply", "--replace", "_"}, "--replace"},
           UsageCase{{"--replace", "_", "+", "--apply=0"},
                     "apply was given a disallowed flag override"},
           UsageCase{{"--apply", ".", "."},
                     "velmora-cli: The following argument was not expected: .\n"},
           UsageCase{{"--check", "--apply"}, "--apply excludes --check"},
           UsageCase{{"--replace", "_", "+", "--journal", "journal"}, "--journal requires --apply"},
           UsageCase{{"--apply", "--journal="}, "--journal: an empty text names no file"},
           UsageCase{{"--undo", "journal", "--apply"}, "--apply excludes --undo"},
           UsageCase{{"--undo", "journal", "--check"}, "--check excludes --undo"},
           UsageCase{{"--undo", "journal", "--replace", "_", "+"}, "--replace excludes --undo"},
           UsageCase{{"--undo", "journal", "--no-recursion"}, "--no-recursion excludes --undo"},
           UsageCase{{"--undo="}, "--undo: an empty text names no file"}));

// The system's own texts of its errors, as Linux words them.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Folders, CliBadUsage,
    Values(UsageCase{{"--apply", "missing-folder"},
                     "cannot enter the folder 'missing-folder': No such file or directory"},
           UsageCase{{"--apply", "plain_file"},
                     "cannot enter the folder 'plain_file': Not a directory"},
           UsageCase{{"--apply", "--journal", "journal", "missing-folder"},
                     "cannot enter the folder 'missing-folder': No such file or directory"},
           UsageCase{{"--apply", "--journal", "missing/journal"},
                     "cannot write the journal 'missing/journal': No such file or directory"}));
#endif

TEST(CliUsage, HelpGoesToStandardOutput) {
  const CliOutcome outcome = RunCli({"--help"}, "/");

  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_THAT(outcome.standardOutput, HasSubstr("Usage: velmora-cli [OPTION]... [FOLDER]\n"));
  EXPECT_THAT(outcome.standardOutput, HasSubstr("--replace WHAT WITH"));
  EXPECT_THAT(outcome.standardOutput, HasSubstr("--apply"));
  EXPECT_THAT(outcome.standardOutput, HasSubstr("  or:  velmora-cli --undo FILE [FOLDER]\n"));
  EXPECT_THAT(outcome.standardOutput, HasSubstr("--journal FILE"));
  EXPECT_THAT(outcome.standardOutput, HasSubstr("  earlier-row  refused:"));
  EXPECT_THAT(outcome.standardOutput,
              HasSubstr("a backslash is printed as \\\\,\na tab as \\t, "
                        "a line feed as \\n and a carriage return as \\r."));
  EXPECT_EQ(outcome.standardError, "");
}

TEST(CliUsage, VersionGoesToStandardOutput) {
  const CliOutcome outcome = RunCli({"--version"}, "/");

  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.standardOutput, "velmora-cli 0.1\n");
  EXPECT_EQ(outcome.standardError, "");
}

}  // namespace
}  // namespace velmora::test
