#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

using ::testing::Values;

// A scratch folder holding the album the tool works in, "album/", with a folder "sub/" of
// its own; the journals are written beside the album.
class CliJournal : public ::testing::Test {
 protected:
  CliJournal() {
    std::filesystem::create_directories(scratch_.pathOf("album/sub"));
    scratch_.CreateFile("album/notes.txt", "notes");
  }

  std::string album() const { return scratch_.pathOf("album"); }
  void CreateSong(const std::string& name, const std::string& content) const {
    scratch_.CreateFile("album/" + name, content);
  }
  std::vector<std::string> Contents() const { return FolderContents(scratch_.path()); }
  std::string ReadJournal() const { return scratch_.ReadFile("journal"); }
  void WriteJournal(const std::string& text) const { scratch_.CreateFile("journal", text); }

  // Runs the tool from the scratch folder, so that "journal" names the file beside the album.
  CliOutcome Run(const std::vector<std::string>& arguments) const {
    return RunCli(arguments, scratch_.path());
  }

  ScratchFolder scratch_;
};

TEST_F(CliJournal, HoldsEachRenameEscapedWithTheBytesOfTheOldName) {
  CreateSong("a_1.mp3", "a");
  CreateSong("b\t_2.mp3", "b");
  CreateSong("\xc4_3.mp3", "c");  // "Д_3.mp3" in Windows-1251

  const CliOutcome outcome =
      Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()});

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(SortedLines(ReadJournal()),
            (std::vector<std::string>{"a_1.mp3\ta+1.mp3", "b\\t_2.mp3\tb\\t+2.mp3",
                                      "\xc4_3.mp3\tД+3.mp3"}));
}

// A file that went into another folder is journalled with its path from the album.
TEST_F(CliJournal, HoldsTheRelativePathOfAFileMovedIntoAnotherFolder) {
  CreateSong("a.mp3", "a");

  const CliOutcome outcome = Run({"--prefix", "sub/", "--apply", "--journal=journal", album()});

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(ReadJournal(), "a.mp3\tsub/a.mp3\n");
}

TEST_F(CliJournal, ThatCannotBeWrittenAfterTheRenamesIsToldOnStandardErrorWithItsLines) {
  CreateSong("a_1.mp3", "a");

  const CliOutcome outcome =
      Run({"--replace", "_", "+", "--apply", "--journal", "/dev/full", album()});

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput, "a_1.mp3\ta+1.mp3\t1\n");
  const std::string told =
      "velmora-cli: cannot write the journal '/dev/full': No space left on device\n"
      "The files were renamed; these lines of the journal tell how:\n"
      "a_1.mp3\ta+1.mp3\n";
  EXPECT_TRUE(outcome.standardError.ends_with(told)) << outcome.standardError;
  EXPECT_EQ(scratch_.ReadFile("album/a+1.mp3"), "a");
}

struct RoundTripCase {
  std::vector<std::string> options;
};

void PrintTo(const RoundTripCase& param, std::ostream* os) {
  *os << QuotedArguments(param.options);
}

class CliUndoRoundTrip : public CliJournal, public ::testing::WithParamInterface<RoundTripCase> {};

// Applying with a journal and taking it back leaves everything as it was, names and contents,
// wherever the files went; --undo runs from another directory than the album.
TEST_P(CliUndoRoundTrip, RestoresTheFolderExactly) {
  CreateSong("a_1.mp3", "a");
  CreateSong("B_2.mp3", "b");
  CreateSong("c\\_\n3.mp3", "c");
  CreateSong("\xc4_4.mp3", "d");  // "Д_4.mp3" in Windows-1251
  const std::vector<std::string> before = Contents();
  std::vector<std::string> arguments = GetParam().options;
  arguments.insert(arguments.end(), {"--apply", "--journal", "journal", album()});

  const CliOutcome applied = Run(arguments);
  ASSERT_EQ(applied.exitStatus, 0) << applied.standardError;
  ASSERT_NE(Contents(), before);
  const CliOutcome undone = RunCli({"--undo", scratch_.pathOf("journal"), album()}, "/");

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(undone.standardOutput, "");
  EXPECT_EQ(undone.standardError, "Отмена переименования... Пожалуйста подождите.\n");
  std::vector<std::string> expected = before;
  expected.push_back("journal=" + ReadJournal());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Contents(), expected);
}

INSTANTIATE_TEST_SUITE_P(Renames, CliUndoRoundTrip,
                         Values(RoundTripCase{{"--replace", "_", "+"}},
                                RoundTripCase{{"--case", "upper", "--ext", "mp3"}},
                                RoundTripCase{{"--prefix", "sub/"}},
                                RoundTripCase{{"--prefix", "../"}},
                                RoundTripCase{{"--replace", "_", "\t"}}));

// A file whose old name was taken meanwhile stays under its new name and is told; the others
// go back, and the newcomer is left as it is.
TEST_F(CliJournal, UndoLeavesAFileWhoseOldNameWasTakenAndTellsIt) {
  CreateSong("a_1.mp3", "a");
  CreateSong("b_2.mp3", "b");
  ASSERT_EQ(Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()}).exitStatus, 0);
  CreateSong("a_1.mp3", "newcomer");

  const CliOutcome undone = Run({"--undo", "journal", album()});

  EXPECT_EQ(undone.exitStatus, 1);
  EXPECT_EQ(Lines(undone.standardError),
            (std::vector<std::string>{
                "Отмена переименования... Пожалуйста подождите.",
                "Файл «" + album() + "/a+1.mp3» не удалось вернуть под имя «" + album() +
                    "/a_1.mp3». Имя занято: такое имя уже есть в каталоге."}));
  EXPECT_EQ(Contents(),
            (std::vector<std::string>{"album/", "album/a+1.mp3=a", "album/a_1.mp3=newcomer",
                                      "album/b_2.mp3=b", "album/notes.txt=notes", "album/sub/",
                                      "journal=" + ReadJournal()}));
}

// The journal of an apply that renamed "b.mp3" to "c.mp3" and then "a.mp3" to the freed
// "b.mp3": only the last rename first brings both back.
TEST_F(CliJournal, UndoTakesTheRenamesBackLastFirst) {
  CreateSong("b.mp3", "was a");
  CreateSong("c.mp3", "was b");
  WriteJournal("b.mp3\tc.mp3\na.mp3\tb.mp3\n");

  const CliOutcome undone = Run({"--undo", "journal", album()});

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(Contents(), (std::vector<std::string>{"album/", "album/a.mp3=was a",
                                                  "album/b.mp3=was b", "album/notes.txt=notes",
                                                  "album/sub/", "journal=" + ReadJournal()}));
}

// Without a folder --undo works in the current directory, as every run does.
TEST_F(CliJournal, UndoWorksInTheCurrentDirectoryWhenNoFolderIsGiven) {
  CreateSong("a_1.mp3", "a");
  ASSERT_EQ(Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()}).exitStatus, 0);

  const CliOutcome undone = RunCli({"--undo", "../journal"}, album());

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(scratch_.ReadFile("album/a_1.mp3"), "a");
}

struct MalformedCase {
  std::string journal;
  std::string expectedMessage;
};

void PrintTo(const MalformedCase& param, std::ostream* os) { *os << '"' << param.journal << '"'; }

class CliMalformedJournal : public CliJournal,
                            public ::testing::WithParamInterface<MalformedCase> {};

// A journal with a line that is not one is bad usage, found before anything is renamed: the
// lines before it are not taken back either.
TEST_P(CliMalformedJournal, IsBadUsageAndRenamesNothing) {
  CreateSong("a+1.mp3", "a");
  WriteJournal(GetParam().journal);
  const std::vector<std::string> before = Contents();

  const CliOutcome outcome = Run({"--undo", "journal", album()});

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_EQ(outcome.standardError, "velmora-cli: the journal 'journal', " +
                                       GetParam().expectedMessage +
                                       "\nUsage: velmora-cli [OPTION]... [FOLDER]\n"
                                       "  or:  velmora-cli --undo FILE [FOLDER]\n"
                                       "Try 'velmora-cli --help' for more information.\n");
  EXPECT_EQ(Contents(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliMalformedJournal,
    Values(MalformedCase{"a_1.mp3\ta+1.mp3\nbroken\n",
                         "line 2: no tab between the old and the new name"},
           MalformedCase{"a_1.mp3\ta+1.mp3\n\n", "line 2: no tab between the old and the new name"},
           MalformedCase{"a_1.mp3\ta+1.mp3\tx\n", "line 1: more than one tab"},
           MalformedCase{"\ta+1.mp3\n", "line 1: the old name is empty"},
           MalformedCase{"a_1.mp3\t\n", "line 1: the new name is empty"},
           MalformedCase{"a\\x1.mp3\ta+1.mp3\n",
                         "line 1: the old name is not escaped as the listing escapes it"},
           MalformedCase{"a_1.mp3\ta+1.mp3\\\n",
                         "line 1: the new name is not escaped as the listing escapes it"},
           MalformedCase{"a_1.mp3\ta+1.mp3\r\n",
                         "line 1: the new name is not escaped as the listing escapes it"},
           MalformedCase{std::string("a\0_1.mp3\ta+1.mp3\n", 17),
                         "line 1: the old name holds a NUL byte"}));

TEST_F(CliJournal, ThatCannotBeReadIsBadUsage) {
  const CliOutcome outcome = Run({"--undo", "missing", album()});

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_TRUE(outcome.standardError.starts_with(
      "velmora-cli: cannot read the journal 'missing': No such file or directory\n"))
      << outcome.standardError;
}

}  // namespace
}  // namespace velmora::test
