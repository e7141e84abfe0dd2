#include "engine/PreviewRename.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "engine/EngineError.h"
#include "engine/FileTable.h"
#include "engine/Text.h"
#ifndef _WIN32
#include "tests/support/AddressSpaceLimit.h"
#endif
#include "tests/support/RecordingReporter.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::Values;

const std::string kStarted = "Предварительный просмотр переименованных файлов. Обработка...";
const std::string kFinished = "Обработка завершена";

class PreviewRenameTest : public ::testing::Test {
 protected:
  // Lists the names as a scan does: a listed name and a listed path each.
  void List(const std::vector<std::string>& names) {
    for (const std::string& name : names) table_.AddListedFile("/music/" + name, name);
  }

  void SetNewName(int row, const std::string& name) {
    table_.setText(row - 1, kNewNameColumn, name);
  }
  std::string NewName(int row) const { return std::string(table_.text(row - 1, kNewNameColumn)); }

  void Preview() { PreviewRename(table_, rules_, reporter_); }

  FileTable table_;
  RenamingRules rules_;
  RecordingReporter reporter_;
};

TEST_F(PreviewRenameTest, WithEveryRuleOffCopiesEachSourceName) {
  List({"Трек_01.mp3", "𝄞 song.MP3", "a_b.mp3"});
  Preview();
  EXPECT_EQ(NewName(1), "Трек_01.mp3");
  EXPECT_EQ(NewName(2), "𝄞 song.MP3");
  EXPECT_EQ(NewName(3), "a_b.mp3");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kStarted, kFinished));
  EXPECT_TRUE(reporter_.errors.empty());
}

TEST_F(PreviewRenameTest, AppliesTheRulesToEveryListedRow) {
  List({"день_и_ночь.mp3", "my song.MP3"});
  rules_.useReplace = true;
  rules_.replaceWith = U" ";
  rules_.caseMode = CaseMode::Title;
  rules_.extensionMode = ExtensionMode::Lower;
  Preview();
  EXPECT_EQ(NewName(1), "День И Ночь.mp3");
  EXPECT_EQ(NewName(2), "My Song.mp3");
}

TEST_F(PreviewRenameTest, ReplacesANameTypedByHand) {
  List({"song.mp3"});
  SetNewName(1, "typed.mp3");
  rules_.caseMode = CaseMode::Upper;
  Preview();
  EXPECT_EQ(NewName(1), "SONG.MP3");
}

TEST_F(PreviewRenameTest, WalksOnlyTheRowsOfThePathList) {
  List({"a.mp3", "b.mp3"});
  table_.setText(2, kSourceColumn, "c.mp3");
  SetNewName(3, "typed.mp3");
  rules_.caseMode = CaseMode::Upper;
  Preview();
  EXPECT_EQ(NewName(1), "A.MP3");
  EXPECT_EQ(NewName(2), "B.MP3");
  EXPECT_EQ(NewName(3), "typed.mp3");
}

// The state Clear leaves: the path list keeps its entries while their rows are empty.
TEST_F(PreviewRenameTest, WalksPathListEntriesWhoseRowsWereEmptied) {
  for (int k = 0; k < 3; ++k) table_.AppendListedPath("/music/gone.mp3");
  rules_.extensionMode = ExtensionMode::Upper;
  Preview();
  EXPECT_EQ(NewName(1), "MP3");
  EXPECT_EQ(NewName(2), "MP3");
  EXPECT_EQ(NewName(3), "MP3");
  EXPECT_EQ(NewName(4), "");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kStarted, kFinished));
}

TEST_F(PreviewRenameTest, WithoutListEntriesOnlyReportsAndConvertsNoCount) {
  table_.setText(0, kSourceColumn, "a.mp3");
  SetNewName(1, "typed.mp3");
  rules_.useErase = true;
  rules_.eraseFromStart = U"abc";
  Preview();
  EXPECT_EQ(NewName(1), "typed.mp3");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kStarted, kFinished));
}

// A name that grew and shrank again on the way, as after a long replace and a delete, keeps
// no room in its cell: with thousands of rows that room would run into gigabytes.
TEST_F(PreviewRenameTest, EachNewNameCellHoldsAboutItsLengthOnly) {
  List({"a_b.mp3", "я_b.mp3"});
  rules_.useReplace = true;
  rules_.replaceWith = Text(4096, U'_');
  rules_.useDelete = true;
  rules_.deleteWhat = U"_";
  Preview();
  EXPECT_EQ(NewName(1), "ab.mp3");
  EXPECT_EQ(NewName(2), "яb.mp3");
  // The names of both rows fit in the table's first block of texts; the room a name
  // took on the way, 4 MB, would not.
  EXPECT_LE(table_.heldTextBytes(), 256u * 1024);
}

// Names beyond ASCII, which the rules see as code points, stop alike: the failing end count
// leaves row 1 as the start erasure made it, the failing start count as it was.
TEST_F(PreviewRenameTest, AnInvalidCountStopsInRowOneAlsoForCyrillicNames) {
  List({"01 первый.mp3", "02 второй.mp3"});
  rules_.useErase = true;
  for (const auto& [fromStart, fromEnd, firstRowAfter] :
       {std::tuple("3", "x", "первый.mp3"), std::tuple("abc", "0", "old1.mp3")}) {
    SetNewName(1, "old1.mp3");
    SetNewName(2, "");
    rules_.eraseFromStart = FromUtf8(fromStart);
    rules_.eraseFromEnd = FromUtf8(fromEnd);
    EXPECT_THROW(Preview(), EngineError);
    EXPECT_EQ(NewName(1), firstRowAfter) << fromStart << " " << fromEnd;
    EXPECT_EQ(NewName(2), "");
  }
}

struct EraseFailure {
  std::string fromStart;
  std::string fromEnd;
  std::string message;
  std::string firstRowAfter;
};

void PrintTo(const EraseFailure& c, std::ostream* os) {
  *os << "'" << c.fromStart << "', '" << c.fromEnd << "'";
}

// How the erasure fails for each count is the pipeline's test: here the preview stops at
// the first row whichever count fails, leaving that row as the erasure left it.
class PreviewWithInvalidCount : public PreviewRenameTest,
                                public ::testing::WithParamInterface<EraseFailure> {};

TEST_P(PreviewWithInvalidCount, StopsInRowOneAndPassesTheErrorOn) {
  List({"01 first.mp3", "02 second.mp3", "03 third.mp3"});
  SetNewName(1, "old1.mp3");
  SetNewName(2, "old2.mp3");
  rules_.useErase = true;
  rules_.eraseFromStart = FromUtf8(GetParam().fromStart);
  rules_.eraseFromEnd = FromUtf8(GetParam().fromEnd);
  try {
    Preview();
    FAIL() << "no error";
  } catch (const EngineError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
  EXPECT_EQ(NewName(1), GetParam().firstRowAfter);
  EXPECT_EQ(NewName(2), "old2.mp3");
  EXPECT_EQ(NewName(3), "");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kStarted));
  EXPECT_TRUE(reporter_.errors.empty());
}

// Address space limits are Linux's.
#ifndef _WIN32
// Memory runs out in the third row, whose name the rule makes grow by megabytes a pass: the
// rows done so far get their new names back, or none where they had none, with the rules
// erasing or not, and the rest are left alone.
class PreviewOutOfMemory : public PreviewRenameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PreviewOutOfMemory, LeavesEveryNewNameAsItWas) {
  if (!kAddressSpaceCanBeLimited)
    GTEST_SKIP() << "AddressSanitizer reserves too much address space";
  List({"one.mp3", "two.mp3", "a_b.mp3", "four.mp3"});
  for (const int row : {1, 3, 4}) SetNewName(row, "hand" + std::to_string(row) + ".mp3");
  rules_.useReplace = true;
  rules_.replaceWith = Text(1 << 20, U'_');
  rules_.useErase = GetParam();
  bool outOfMemory = false;
  {
    const AddressSpaceLimit limit(64 << 20);
    ASSERT_TRUE(limit.set());
    try {
      Preview();
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  }
  EXPECT_TRUE(outOfMemory);
  EXPECT_EQ(NewName(1), "hand1.mp3");
  EXPECT_EQ(NewName(2), "");
  EXPECT_EQ(NewName(3), "hand3.mp3");
  EXPECT_EQ(NewName(4), "hand4.mp3");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kStarted));
}

INSTANTIATE_TEST_SUITE_P(EraseOnAndOff, PreviewOutOfMemory, Values(false, true));
#endif

INSTANTIATE_TEST_SUITE_P(
    Counts, PreviewWithInvalidCount,
    Values(EraseFailure{"abc", "0", "'abc' is not a valid integer value", "old1.mp3"},
           EraseFailure{"3", "x", "'x' is not a valid integer value", "first.mp3"}));

}  // namespace
}  // namespace velmora
