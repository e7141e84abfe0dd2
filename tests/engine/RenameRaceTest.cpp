// Another program changes the folder between the steps of a rename that goes through our
// own name (on a file system without the no-replace flag): nothing is ever lost, and the
// result tells where the file is.
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/FileTable.h"
#include "engine/Rescan.h"
#include "platform/RenameNoReplace.h"
#include "tests/support/RaceInjection.h"
#include "tests/support/RandomApplyTrials.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using platform::RenameNoReplace;
using platform::RenameResult;
using ::testing::UnorderedElementsAreArray;

// The contents of the folder's files, whatever their names; a file with two names counts
// once.
std::vector<std::string> Contents(const ScratchFolder& folder) {
  std::vector<std::string> contents;
  std::vector<ino_t> seen;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    struct stat status {};
    if (stat(entry.path().c_str(), &status) != 0) continue;
    if (std::find(seen.begin(), seen.end(), status.st_ino) != seen.end()) continue;
    seen.push_back(status.st_ino);
    contents.push_back(ReadFile(entry.path().string()));
  }
  return contents;
}

// What another program does to the folder: it saves a new version of the file under its old
// name (a tag editor writes a new file and renames it over the name), or it takes the free
// target name for a file of its own, or both.
enum class Race { kOldNameSaved, kTargetTaken, kBothTaken };

struct RaceCase {
  Race race;
  int beforeCall;  // the index of the wrapped call it comes before
};

std::string Label(const ::testing::TestParamInfo<RaceCase>& info) {
  const char* races[] = {"OldNameSaved", "TargetTaken", "BothTaken"};
  return std::string(races[static_cast<int>(info.param.race)]) + "BeforeCall" +
         std::to_string(info.param.beforeCall);
}

class RenameRaceTest : public ::testing::TestWithParam<RaceCase> {
 protected:
  void Save(const std::string& name, const std::string& content) const {
    WriteFile(folder_.pathOf(".save"), content);
    std::filesystem::rename(folder_.pathOf(".save"), folder_.pathOf(name));
  }

  ScratchFolder folder_;
};

TEST_P(RenameRaceTest, NothingIsLostAndTheResultTellsWhereTheFileIs) {
  const RaceCase& c = GetParam();
  folder_.CreateFile("a.mp3", "A");
  // The file that moves is the one under the old name when the first call runs.
  const std::string moved = c.beforeCall == 0 && c.race != Race::kTargetTaken ? "NEW" : "A";
  std::vector<std::string> expected;
  const auto injection = [&] {
    if (c.race != Race::kTargetTaken) Save("a.mp3", "NEW");
    if (c.race != Race::kOldNameSaved && !std::filesystem::exists(folder_.pathOf("b.mp3"))) {
      Save("b.mp3", "OTHER");
    }
    expected = Contents(folder_);
  };
  race::Arm(c.beforeCall, injection);
  const RenameResult result = RenameNoReplace(folder_.pathOf("a.mp3"), folder_.pathOf("b.mp3"));
  race::Disarm();
  if (expected.empty()) expected = Contents(folder_);

  EXPECT_THAT(Contents(folder_), UnorderedElementsAreArray(expected));
  if (result.renamed) {
    EXPECT_EQ(folder_.ReadFile("b.mp3"), moved);
  } else if (!result.strandedPath.empty()) {
    EXPECT_EQ(ReadFile(result.strandedPath), moved);
    EXPECT_THAT(result.strandedPath, ::testing::HasSubstr("velmora-rename-"));
  } else {
    EXPECT_EQ(folder_.ReadFile("a.mp3"), moved);
  }
  EXPECT_NE(result.renamed, result.errorCode != 0);
}

std::vector<RaceCase> EveryRaceAtEveryStep() {
  std::vector<RaceCase> cases;
  for (Race race : {Race::kOldNameSaved, Race::kTargetTaken, Race::kBothTaken}) {
    for (int call = 0; call < 5; ++call) cases.push_back({race, call});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RenameFile, RenameRaceTest, ::testing::ValuesIn(EveryRaceAtEveryStep()),
                         Label);

TEST(RenameRaceTest, WithNothingInTheWayTheFileIsRenamedAndOurNameIsGone) {
  ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  race::Arm();
  const RenameResult result = RenameNoReplace(folder.pathOf("a.mp3"), folder.pathOf("b.mp3"));
  race::Disarm();
  EXPECT_TRUE(result.renamed);
  EXPECT_EQ(race::CallsMade(), 3);  // the move to our name, the new link, the unlink of our name
  EXPECT_THAT(folder.Names(), ::testing::ElementsAre("b.mp3"));
}

// Both names are taken while the file is under ours: it stays there, and once the folder has
// been read again the warning box says where it is.
TEST(RenameRaceTest, AFileLeftUnderOurNameIsToldAfterTheRun) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  FileTable table;
  RecordingReporter reporter;
  Rescan(folder.Opened(), table, reporter);
  table.setText(0, kNewNameColumn, "b.mp3");
  race::Arm(1, [&] {
    folder.CreateFile("a.mp3", "NEW");
    folder.CreateFile("b.mp3", "OTHER");
  });
  const ApplyReport report = RenameListedRows(table, reporter);
  race::Disarm();
  Rescan(folder.Opened(), table, reporter);
  TellStrandedFiles(report, reporter);

  const std::string ours = "velmora-rename-" + std::to_string(getpid()) + "-100-a.mp3";
  EXPECT_EQ(folder.ReadFile(ours), "A");
  EXPECT_EQ(reporter.warnings,
            std::vector<std::string>({"Файл «" + folder.pathOf("a.mp3") +
                                      "» не удалось ни переименовать, ни вернуть под прежнее "
                                      "имя. Теперь он называется «" +
                                      folder.pathOf(ours) + "»."}));
  EXPECT_EQ(reporter.events.back(), "warning:" + reporter.warnings.back());
  EXPECT_TRUE(report.AnyRenameRefused());
  EXPECT_EQ(table.listedCount(), 3);
}

// The random trials of the rename engine on a file system without the no-replace flag, where
// every rename goes through a name of our own.
TEST(RenameRaceTest, RandomFoldersWithoutTheNoReplaceFlagLoseNothing) {
  std::vector<std::string> failures;
  race::Arm();
  const TrialTotals totals = RunRandomApplyTrials(150, ScratchRoot::kMemory, 1224, failures);
  race::Disarm();
  ExpectNothingLost(totals, failures);
}

}  // namespace
}  // namespace velmora
