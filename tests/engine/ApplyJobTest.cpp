#include "engine/ApplyJob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

struct ReasonCase {
  std::string label;
  std::string secondNewName;  // the new name of b.mp3, listed after a.mp3
  std::string reason;         // why a.mp3 did not become "b.mp3"
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.label; }

class ApplyJobReasons : public ::testing::TestWithParam<ReasonCase> {};

// a.mp3 is to become b.mp3, which b.mp3 itself still holds at that moment; b.mp3 may go on
// to another name later in the same apply. The reason told after the apply is true of the
// folder as it then stands.
TEST_P(ApplyJobReasons, AreTrueOfTheFolderOnceReadAgain) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  folder.CreateFile("b.mp3", "B");
  std::filesystem::create_directory(folder.pathOf("sub"));
  FileTable table;
  table.setFolderPrefix(folder.path() + "/");
  table.AddListedFile(folder.pathOf("a.mp3"), "a.mp3");
  table.AddListedFile(folder.pathOf("b.mp3"), "b.mp3");
  table.setText(0, kNewNameColumn, "b.mp3");
  table.setText(1, kNewNameColumn, GetParam().secondNewName);
  RecordingReporter reporter;

  const AppliedOutcome outcome = RunApply(folder.Opened(), table, reporter, nullptr);

  ASSERT_EQ(outcome.refused.size(), 1u);
  EXPECT_EQ(outcome.refused[0].sourcePath, folder.pathOf("a.mp3"));
  EXPECT_EQ(outcome.refused[0].shownName, "a.mp3");
  EXPECT_EQ(outcome.refused[0].reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ApplyJobReasons,
    ::testing::Values(
        ReasonCase{"StillHeld", "", "Имя занято: файл «b.mp3» уже есть в каталоге"},
        ReasonCase{"FreedLater", "c.mp3",
                   "Имя «b.mp3» было занято во время переименования, теперь оно свободно"},
        ReasonCase{"FreedIntoAFolder", "sub/b.mp3",
                   "Имя «b.mp3» было занято во время переименования, теперь оно свободно"}));

}  // namespace
}  // namespace velmora
