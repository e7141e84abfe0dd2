#include "engine/Undo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  // Applies "_" → "+" to the folder's files and keeps the journal.
  RenameJournal ApplyReplace() {
    Rescan(table_, reporter_);
    RenamingRules rules;
    rules.useReplace = true;
    PreviewRename(table_, rules, reporter_);
    const ApplyReport report = RenameListedRows(table_, reporter_);
    RenameJournal journal = JournalOf(table_, report);
    Rescan(table_, reporter_);
    return journal;
  }

  CurrentScratchFolder folder_;
  FileTable table_;
  RecordingReporter reporter_;
};

TEST_F(UndoTest, GivesEveryFileItsOldNameBackInReverseOrder) {
  // A chain: a+1 takes the name that a_1 has just left, so that only the reverse order gives
  // both their names back.
  for (const char* name : {"a_1.mp3", "a+1.mp3", "notes.txt"}) {
    folder_.CreateFile(name, std::string("content of ") + name);
  }
  const std::vector<std::string> before = FolderContents();
  Rescan(table_, reporter_);
  const int aRow = table_.cell(kSourceColumn, 1) == "a_1.mp3" ? 1 : 2;
  table_.setCell(kNewNameColumn, aRow, "z.mp3");
  table_.setCell(kNewNameColumn, 3 - aRow, "a_1.mp3");
  const ApplyReport report = RenameListedRows(table_, reporter_);
  const RenameJournal journal = JournalOf(table_, report);
  Rescan(table_, reporter_);
  ASSERT_EQ(journal.renames.size(), aRow == 1 ? 2u : 1u);

  const std::vector<UndoFailure> failures = UndoRenames(journal, reporter_);

  EXPECT_THAT(failures, IsEmpty());
  EXPECT_EQ(FolderContents(), before);
  EXPECT_EQ(reporter_.statuses.back(), "Отмена переименования... Пожалуйста подождите.");
}

TEST_F(UndoTest, AFileWhoseOldNameWasTakenStaysAndIsTold) {
  folder_.CreateFile("a_1.mp3", "A");
  folder_.CreateFile("b_2.mp3", "B");
  const RenameJournal journal = ApplyReplace();
  ASSERT_EQ(journal.renames.size(), 2u);
  folder_.CreateFile("a_1.mp3", "NEW");

  const std::vector<UndoFailure> failures = UndoRenames(journal, reporter_);

  EXPECT_THAT(FolderContents(), ElementsAre("a+1.mp3=A", "a_1.mp3=NEW", "b_2.mp3=B"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(UndoFailuresText(failures),
            "Файл «" + folder_.pathOf("a+1.mp3") + "» не удалось вернуть под имя «" +
                folder_.pathOf("a_1.mp3") + "». Имя занято: такое имя уже есть в каталоге.");
}

TEST_F(UndoTest, AFileRemovedMeanwhileIsTold) {
  folder_.CreateFile("a_1.mp3", "A");
  const RenameJournal journal = ApplyReplace();
  std::filesystem::remove(folder_.pathOf("a+1.mp3"));

  const std::vector<UndoFailure> failures = UndoRenames(journal, reporter_);

  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, "Файл или каталог не найден");
}

}  // namespace
}  // namespace velmora
