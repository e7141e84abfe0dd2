#include "engine/GridWays.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/Rescan.h"
#include "tests/support/RecordingReporter.h"

namespace velmora {
namespace {

using ::testing::Values;

TEST(GridWaysTest, StartsWithTenRowsTheFirstDataRowCurrentAndNoSelection) {
  FileTable table;
  const GridWays grid(table);
  EXPECT_EQ(grid.rowCount(), 10);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.pathListSelection(), -1);
}

TEST(GridWaysTest, GridRowsShowTableRowsBelowTheHeader) {
  static_assert(GridWays::GridRowOf(0) == 1);
  static_assert(GridWays::TableRowOf(1) == 0);
  static_assert(GridWays::TableRowOf(0) == -1);
  static_assert(GridWays::TableRowOf(GridWays::GridRowOf(9999)) == 9999);
}

// Clear and applying walk the row after the list too; the path kept beyond the limit of
// listed files lies in that row.
TEST(GridWaysTest, TheWalksGoOneRowPastTheList) {
  EXPECT_EQ(GridWays::LastRowWalked(0), 0);
  EXPECT_EQ(GridWays::LastRowWalked(3), 3);
  EXPECT_EQ(GridWays::LastRowWalked(kMaxListedFiles), kMaxListedFiles);
  EXPECT_EQ(GridWays::kRowsForPaths, kMaxListedFiles + 1);
}

struct RowCountCase {
  int currentRow;
  int newRowCount;
  int expectedCurrentRow;
};

class GridRowCountTest : public ::testing::TestWithParam<RowCountCase> {};

TEST_P(GridRowCountTest, MovesTheCurrentRowOnlyWhenItFallsOutOfTheRows) {
  FileTable table;
  GridWays grid(table);
  grid.setCurrentRow(GetParam().currentRow);
  grid.setRowCount(GetParam().newRowCount);
  EXPECT_EQ(grid.rowCount(), GetParam().newRowCount);
  EXPECT_EQ(grid.currentRow(), GetParam().expectedCurrentRow);
}

// A row count of 1 leaves only the header, which then is the current row.
INSTANTIATE_TEST_SUITE_P(GridWays, GridRowCountTest,
                         Values(RowCountCase{9, 2, 1}, RowCountCase{9, 9, 8},
                                RowCountCase{9, 10, 9}, RowCountCase{9, 400, 9},
                                RowCountCase{1, 2, 1}, RowCountCase{5, 5, 4},
                                RowCountCase{3, 1, 0}));

TEST(GridWaysTest, GrowingTheRowCountAgainLeavesTheMovedCurrentRow) {
  FileTable table;
  GridWays grid(table);
  grid.setCurrentRow(9);
  grid.setRowCount(2);
  grid.setRowCount(10);
  EXPECT_EQ(grid.currentRow(), 1);
}

TEST(GridWaysTest, RowsBeyondTheRowCountKeepTheirTexts) {
  FileTable table;
  GridWays grid(table);
  table.setText(14, kNewNameColumn, "позже.mp3");
  table.setText(2, kOutcomeColumn, "+");
  grid.setRowCount(2);
  EXPECT_EQ(table.text(2, kOutcomeColumn), "+");
  grid.setRowCount(20);
  EXPECT_EQ(table.text(14, kNewNameColumn), "позже.mp3");
  EXPECT_EQ(table.text(2, kOutcomeColumn), "+");
}

// What a scan, a Clear and forgetting the listed paths do to what the grid shows, from a
// grid whose current row is `currentRow`.
struct ListingCase {
  const char* name;
  int filesBefore;
  int currentRow;
  int filesListed;
  int expectedRowCount;
  int expectedCurrentRow;
};

class GridListingTest : public ::testing::TestWithParam<ListingCase> {
 protected:
  void List(int count) {
    table_.setFileCount(0);
    for (int k = 0; k < count; ++k) {
      const std::string name = std::to_string(k) + ".mp3";
      table_.AddListedFile("/music/" + name, name);
    }
  }

  FileTable table_;
  GridWays grid_{table_};
  RecordingReporter reporter_;
};

TEST_P(GridListingTest, AScanSetsTheRowCountAndAClearKeepsIt) {
  const ListingCase& c = GetParam();
  List(c.filesBefore);
  grid_.setCurrentRow(c.currentRow);
  grid_.setPathListSelection(0);
  EmptyTable(table_, reporter_);
  EXPECT_EQ(grid_.pathListSelection(), -1);
  EXPECT_EQ(grid_.currentRow(), c.currentRow) << "the current row stays across a Clear";
  List(c.filesListed);
  EXPECT_EQ(grid_.rowCount(), c.expectedRowCount);
  EXPECT_EQ(grid_.currentRow(), c.expectedCurrentRow);
  Clear(table_, reporter_);
  EXPECT_EQ(grid_.rowCount(), c.expectedRowCount);
  EXPECT_EQ(grid_.currentRow(), c.expectedCurrentRow);
}

INSTANTIATE_TEST_SUITE_P(
    GridWays, GridListingTest,
    // The first file listed shows one data row only, which moves a current row below it there.
    Values(ListingCase{"MoreFilesKeepTheFirstRowCurrent", 3, 1, 5, 6, 1},
           ListingCase{"MoreFilesStillMoveALowerRowToTheFirst", 3, 2, 5, 6, 1},
           ListingCase{"FewerFilesMoveItToTheFirstRow", 8, 7, 2, 3, 1},
           ListingCase{"AnEmptyFolderKeepsTheRowsShown", 4, 3, 0, 5, 3},
           ListingCase{"OneFileLeavesOneDataRow", 5, 4, 1, 2, 1}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora
