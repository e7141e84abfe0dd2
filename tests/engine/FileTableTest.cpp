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
#include "engine/GridWays.h"
#include "engine/Text.h"
#include "tests/support/RecordingReporter.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

TEST(FileTableTest, StartsEmpty) {
  const FileTable table;
  EXPECT_EQ(table.fileCount(), 0);
  EXPECT_EQ(table.folderPrefix(), "");
  EXPECT_EQ(table.path(0), "");
  EXPECT_EQ(table.path(10000), "");
  EXPECT_EQ(table.listedCount(), 0);
  EXPECT_EQ(table.text(0, kSourceColumn), "");
  EXPECT_EQ(table.text(19999, kOutcomeColumn), "");
}

TEST(FileTableTest, AWriteBelowRowZeroGoesNowhere) {
  FileTable table;
  table.setText(-1, kNewNameColumn, "выше.mp3");
  table.setText(std::numeric_limits<int>::min(), kOutcomeColumn, "+");
  table.setPath(-1, "/music/выше.mp3");
  EXPECT_EQ(table.text(-1, kNewNameColumn), "");
  EXPECT_EQ(table.text(std::numeric_limits<int>::min(), kOutcomeColumn), "");
  EXPECT_EQ(table.path(-1), "");
  EXPECT_EQ(table.writtenRowCount(), 0);
}

// Texts are read as views into the table's own storage: a write may take its text from the
// table itself, also from the very text it replaces, and leaves every other text as it was.
// The long folder puts the first path in a block of its own, given back when it goes.
TEST(FileTableTest, AWriteMayTakeItsTextFromTheTableItself) {
  FileTable table;
  const std::string folder = "/" + std::string(70000, 'd') + "/";
  table.setPath(0, folder + "song.mp3");
  const std::string_view old = table.path(0);
  const std::string_view oldName = old.substr(folder.size());
  ASSERT_TRUE(table.AddListedFile(old.substr(0, folder.size()), oldName, oldName));
  EXPECT_EQ(table.path(0), folder + "song.mp3");
  EXPECT_EQ(table.text(0, kSourceColumn), "song.mp3");
  EXPECT_EQ(table.listedPath(0), folder + "song.mp3");

  table.setText(0, kNewNameColumn, table.text(0, kSourceColumn));
  table.setText(0, kNewNameColumn, table.text(0, kNewNameColumn));
  table.setText(0, kNewNameColumn, table.text(0, kNewNameColumn).substr(4));
  table.setPath(0, table.path(0).substr(folder.size() - 1));
  EXPECT_EQ(table.text(0, kNewNameColumn), ".mp3");
  EXPECT_EQ(table.path(0), "/song.mp3");
  EXPECT_EQ(table.text(0, kSourceColumn), "song.mp3");
  EXPECT_EQ(table.listedPath(0), folder + "song.mp3");

  FileTable::HeldText taken = table.TakeText(0, kNewNameColumn);
  table.setText(0, kNewNameColumn, taken.view());
  EXPECT_EQ(table.text(0, kNewNameColumn), ".mp3");
  EXPECT_EQ(taken.view(), ".mp3");
}

// The table against a plain model of strings over random writes: texts from outside, from
// other texts of the table and from the very text replaced, taken texts put back or dropped,
// files listed, Clear and forgotten listed paths, and now and then a text long enough for a
// block of its own. After every write each path, entry and text reads as the model says.
TEST(FileTableTest, ReadsAsAPlainModelOfStringsOverRandomWrites) {
  constexpr int kSlots = 40;
  constexpr int kRows = 41;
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
    std::string_view text = below(2) == 0 ? table.path(below(kSlots))
                                          : table.text(below(kRows), Column(below(kColumnCount)));
    return text.substr(
        text.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(text.size()))));
  };
  for (int step = 0; step < 20000; ++step) {
    const Column column = Column(below(kColumnCount));
    const int row = below(kRows);
    const int slot = below(kSlots);
    switch (below(8)) {
      case 0: {
        const std::string text = below(3) == 0 ? std::string() : freshText();
        table.setText(row, column, text);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
        break;
      }
      case 1: {
        constexpr std::array<std::string_view, 3> kLiterals = {"1", "+", ""};
        const std::string_view literal = kLiterals[static_cast<std::size_t>(below(3))];
        table.setTextToLiteral(row, column, literal);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = literal;
        break;
      }
      case 2: {
        const std::string_view text = tableText();
        const std::string copy(text);
        table.setText(row, column, text);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = copy;
        break;
      }
      case 3: {
        const std::string fresh = freshText();
        const std::string_view text = below(2) == 0 ? std::string_view(fresh) : tableText();
        const std::string copy(text);
        table.setPath(slot, text);
        slots[static_cast<std::size_t>(slot)] = copy;
        break;
      }
      case 4: {
        FileTable::HeldText taken = table.TakeText(row, column);
        std::string& modelled =
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        ASSERT_EQ(taken.view(), modelled) << step;
        if (below(2) == 0) {
          table.setText(row, column, std::move(taken));
        } else {
          modelled.clear();
        }
        break;
      }
      case 5: {
        if (table.fileCount() >= kSlots - 1 || table.listedCount() >= kSlots - 1) break;
        const std::string path = freshText();
        const std::string name = below(2) == 0 ? path.substr(path.rfind('/') + 1) : "other.mp3";
        const int listed = table.fileCount();
        table.AddListedFile(path, name);
        slots[static_cast<std::size_t>(listed)] = path;
        cells[static_cast<std::size_t>(listed)][kSourceColumn] = name;
        entries.push_back(path);
        break;
      }
      case 6:
        if (below(10) != 0) break;
        for (int k = 0; k <= table.listedCount() && k < kSlots; ++k) {
          slots[static_cast<std::size_t>(k)].clear();
          for (std::string& text : cells[static_cast<std::size_t>(k)]) text.clear();
        }
        Clear(table, reporter);
        break;
      case 7:
        if (below(10) != 0) break;
        table.ForgetListedPaths();
        entries.clear();
        break;
    }
    for (int k = 0; k < kSlots; ++k)
      ASSERT_EQ(table.path(k), slots[static_cast<std::size_t>(k)]) << step;
    ASSERT_EQ(table.listedCount(), static_cast<int>(entries.size())) << step;
    for (std::size_t k = 0; k < entries.size(); ++k) {
      ASSERT_EQ(table.listedPath(static_cast<int>(k)), entries[k]) << step;
    }
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumnCount; ++c) {
        ASSERT_EQ(table.text(r, Column(c)),
                  cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
            << step << " " << c << " " << r;
      }
    }
  }
}

TEST(FileTableTest, ThePathListTakesTenThousandEntriesAndRefusesTheNext) {
  FileTable table;
  for (int k = 0; k < 10000; ++k) table.AppendListedPath("/music/" + std::to_string(k));

  EXPECT_THROW(table.AppendListedPath("/music/one too many.mp3"), EngineError);

  EXPECT_EQ(table.listedCount(), 10000);
  EXPECT_EQ(table.listedPath(9999), "/music/9999");
}

class ClearTest : public ::testing::Test {
 protected:
  // Fills `count` rows and listed paths as a scan would, and every text of the rows.
  void Fill(int count) {
    table_.setFolderPrefix("/music/");
    for (int k = 0; k < count; ++k) {
      const std::string name = "track" + std::to_string(k) + ".mp3";
      table_.AddListedFile("/music/" + name, name);
      table_.setText(k, kNewNameColumn, "new.mp3");
      table_.setText(k, kOutcomeColumn, "1");
    }
  }

  FileTable table_;
  GridWays gridWays_{table_};
  RecordingReporter reporter_;
};

TEST_F(ClearTest, OnAnEmptyListEmptiesRowZeroOnly) {
  table_.setPath(0, "/music/left.mp3");
  table_.setPath(1, "/music/other.mp3");
  table_.setText(0, kSourceColumn, "left.mp3");
  table_.setText(0, kNewNameColumn, "new.mp3");
  table_.setText(0, kOutcomeColumn, "+");
  table_.setText(1, kNewNameColumn, "kept.mp3");
  table_.setFileCount(7);

  Clear(table_, reporter_);

  EXPECT_EQ(table_.path(0), "");
  EXPECT_EQ(table_.text(0, kSourceColumn), "");
  EXPECT_EQ(table_.text(0, kNewNameColumn), "");
  EXPECT_EQ(table_.text(0, kOutcomeColumn), "");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.path(1), "/music/other.mp3");
  EXPECT_EQ(table_.text(1, kNewNameColumn), "kept.mp3");
  EXPECT_THAT(reporter_.statuses, ElementsAre("Очистка списка...", "Список очищен."));
  EXPECT_TRUE(reporter_.warnings.empty());
}

TEST_F(ClearTest, EmptiesOneRowBeyondTheListAndKeepsTheListAndWhatTheGridShows) {
  Fill(3);
  table_.setPath(3, "/music/beyond.mp3");
  table_.setText(3, kNewNameColumn, "by hand.mp3");
  table_.setPath(4, "/music/further.mp3");
  table_.setText(4, kNewNameColumn, "further.mp3");
  gridWays_.setCurrentRow(2);
  gridWays_.setPathListSelection(1);

  Clear(table_, reporter_);

  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(table_.path(k), "") << "row " << k;
    for (Column column : {kSourceColumn, kNewNameColumn, kOutcomeColumn}) {
      EXPECT_EQ(table_.text(k, column), "") << "row " << k << " column " << column;
    }
  }
  EXPECT_EQ(table_.path(4), "/music/further.mp3");
  EXPECT_EQ(table_.text(4, kNewNameColumn), "further.mp3");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.listedCount(), 3);
  EXPECT_EQ(table_.listedPath(2), "/music/track2.mp3");
  EXPECT_EQ(gridWays_.pathListSelection(), 1);
  EXPECT_EQ(gridWays_.rowCount(), 4);
  EXPECT_EQ(gridWays_.currentRow(), 2);
  EXPECT_EQ(table_.folderPrefix(), "/music/");
}

TEST_F(ClearTest, AfterAScanAtTheLimitEmptiesThePathBeyondTheListedRows) {
  Fill(10000);
  table_.setPath(10000, "/music/the 10001st.mp3");
  table_.setFileCount(10001);

  Clear(table_, reporter_);

  EXPECT_EQ(table_.path(0), "");
  EXPECT_EQ(table_.path(9999), "");
  EXPECT_EQ(table_.path(10000), "");
  EXPECT_EQ(table_.text(9999, kSourceColumn), "");
  EXPECT_EQ(table_.text(9999, kOutcomeColumn), "");
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.listedCount(), 10000);
  EXPECT_EQ(gridWays_.rowCount(), 10001);
}

}  // namespace
}  // namespace velmora
