#include "engine/FileTableObserver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/Search.h"
#include "engine/Text.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every notification as one text, with what the table and the grid hold at that moment
// where it matters: a view reads the old state before a change and the new state after it.
class RecordingObserver : public FileTableObserver {
 public:
  explicit RecordingObserver(const GridWays& gridWays) : gridWays_(gridWays) {}

  void TableAboutToBeReset() override { Add("reset?"); }
  void TableReset() override { Add("reset " + Counts()); }
  void RowsAboutToBeInserted(int first, int last) override {
    Add("insert? " + Range(first, last) + " " + Counts());
  }
  void RowsInserted() override { Add("inserted " + Counts()); }
  void RowsAboutToBeRemoved(int first, int last) override {
    Add("remove? " + Range(first, last) + " " + Counts());
  }
  void RowsRemoved() override { Add("removed " + Counts()); }
  void CellsChanged(int column, int first, int last) override {
    Add("cells " + std::to_string(column) + ":" + Range(first, last));
  }
  void CurrentRowMoved(int row) override { Add("row " + std::to_string(row)); }
  void EntriesAboutToBeInserted(int first, int last) override {
    Add("entries? " + Range(first, last) + " " + Counts());
  }
  void EntriesInserted() override { Add("entries+ " + Counts()); }
  void EntriesAboutToBeRemoved(int first, int last) override {
    Add("entries-? " + Range(first, last) + " " + Counts());
  }
  void EntriesRemoved() override { Add("entries- " + Counts()); }
  void PathListSelectionMoved(int index) override { Add("selection " + std::to_string(index)); }

  std::vector<std::string> calls;

 private:
  void Add(const std::string& call) { calls.push_back(call); }
  static std::string Range(int first, int last) {
    return std::to_string(first) + "-" + std::to_string(last);
  }
  // Row count and listed paths.
  std::string Counts() const {
    return "(" + std::to_string(gridWays_.rowCount()) + "," +
           std::to_string(gridWays_.table().listedCount()) + ")";
  }

  const GridWays& gridWays_;
};

class FileTableObserverTest : public ::testing::Test {
 protected:
  // Views observe the table through the grid's adapter, which tells its own changes too.
  FileTableObserverTest() { gridWays_.AddObserver(observer_); }
  ~FileTableObserverTest() override { gridWays_.RemoveObserver(observer_); }

  // Lists three files by hand and forgets what that told.
  void ListThree() {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
      table_.AddListedFile(std::string("/music/") + name, name);
    }
    observer_.calls.clear();
  }

  FileTable table_;
  GridWays gridWays_{table_};
  RecordingObserver observer_{gridWays_};
  RecordingReporter reporter_;
};

TEST_F(FileTableObserverTest, EachChangeIsAnnouncedBeforeAndConfirmedAfter) {
  gridWays_.setRowCount(12);
  gridWays_.setRowCount(3);
  gridWays_.setRowCount(3);
  gridWays_.setCurrentRow(2);
  gridWays_.setRowCount(2);
  table_.setText(1, kNewNameColumn, "x.mp3");
  table_.setText(19, kNewNameColumn, "");
  table_.AppendListedPath("/music/a.mp3");
  gridWays_.setPathListSelection(0);
  table_.ForgetListedPaths();
  table_.ForgetListedPaths();
  EXPECT_THAT(observer_.calls,
              ElementsAre("insert? 10-11 (10,0)", "inserted (12,0)", "remove? 3-11 (12,0)",
                          "removed (3,0)", "row 2", "remove? 2-2 (3,0)", "removed (2,0)", "row 1",
                          "cells 1:1-1", "entries? 0-0 (2,0)", "entries+ (2,1)", "selection 0",
                          "entries-? 0-0 (2,1)", "entries- (2,0)", "selection -1", "selection -1"));
}

TEST_F(FileTableObserverTest, AListedFileTakesItsRowEntryAndGridRowInStep) {
  gridWays_.setRowCount(1);
  observer_.calls.clear();
  EXPECT_TRUE(table_.AddListedFile("/music/a.mp3", "a.mp3"));
  EXPECT_THAT(observer_.calls, ElementsAre("insert? 1-1 (1,0)", "inserted (2,0)", "cells 0:0-0",
                                           "entries? 0-0 (2,0)", "entries+ (2,1)"));
  EXPECT_EQ(table_.path(0), "/music/a.mp3");
  EXPECT_EQ(table_.fileCount(), 1);
  EXPECT_EQ(table_.text(0, kSourceColumn), "a.mp3");
  EXPECT_EQ(table_.listedPath(0), "/music/a.mp3");
}

TEST_F(FileTableObserverTest, TheFileBeyondTheLimitKeepsOnlyItsPath) {
  for (int k = 0; k < kMaxListedFiles; ++k) {
    ASSERT_TRUE(table_.AddListedFile("/music/" + std::to_string(k) + ".mp3", "n.mp3"));
  }
  observer_.calls.clear();
  EXPECT_FALSE(table_.AddListedFile("/music/beyond.mp3", "beyond.mp3"));
  EXPECT_THAT(observer_.calls, IsEmpty());
  EXPECT_EQ(table_.path(kMaxListedFiles), "/music/beyond.mp3");
  EXPECT_EQ(table_.fileCount(), kMaxListedFiles + 1);
  EXPECT_EQ(gridWays_.rowCount(), kMaxListedFiles + 1);
  EXPECT_EQ(table_.listedCount(), kMaxListedFiles);
}

TEST_F(FileTableObserverTest, AScanIsOneResetWithNothingBetweenItsHalves) {
  const ScratchFolder folder;
  folder.CreateFile("one.mp3");
  folder.CreateFile("two.MP3");
  folder.CreateFile("notes.txt");
  Rescan(folder.Opened(), table_, reporter_);
  // Clear tells nothing of cells that were never written.
  EXPECT_THAT(observer_.calls, ElementsAre("selection -1", "reset?", "reset (3,2)"));
}

TEST_F(FileTableObserverTest, ClearPreviewAndRenamesTellOneRangePerColumn) {
  ListThree();
  PreviewRename(table_, RenamingRules{}, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 1:0-2"));

  observer_.calls.clear();
  RenameListedRows(table_, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 2:0-2"));

  observer_.calls.clear();
  Clear(table_, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 0:0-2", "cells 1:0-2", "cells 2:0-2"));
}

TEST_F(FileTableObserverTest, APreviewStoppedByABadEraseCountStillTellsWhatItWrote) {
  ListThree();
  RenamingRules rules;
  rules.useErase = true;
  rules.eraseFromEnd = U"abc";
  EXPECT_ANY_THROW(PreviewRename(table_, rules, reporter_));
  EXPECT_THAT(observer_.calls, ElementsAre("cells 1:0-0"));
}

TEST_F(FileTableObserverTest, ARemovedObserverHearsNothingMore) {
  gridWays_.RemoveObserver(observer_);
  table_.setText(0, kSourceColumn, "a.mp3");
  gridWays_.setCurrentRow(3);
  EXPECT_THAT(observer_.calls, IsEmpty());
  gridWays_.AddObserver(observer_);
}

}  // namespace
}  // namespace velmora
