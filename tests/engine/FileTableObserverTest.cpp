#include "engine/FileTableObserver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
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

// Writes every notification as one text, with what the table holds at that moment where it
// matters: a view reads the old state before a change and the new state after it.
class RecordingObserver : public FileTableObserver {
 public:
  explicit RecordingObserver(const FileTable& table) : table_(table) {}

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
  // Row count and path-list entries.
  std::string Counts() const {
    return "(" + std::to_string(table_.rowCount()) + "," + std::to_string(table_.pathListCount()) +
           ")";
  }

  const FileTable& table_;
};

class FileTableObserverTest : public ::testing::Test {
 protected:
  FileTableObserverTest() { table_.AddObserver(observer_); }
  ~FileTableObserverTest() override { table_.RemoveObserver(observer_); }

  // Lists three files by hand and forgets what that told.
  void ListThree() {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
      table_.AddListedFile(std::string("/music/") + name, name);
    }
    observer_.calls.clear();
  }

  FileTable table_;
  RecordingObserver observer_{table_};
  RecordingReporter reporter_;
};

TEST_F(FileTableObserverTest, EachChangeIsAnnouncedBeforeAndConfirmedAfter) {
  table_.setRowCount(12);
  table_.setRowCount(3);
  table_.setRowCount(3);
  table_.setCurrentRow(2);
  table_.setRowCount(2);
  table_.setCell(kNewNameColumn, 2, "x.mp3");
  table_.setCell(kNewNameColumn, 20, "");
  table_.AppendPathListEntry("/music/a.mp3");
  table_.setPathListSelection(0);
  table_.clearPathList();
  table_.clearPathList();
  EXPECT_THAT(observer_.calls,
              ElementsAre("insert? 10-11 (10,0)", "inserted (12,0)", "remove? 3-11 (12,0)",
                          "removed (3,0)", "row 2", "remove? 2-2 (3,0)", "removed (2,0)", "row 1",
                          "cells 1:2-2", "entries? 0-0 (2,0)", "entries+ (2,1)", "selection 0",
                          "entries-? 0-0 (2,1)", "entries- (2,0)", "selection -1", "selection -1"));
}

TEST_F(FileTableObserverTest, AListedFileTakesItsRowCellAndEntryInStep) {
  table_.setRowCount(1);
  observer_.calls.clear();
  EXPECT_TRUE(table_.AddListedFile("/music/a.mp3", "a.mp3"));
  EXPECT_THAT(observer_.calls, ElementsAre("insert? 1-1 (1,0)", "inserted (2,0)", "cells 0:1-1",
                                           "entries? 0-0 (2,0)", "entries+ (2,1)"));
  EXPECT_EQ(table_.pathSlot(0), "/music/a.mp3");
  EXPECT_EQ(table_.fileCount(), 1);
  EXPECT_EQ(table_.cell(kSourceColumn, 1), "a.mp3");
  EXPECT_EQ(table_.pathListEntry(0), "/music/a.mp3");
}

TEST_F(FileTableObserverTest, TheFileBeyondTheLimitKeepsOnlyItsSlot) {
  for (int k = 0; k < kMaxListedFiles; ++k) {
    ASSERT_TRUE(table_.AddListedFile("/music/" + std::to_string(k) + ".mp3", "n.mp3"));
  }
  observer_.calls.clear();
  EXPECT_FALSE(table_.AddListedFile("/music/beyond.mp3", "beyond.mp3"));
  EXPECT_THAT(observer_.calls, IsEmpty());
  EXPECT_EQ(table_.pathSlot(kMaxListedFiles), "/music/beyond.mp3");
  EXPECT_EQ(table_.fileCount(), kMaxListedFiles + 1);
  EXPECT_EQ(table_.rowCount(), kMaxListedFiles + 1);
  EXPECT_EQ(table_.pathListCount(), kMaxListedFiles);
}

TEST_F(FileTableObserverTest, AScanIsOneResetWithNothingBetweenItsHalves) {
  CurrentScratchFolder folder;
  folder.CreateFile("one.mp3");
  folder.CreateFile("two.MP3");
  folder.CreateFile("notes.txt");
  Rescan(table_, reporter_);
  // Clear tells nothing of cells that were never written.
  EXPECT_THAT(observer_.calls, ElementsAre("selection -1", "reset?", "reset (3,2)"));
}

TEST_F(FileTableObserverTest, ClearPreviewAndRenamesTellOneRangePerColumn) {
  ListThree();
  PreviewRename(table_, RenamingRules{}, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 1:1-3"));

  observer_.calls.clear();
  RenameListedRows(table_, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 2:1-3"));

  observer_.calls.clear();
  Clear(table_, reporter_);
  EXPECT_THAT(observer_.calls, ElementsAre("cells 0:1-3", "cells 1:1-3", "cells 2:1-3"));
}

TEST_F(FileTableObserverTest, APreviewStoppedByABadEraseCountStillTellsWhatItWrote) {
  ListThree();
  RenamingRules rules;
  rules.useErase = true;
  rules.eraseFromEnd = U"abc";
  EXPECT_ANY_THROW(PreviewRename(table_, rules, reporter_));
  EXPECT_THAT(observer_.calls, ElementsAre("cells 1:1-1"));
}

TEST_F(FileTableObserverTest, ARemovedObserverHearsNothingMore) {
  table_.RemoveObserver(observer_);
  table_.setCell(kSourceColumn, 1, "a.mp3");
  EXPECT_THAT(observer_.calls, IsEmpty());
  table_.AddObserver(observer_);
}

}  // namespace
}  // namespace velmora
