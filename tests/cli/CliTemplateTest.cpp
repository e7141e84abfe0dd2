#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TagBytes.h"

namespace velmora::test {
namespace {

using ::testing::HasSubstr;
namespace tags = tag_bytes;

// "Кино" and "Группа крови" in Windows-1251, as old Windows players wrote ID3v1 tags.
const std::string kKino = "\xCA\xE8\xED\xEE";
const std::string kBloodType = "\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8";

class CliTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CreateFile("track01.mp3",
                       tags::Audio() + tags::Id3v1(kBloodType, kKino, "", "1988", 1, 17));
    folder_.CreateFile("untagged.mp3", tags::Audio());
  }

  ScratchFolder folder_;
};

TEST_F(CliTemplateTest, NamesTheFilesFromTheirTagsAndTellsTheFileWithoutTags) {
  const CliOutcome outcome =
      RunCli({"--template", "%track:2% - %artist% - %title%", "--apply", folder_.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(SortedLines(outcome.standardOutput),
            std::vector<std::string>(
                {"track01.mp3\t01 - Кино - Группа крови.mp3\t1", "untagged.mp3\tuntagged.mp3\t1"}));
  EXPECT_EQ(folder_.Names(),
            std::vector<std::string>({"01 - Кино - Группа крови.mp3", "untagged.mp3"}));
  EXPECT_THAT(outcome.standardError,
              HasSubstr("«untagged.mp3»: в файле нет тегов: имя осталось прежним"));
}

TEST_F(CliTemplateTest, TheCounterAndTheOtherRulesFollowTheTemplate) {
  const CliOutcome outcome = RunCli({"--template", "%n:2% %artist%", "--counter-start", "7",
                                     "--counter-step", "3", "--case", "upper", folder_.path()},
                                    "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  const std::vector<std::string> lines = SortedLines(outcome.standardOutput);
  ASSERT_EQ(lines.size(), 2U);
  // The files are listed, and counted, in the order the folder gives them.
  EXPECT_THAT(lines[0], ::testing::AnyOf("track01.mp3\t07 КИНО.MP3", "track01.mp3\t10 КИНО.MP3"));
}

TEST_F(CliTemplateTest, TagsListsEachFilesTagsAsRead) {
  const CliOutcome outcome = RunCli({"--tags", folder_.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(SortedLines(outcome.standardOutput),
            std::vector<std::string>({"track01.mp3\tКино\tГруппа крови\t\t\t1\t\t1988\tRock",
                                      "untagged.mp3\t\t\t\t\t\t\t\t"}));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>({"track01.mp3", "untagged.mp3"}));
}

TEST_F(CliTemplateTest, ATemplateWithAFaultRenamesNothing) {
  const CliOutcome outcome = RunCli({"--template", "[%artist%", "--apply", folder_.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_THAT(outcome.standardError, HasSubstr("Скобка «[» в позиции 1 не закрыта"));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>({"track01.mp3", "untagged.mp3"}));
}

TEST(CliTemplateUsage, TheCounterNeedsATemplateAndTagsTakeNoApply) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--counter-start", "5", "."},
        std::vector<std::string>{"--tags", "--apply", "."},
        std::vector<std::string>{"--undo", "journal", "--template", "%title%"}}) {
    const CliOutcome outcome = RunCli(arguments, "/");
    EXPECT_EQ(outcome.exitStatus, 2) << QuotedArguments(arguments);
    EXPECT_EQ(outcome.standardOutput, "");
  }
}

}  // namespace
}  // namespace velmora::test
