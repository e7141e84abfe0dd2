// Random folders, rules and hand-typed names on the disk and in memory: no file is lost or
// changed, whatever the names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/support/RandomApplyTrials.h"

namespace velmora {
namespace {

class RandomApplyTest : public ::testing::TestWithParam<ScratchRoot> {};

TEST_P(RandomApplyTest, NoFileIsLostAndNothingOutsideTheFolderChanges) {
  std::vector<std::string> failures;
  const TrialTotals totals = RunRandomApplyTrials(300, GetParam(), 20261224, failures);
  ExpectNothingLost(totals, failures);
  EXPECT_GT(totals.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, RandomApplyTest,
                         ::testing::Values(ScratchRoot::kTemporary, ScratchRoot::kMemory),
                         [](const ::testing::TestParamInfo<ScratchRoot>& info) {
                           return info.param == ScratchRoot::kMemory ? "InMemory" : "OnDisk";
                         });

}  // namespace
}  // namespace velmora
