#include "engine/Undo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UndoTest : public ::testing::Test {
 protected:
  // Applies "_" → "+" to the folder's files and keeps the record.
  UndoRecord ApplyReplace() {
    Rescan(folder_.Opened(), table_, reporter_);
    RenamingRules rules;
    rules.useReplace = true;
    PreviewRename(table_, rules, reporter_);
    UndoRecord record(table_.folderPrefix());
    RenameListedRows(table_, reporter_, &record);
    Rescan(folder_.Opened(), table_, reporter_);
    return record;
  }

  ScratchFolder folder_;
  FileTable table_;
  RecordingReporter reporter_;
};

TEST_F(UndoTest, GivesEveryFileItsOldNameBackInReverseOrder) {
  // A chain: a+1 takes the name that a_1 has just left, so that only the reverse order gives
  // both their names back.
  for (const char* name : {"a_1.mp3", "a+1.mp3", "notes.txt"}) {
    folder_.CreateFile(name, std::string("content of ") + name);
  }
  const std::vector<std::string> before = FolderContents(folder_.path());
  Rescan(folder_.Opened(), table_, reporter_);
  const int aRow = table_.text(0, kSourceColumn) == "a_1.mp3" ? 1 : 2;
  table_.setText(aRow - 1, kNewNameColumn, "z.mp3");
  table_.setText(3 - aRow - 1, kNewNameColumn, "a_1.mp3");
  UndoRecord record(table_.folderPrefix());
  RenameListedRows(table_, reporter_, &record);
  Rescan(folder_.Opened(), table_, reporter_);
  ASSERT_NE(FolderContents(folder_.path()), before);

  const std::vector<UndoFailure> failures = record.TakeBack(reporter_);

  EXPECT_THAT(failures, IsEmpty());
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(FolderContents(folder_.path()), before);
  EXPECT_EQ(reporter_.statuses.back(), "Отмена переименования... Пожалуйста подождите.");
}

TEST_F(UndoTest, AFileWhoseOldNameWasTakenStaysAndIsTold) {
  folder_.CreateFile("a_1.mp3", "A");
  folder_.CreateFile("b_2.mp3", "B");
  UndoRecord record = ApplyReplace();
  folder_.CreateFile("a_1.mp3", "NEW");

  const std::vector<UndoFailure> failures = record.TakeBack(reporter_);

  EXPECT_THAT(FolderContents(folder_.path()), ElementsAre("a+1.mp3=A", "a_1.mp3=NEW", "b_2.mp3=B"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(UndoFailuresText(record.folderPrefix(), failures),
            "Файл «" + folder_.pathOf("a+1.mp3") + "» не удалось вернуть под имя «" +
                folder_.pathOf("a_1.mp3") + "». Имя занято: такое имя уже есть в каталоге.");
}

// What could not go back stays in the record: once the obstacle is gone, a second undo
// takes it back.
TEST_F(UndoTest, ASecondUndoRetriesWhatCouldNotGoBack) {
  folder_.CreateFile("a_1.mp3", "A");
  folder_.CreateFile("b_2.mp3", "B");
  UndoRecord record = ApplyReplace();
  folder_.CreateFile("a_1.mp3", "NEW");
  ASSERT_EQ(record.TakeBack(reporter_).size(), 1u);
  ASSERT_FALSE(record.empty());
  std::filesystem::rename(folder_.pathOf("a_1.mp3"), folder_.pathOf("elsewhere.txt"));

  EXPECT_THAT(record.TakeBack(reporter_), IsEmpty());

  EXPECT_TRUE(record.empty());
  EXPECT_THAT(FolderContents(folder_.path()),
              ElementsAre("a_1.mp3=A", "b_2.mp3=B", "elsewhere.txt=NEW"));
}

struct LeftAloneCase {
  const char* name;
  void (*meanwhile)(const ScratchFolder& folder);
  const char* reason;
  std::vector<std::string> contents;
};

void PrintTo(const LeftAloneCase& param, std::ostream* os) { *os << param.name; }

class UndoLeavesAlone : public UndoTest, public ::testing::WithParamInterface<LeftAloneCase> {};

// Undo moves only the file it renamed: whatever stands under the new name now stays.
TEST_P(UndoLeavesAlone, WhatIsNotTheFileRenamed) {
  folder_.CreateFile("a_1.mp3", "A");
  UndoRecord record = ApplyReplace();
  GetParam().meanwhile(folder_);

  const std::vector<UndoFailure> failures = record.TakeBack(reporter_);

  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, GetParam().reason);
  EXPECT_EQ(FolderContents(folder_.path()), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, UndoLeavesAlone,
    ::testing::Values(LeftAloneCase{"Removed",
                                    [](const ScratchFolder& folder) {
                                      std::filesystem::remove(folder.pathOf("a+1.mp3"));
                                    },
                                    "Файла под этим именем больше нет",
                                    {}},
                      // The file renamed is kept under another name, so that the other one cannot
                      // take its inode number.
                      LeftAloneCase{"Replaced",
                                    [](const ScratchFolder& folder) {
                                      std::filesystem::rename(folder.pathOf("a+1.mp3"),
                                                              folder.pathOf("x"));
                                      folder.CreateFile("a+1.mp3", "other");
                                    },
                                    "Под этим именем теперь другой файл, он остаётся",
                                    {"a+1.mp3=other", "x=A"}}));

// Making a link takes a privilege on Windows.
#ifndef _WIN32
TEST_F(UndoTest, ALinkInThePlaceOfTheFileIsLeftAlone) {
  folder_.CreateFile("a_1.mp3", "A");
  UndoRecord record = ApplyReplace();
  std::filesystem::rename(folder_.pathOf("a+1.mp3"), folder_.pathOf("x"));
  std::filesystem::create_symlink("x", folder_.pathOf("a+1.mp3"));

  const std::vector<UndoFailure> failures = record.TakeBack(reporter_);

  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, "Под этим именем теперь другой файл, он остаётся");
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAre("a+1.mp3->x", "x=A"));
}
#endif

// Applying records a file by the inode number that the scan read, where the folder tells it:
// it must be the number a look at the file gives.
TEST_F(UndoTest, TheScansInodeNumbersAreThoseOfTheFiles) {
  for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) folder_.CreateFile(name);
  Rescan(folder_.Opened(), table_, reporter_);
  const platform::HeldFolder folder(table_.folderPrefix());
  if (table_.fileNode(0) == 0) GTEST_SKIP() << "the folder tells no inode numbers";

  for (int row = 0; row < table_.listedCount(); ++row) {
    const std::string_view name = table_.text(row, kSourceColumn);
    const std::optional<platform::FileIdentity> seen = folder.IdentityOf(name);
    ASSERT_TRUE(seen.has_value()) << name;
    EXPECT_EQ(table_.fileNode(row), seen->node) << name;
  }
}

// A file saved by renaming a new copy over it after the scan is another file to the inode
// numbers the scan read: the window's record looks at each file before its rename.
TEST_F(UndoTest, AFileReplacedSinceTheScanIsRecordedAsItNowIs) {
  for (const char* name : {"a_1.mp3", "b_2.mp3", "c_3.mp3"}) folder_.CreateFile(name, name);
  Rescan(folder_.Opened(), table_, reporter_);
  RenamingRules rules;
  rules.useReplace = true;
  PreviewRename(table_, rules, reporter_);
  // All but the first listed file, whose number alone a check of the scan would look at.
  std::vector<std::string> expected = {std::string(table_.text(0, kSourceColumn)) + "=" +
                                       std::string(table_.text(0, kSourceColumn))};
  for (int row = 2; row <= 3; ++row) {
    const std::string name(table_.text(row - 1, kSourceColumn));
    folder_.CreateFile("saved", "new " + name);
    std::filesystem::rename(folder_.pathOf("saved"), folder_.pathOf(name));
    expected.push_back(name + "=new " + name);
  }
  std::sort(expected.begin(), expected.end());
  UndoRecord record(table_.folderPrefix());
  RenameListedRows(table_, reporter_, &record);
  Rescan(folder_.Opened(), table_, reporter_);

  EXPECT_THAT(record.TakeBack(reporter_), IsEmpty());
  EXPECT_EQ(FolderContents(folder_.path()), expected);
}

// A rename that was recorded and then refused has nothing to take back.
TEST_F(UndoTest, AFileThatKeptItsNameIsNotTold) {
  folder_.CreateFile("a_1.mp3", "A");
  folder_.CreateFile("a+1.mp3", "holder");
  UndoRecord record = ApplyReplace();

  EXPECT_THAT(record.TakeBack(reporter_), IsEmpty());
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAre("a+1.mp3=holder", "a_1.mp3=A"));
}

}  // namespace
}  // namespace velmora
