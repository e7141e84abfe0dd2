#include "engine/FileTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clear.h"
#include "engine/EngineError.h"
#include "engine/Text.h"
#include "tests/support/RecordingReporter.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::Values;

TEST(FileTableTest, StartsEmptyWithTenRowsAndTheFirstDataRowCurrent) {
  const FileTable table;
  EXPECT_EQ(table.rowCount(), 10);
  EXPECT_EQ(table.currentRow(), 1);
  EXPECT_EQ(table.fileCount(), 0);
  EXPECT_EQ(table.folderPrefix(), "");
  EXPECT_EQ(table.pathSlot(0), "");
  EXPECT_EQ(table.pathSlot(10000), "");
  EXPECT_EQ(table.pathListCount(), 0);
  EXPECT_EQ(table.pathListSelection(), -1);
  EXPECT_EQ(table.cell(kSourceColumn, 1), "");
  EXPECT_EQ(table.cell(kOutcomeColumn, 20000), "");
}

TEST(FileTableTest, CellsBeyondTheRowCountKeepTheirTextsWhateverTheRowCount) {
  FileTable table;
  table.setCell(kNewNameColumn, 15, "позже.mp3");
  table.setCell(kOutcomeColumn, 3, "+");
  EXPECT_EQ(table.cell(kNewNameColumn, 15), "позже.mp3");
  EXPECT_EQ(table.cell(kSourceColumn, 15), "");

  table.setRowCount(2);
  EXPECT_EQ(table.cell(kOutcomeColumn, 3), "+");
  table.setRowCount(20);
  EXPECT_EQ(table.cell(kNewNameColumn, 15), "позже.mp3");
  EXPECT_EQ(table.cell(kOutcomeColumn, 3), "+");
}

TEST(FileTableTest, AWriteAboveTheHeaderRowGoesNowhere) {
  FileTable table;
  table.setCell(kSourceColumn, 0, "Исходный файл");
  table.setCell(kNewNameColumn, -1, "выше.mp3");
  table.setCell(kOutcomeColumn, std::numeric_limits<int>::min(), "+");
  EXPECT_EQ(table.cell(kNewNameColumn, -1), "");
  EXPECT_EQ(table.cell(kOutcomeColumn, std::numeric_limits<int>::min()), "");
  EXPECT_EQ(table.cell(kSourceColumn, 0), "Исходный файл");
  EXPECT_EQ(table.cell(kNewNameColumn, 0), "");
  EXPECT_EQ(table.writtenRowCount(), 1);
}

// Texts are read as views into the table's own storage: a write may take its text from the
// table itself, also from the very text it replaces, and leaves every other text as it was.
// The long folder puts the first path in a block of its own, given back when it goes.
TEST(FileTableTest, AWriteMayTakeItsTextFromTheTableItself) {
  FileTable table;
  const std::string folder = "/" + std::string(70000, 'd') + "/";
  table.setPathSlot(0, folder + "song.mp3");
  const std::string_view old = table.pathSlot(0);
  const std::string_view oldName = old.substr(folder.size());
  ASSERT_TRUE(table.AddListedFile(old.substr(0, folder.size()), oldName, oldName));
  EXPECT_EQ(table.pathSlot(0), folder + "song.mp3");
  EXPECT_EQ(table.cell(kSourceColumn, 1), "song.mp3");
  EXPECT_EQ(table.pathListEntry(0), folder + "song.mp3");

  table.setCell(kNewNameColumn, 1, table.cell(kSourceColumn, 1));
  table.setCell(kNewNameColumn, 1, table.cell(kNewNameColumn, 1));
  table.setCell(kNewNameColumn, 1, table.cell(kNewNameColumn, 1).substr(4));
  table.setPathSlot(0, table.pathSlot(0).substr(folder.size() - 1));
  EXPECT_EQ(table.cell(kNewNameColumn, 1), ".mp3");
  EXPECT_EQ(table.pathSlot(0), "/song.mp3");
  EXPECT_EQ(table.cell(kSourceColumn, 1), "song.mp3");
  EXPECT_EQ(table.pathListEntry(0), folder + "song.mp3");

  FileTable::HeldText taken = table.TakeCell(kNewNameColumn, 1);
  table.setCell(kNewNameColumn, 1, taken.view());
  EXPECT_EQ(table.cell(kNewNameColumn, 1), ".mp3");
  EXPECT_EQ(taken.view(), ".mp3");
}

// The table against a plain model of strings over random writes: texts from outside, from
// other texts of the table and from the very text replaced, taken cells put back or dropped,
// files listed, Clear and emptied path lists, and now and then a text long enough for a block
// of its own. After every write each slot, entry and cell reads as the model says.
TEST(FileTableTest, ReadsAsAPlainModelOfStringsOverRandomWrites) {
  constexpr int kSlots = 40;
  constexpr int kRows = 42;
  FileTable table;
  RecordingReporter reporter;
  std::vector<std::string> slots(kSlots);
  std::vector<std::array<std::string, kColumnCount>> cells(kRows);
  std::vector<std::string> entries;
  std::mt19937 random(20261224);
  const auto below = [&random](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
  };
  const auto freshText = [&]() {
    if (below(50) == 0) return std::string(70000 + below(1000), static_cast<char>('a' + below(26)));
    return "/music/" + std::to_string(below(100000)) + std::string(below(60), '_') + ".mp3";
  };
  // A text of the table itself, or a tail of it, as a view.
  const auto tableText = [&]() -> std::string_view {
    std::string_view text = below(2) == 0 ? table.pathSlot(below(kSlots))
                                          : table.cell(below(kColumnCount), below(kRows));
    return text.substr(
        text.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(text.size()))));
  };
  for (int step = 0; step < 20000; ++step) {
    const int column = below(kColumnCount);
    const int row = below(kRows);
    const int slot = below(kSlots);
    switch (below(8)) {
      case 0: {
        const std::string text = below(3) == 0 ? std::string() : freshText();
        table.setCell(column, row, text);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
        break;
      }
      case 1: {
        constexpr std::array<std::string_view, 3> kLiterals = {"1", "+", ""};
        const std::string_view literal = kLiterals[static_cast<std::size_t>(below(3))];
        table.setCellToLiteral(column, row, literal);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = literal;
        break;
      }
      case 2: {
        const std::string_view text = tableText();
        const std::string copy(text);
        table.setCell(column, row, text);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = copy;
        break;
      }
      case 3: {
        const std::string fresh = freshText();
        const std::string_view text = below(2) == 0 ? std::string_view(fresh) : tableText();
        const std::string copy(text);
        table.setPathSlot(slot, text);
        slots[static_cast<std::size_t>(slot)] = copy;
        break;
      }
      case 4: {
        FileTable::HeldText taken = table.TakeCell(column, row);
        std::string& modelled =
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        ASSERT_EQ(taken.view(), modelled) << step;
        if (below(2) == 0) {
          table.setCell(column, row, std::move(taken));
        } else {
          modelled.clear();
        }
        break;
      }
      case 5: {
        if (table.fileCount() >= kSlots - 1 || table.pathListCount() >= kSlots - 1) break;
        const std::string path = freshText();
        const std::string name = below(2) == 0 ? path.substr(path.rfind('/') + 1) : "other.mp3";
        const int listed = table.fileCount();
        table.AddListedFile(path, name);
        slots[static_cast<std::size_t>(listed)] = path;
        cells[static_cast<std::size_t>(listed) + 1][kSourceColumn] = name;
        entries.push_back(path);
        break;
      }
      case 6:
        if (below(10) != 0) break;
        for (int k = 0; k <= table.pathListCount() && k < kSlots; ++k) {
          slots[static_cast<std::size_t>(k)].clear();
          for (std::string& text : cells[static_cast<std::size_t>(k) + 1]) text.clear();
        }
        Clear(table, reporter);
        break;
      case 7:
        if (below(10) != 0) break;
        table.clearPathList();
        entries.clear();
        break;
    }
    for (int k = 0; k < kSlots; ++k)
      ASSERT_EQ(table.pathSlot(k), slots[static_cast<std::size_t>(k)]) << step;
    ASSERT_EQ(table.pathListCount(), static_cast<int>(entries.size())) << step;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      ASSERT_EQ(table.pathListEntry(static_cast<int>(k)), entries[k]) << step;
    }
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumnCount; ++c) {
        ASSERT_EQ(table.cell(c, r), cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
            << step << " " << c << " " << r;
      }
    }
  }
}

TEST(FileTableTest, ClearingThePathListResetsItsSelection) {
  FileTable table;
  table.AppendPathListEntry("/music/a.mp3");
  table.AppendPathListEntry("/music/b.mp3");
  table.setPathListSelection(1);
  table.clearPathList();
  EXPECT_EQ(table.pathListCount(), 0);
  EXPECT_EQ(table.pathListSelection(), -1);
}

TEST(FileTableTest, ThePathListTakesTenThousandEntriesAndRefusesTheNext) {
  FileTable table;
  for (int k = 0; k < 10000; ++k) table.AppendPathListEntry("/music/" + std::to_string(k));

  EXPECT_THROW(table.AppendPathListEntry("/music/one too many.mp3"), EngineError);

  EXPECT_EQ(table.pathListCount(), 10000);
  EXPECT_EQ(table.pathListEntry(9999), "/music/9999");
}

struct RowCountCase {
  int currentRow;
  int newRowCount;
  int expectedCurrentRow;
};

class RowCountTest : public ::testing::TestWithParam<RowCountCase> {};

TEST_P(RowCountTest, MovesTheCurrentRowOnlyWhenItFallsOutOfTheRows) {
  FileTable table;
  table.setRowCount(10);
  table.setCurrentRow(GetParam().currentRow);
  table.setRowCount(GetParam().newRowCount);
  EXPECT_EQ(table.rowCount(), GetParam().newRowCount);
  EXPECT_EQ(table.currentRow(), GetParam().expectedCurrentRow);
}

INSTANTIATE_TEST_SUITE_P(FileTable, RowCountTest,
                         Values(RowCountCase{9, 2, 1}, RowCountCase{9, 9, 8},
                                RowCountCase{9, 10, 9}, RowCountCase{9, 400, 9},
                                RowCountCase{1, 2, 1}, RowCountCase{5, 5, 4}));

TEST(FileTableTest, GrowingTheRowCountAgainLeavesTheMovedCurrentRow) {
  FileTable table;
  table.setCurrentRow(9);
  table.setRowCount(2);
  table.setRowCount(10);
  EXPECT_EQ(table.currentRow(), 1);
}

class ClearTest : public ::testing::Test {
 protected:
  // Fills `count` rows, slots and path-list entries as a scan would, plus every column.
  void Fill(int count) {
    table_.setFolderPrefix("/music/");
    for (int k = 0; k < count; ++k) {
      const std::string name = "track" + std::to_string(k) + ".mp3";
      table_.AddListedFile("/music/" + name, name);
      table_.setCell(kNewNameColumn, k + 1, "new.mp3");
      table_.setCell(kOutcomeColumn, k + 1, "1");
    }
  }

  FileTable table_;
  RecordingReporter reporter_;
};

TEST_F(ClearTest, OnAnEmptyListEmptiesSlotZeroAndRowOneOnly) {
  table_.setPathSlot(0, "/music/left.mp3");
  table_.setPathSlot(1, "/music/other.mp3");
  table_.setCell(kSourceColumn, 1, "left.mp3");
  table_.setCell(kNewNameColumn, 1, "new.mp3");
  table_.setCell(kOutcomeColumn, 1, "+");
  table_.setCell(kNewNameColumn, 2, "kept.mp3");
  table_.setFileCount(7);

  Clear(table_, reporter_);

  EXPECT_EQ(table_.pathSlot(0), "");
  EXPECT_EQ(table_.cell(kSourceColumn, 1), "");
  EXPECT_EQ(table_.cell(kNewNameColumn, 1), "");
  EXPECT_EQ(table_.cell(kOutcomeColumn, 1), "");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.pathSlot(1), "/music/other.mp3");
  EXPECT_EQ(table_.cell(kNewNameColumn, 2), "kept.mp3");
  EXPECT_THAT(reporter_.statuses, ElementsAre("Очистка списка...", "Список очищен."));
  EXPECT_TRUE(reporter_.warnings.empty());
}

TEST_F(ClearTest, EmptiesOneRowBeyondTheListAndKeepsListRowCountAndSelection) {
  Fill(3);
  table_.setPathSlot(3, "/music/beyond.mp3");
  table_.setCell(kNewNameColumn, 4, "by hand.mp3");
  table_.setPathSlot(4, "/music/further.mp3");
  table_.setCell(kNewNameColumn, 5, "further.mp3");
  table_.setCurrentRow(2);
  table_.setPathListSelection(1);

  Clear(table_, reporter_);

  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(table_.pathSlot(k), "") << "slot " << k;
    for (int column : {kSourceColumn, kNewNameColumn, kOutcomeColumn}) {
      EXPECT_EQ(table_.cell(column, k + 1), "") << "row " << k + 1 << " column " << column;
    }
  }
  EXPECT_EQ(table_.pathSlot(4), "/music/further.mp3");
  EXPECT_EQ(table_.cell(kNewNameColumn, 5), "further.mp3");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.pathListCount(), 3);
  EXPECT_EQ(table_.pathListEntry(2), "/music/track2.mp3");
  EXPECT_EQ(table_.pathListSelection(), 1);
  EXPECT_EQ(table_.rowCount(), 4);
  EXPECT_EQ(table_.currentRow(), 2);
  EXPECT_EQ(table_.folderPrefix(), "/music/");
}

TEST_F(ClearTest, AfterAScanAtTheLimitEmptiesTheSlotBeyondTheRows) {
  Fill(10000);
  table_.setPathSlot(10000, "/music/the 10001st.mp3");
  table_.setFileCount(10001);

  Clear(table_, reporter_);

  EXPECT_EQ(table_.pathSlot(0), "");
  EXPECT_EQ(table_.pathSlot(9999), "");
  EXPECT_EQ(table_.pathSlot(10000), "");
  EXPECT_EQ(table_.cell(kSourceColumn, 10000), "");
  EXPECT_EQ(table_.cell(kOutcomeColumn, 10000), "");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.pathListCount(), 10000);
  EXPECT_EQ(table_.rowCount(), 10001);
}

}  // namespace
}  // namespace velmora
