#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ChildProcess.h"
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
  // Writes a journal of the album with the rename lines `lines`, closed unless `closed` is
  // false.
  void WriteJournal(const std::string& lines, bool closed = true) const {
    scratch_.CreateFile("journal", "velmora journal 1\nfolder\t" + album() + "/\n" + lines +
                                       (closed ? "end\n" : ""));
  }
  // The identity field of a journal line for the album's file `name`.
  std::string IdentityOf(const std::string& name) const {
    struct stat status {};
    if (lstat(scratch_.pathOf("album/" + name).c_str(), &status) != 0) return "0:0";
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
  }
  // The rename lines of the journal, without the files' identities.
  std::vector<std::string> RenameLines() const {
    std::vector<std::string> lines = Lines(ReadJournal());
    if (lines.size() < 3) return {};
    std::vector<std::string> renames(lines.begin() + 2, lines.end() - 1);
    for (std::string& line : renames) line.erase(line.rfind('\t'));
    return renames;
  }

  // Runs the tool from the scratch folder, so that "journal" names the file beside the album.
  CliOutcome Run(const std::vector<std::string>& arguments) const {
    return RunCli(arguments, scratch_.path());
  }

  ScratchFolder scratch_;
};

TEST_F(CliJournal, HoldsTheFolderAndEachRenameEscapedWithTheFileAndACloseLine) {
  CreateSong("a_1.mp3", "a");
  CreateSong("b\t_2.mp3", "b");
  CreateSong("\xc4_3.mp3", "c");  // "Д_3.mp3" in Windows-1251
  const std::string identity = IdentityOf("a_1.mp3");

  const CliOutcome outcome =
      Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()});

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  const std::vector<std::string> lines = Lines(ReadJournal());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "velmora journal 1");
  EXPECT_EQ(lines[1], "folder\t" + album() + "/");
  EXPECT_EQ(lines[5], "end");
  std::vector<std::string> renames = RenameLines();
  std::sort(renames.begin(), renames.end());
  EXPECT_EQ(renames, (std::vector<std::string>{"a_1.mp3\ta+1.mp3", "b\\t_2.mp3\tb\\t+2.mp3",
                                               "\xc4_3.mp3\tД+3.mp3"}));
  EXPECT_THAT(lines, ::testing::Contains("a_1.mp3\ta+1.mp3\t" + identity));
}

// A file that went into another folder is journalled with its path from the album.
TEST_F(CliJournal, HoldsTheRelativePathOfAFileMovedIntoAnotherFolder) {
  CreateSong("a.mp3", "a");

  const CliOutcome outcome = Run({"--prefix", "sub/", "--apply", "--journal=journal", album()});

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(RenameLines(), std::vector<std::string>{"a.mp3\tsub/a.mp3"});
}

struct ExistingJournalCase {
  std::string name;
  std::string journal;  // relative to the scratch folder
  void (*make)(const ScratchFolder& scratch);
};

void PrintTo(const ExistingJournalCase& param, std::ostream* os) { *os << param.name; }

class CliExistingJournal : public CliJournal,
                           public ::testing::WithParamInterface<ExistingJournalCase> {};

// A journal is always a new file: whatever stands under its name is bad usage, before anything
// is renamed, and stays as it was.
TEST_P(CliExistingJournal, IsBadUsageAndTouchesNothing) {
  CreateSong("a_1.mp3", "a");
  CreateSong("keep.mp3", "song");
  GetParam().make(scratch_);
  const std::vector<std::string> before = Contents();

  const CliOutcome outcome =
      Run({"--replace", "_", "+", "--apply", "--journal", GetParam().journal, album()});

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_TRUE(outcome.standardError.starts_with("velmora-cli: the journal '" + GetParam().journal +
                                                "' exists"))
      << outcome.standardError;
  EXPECT_EQ(Contents(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, CliExistingJournal,
    Values(ExistingJournalCase{"ASongOfTheAlbum", "album/keep.mp3", [](const ScratchFolder&) {}},
           ExistingJournalCase{"AnEarlierJournal", "journal",
                               [](const ScratchFolder& scratch) {
                                 scratch.CreateFile("journal", "earlier record");
                               }},
           ExistingJournalCase{"ALinkToNothing", "journal", [](const ScratchFolder& scratch) {
                                 std::filesystem::create_symlink(scratch.pathOf("elsewhere"),
                                                                 scratch.pathOf("journal"));
                               }}));

// A journal named inside the album, even as an MP3 file, is not listed nor renamed.
TEST_F(CliJournal, InsideTheFolderIsNeitherListedNorRenamed) {
  CreateSong("a_1.mp3", "a");

  const CliOutcome outcome =
      Run({"--replace", "_", "+", "--apply", "--journal", "album/j_1.mp3", album()});

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, "a_1.mp3\ta+1.mp3\t1\n");
  EXPECT_TRUE(std::filesystem::exists(scratch_.pathOf("album/j_1.mp3")));
}

// Runs the tool from `folder` with its standard output a pipe whose reader has gone, as
// after "| head -1" once head has exited; gives its exit status and standard error.
ProgramOutcome RunIntoAClosedPipe(const std::vector<std::string>& arguments,
                                  const std::string& folder) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("pipe failed");
  close(channel[0]);
  const ScratchFolder capture;
  std::vector<char*> argv{const_cast<char*>(VELMORA_CLI_PATH)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int err = open(capture.pathOf("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || dup2(channel[1], 1) < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    execv(VELMORA_CLI_PATH, argv.data());
    _exit(127);
  }
  close(channel[1]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("no child");
  ProgramOutcome outcome;
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.standardError = capture.ReadFile("stderr");
  return outcome;
}

// The journal is written ahead of the renames: a reader that goes away before the listing
// ends neither the apply nor its record, and undo takes every file back.
TEST_F(CliJournal, SurvivesAClosedPipeAndUndoesEveryRename) {
  for (int k = 0; k < 300; ++k) CreateSong("s_" + std::to_string(k) + ".mp3", "x");
  const std::vector<std::string> before = Contents();

  const ProgramOutcome applied = RunIntoAClosedPipe(
      {"--replace", "_", "+", "--apply", "--journal", "journal", "album"}, scratch_.path());

  EXPECT_EQ(applied.exitStatus, 1) << applied.standardError;
  EXPECT_THAT(applied.standardError,
              ::testing::HasSubstr("velmora-cli: cannot write the listing: Broken pipe"));
  EXPECT_EQ(Lines(ReadJournal()).size(), 303u);
  const CliOutcome undone = Run({"--undo", "journal"});
  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  std::vector<std::string> expected = before;
  expected.push_back("journal=" + ReadJournal());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Contents(), expected);
}

// A journal on a file system that fills up: the renames stop at the first line that cannot
// be written, every rename made has its line, and undo takes them all back. The small file
// system is a tmpfs mounted in a mount namespace of a child process.
TEST_F(CliJournal, OnAFullDiskHoldsEveryRenameMadeAndNoMore) {
  for (int k = 0; k < 300; ++k) CreateSong("song_" + std::to_string(k) + ".mp3", "x");
  const std::vector<std::string> before = FolderContents(album());
  const std::string small = scratch_.pathOf("small");
  std::filesystem::create_directory(small);

  const std::optional<std::string> outcome = RunInChild(
      [&small] {
        return unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", small.c_str(), "tmpfs", 0, "size=4k") == 0;
      },
      [&]() -> std::string {
        const CliOutcome applied =
            Run({"--replace", "_", "+", "--apply", "--journal", small + "/journal", album()});
        const std::string journal = ReadFile(small + "/journal");
        std::size_t renamedOnDisk = 0;
        for (const std::string& name : FolderContents(album())) {
          if (name.find('+') != std::string::npos) ++renamedOnDisk;
        }
        std::size_t journalled = 0;
        for (const std::string& line : Lines(journal)) {
          if (line.find("\t") != std::string::npos && line.starts_with("song")) ++journalled;
        }
        const CliOutcome undone = Run({"--undo", small + "/journal"});
        return std::to_string(applied.exitStatus) + " " +
               std::to_string(applied.standardError.find("No space left on device") !=
                              std::string::npos) +
               " " +
               std::to_string(renamedOnDisk > 0 && renamedOnDisk <= journalled &&
                              journalled < 300) +
               " " + std::to_string(undone.exitStatus) + " " +
               std::to_string(undone.standardError.find("has no closing line") !=
                              std::string::npos) +
               " " + std::to_string(FolderContents(album()) == before);
      });

  if (!outcome) GTEST_SKIP() << "no small tmpfs in a mount namespace here";
  EXPECT_EQ(*outcome, "1 1 1 1 1 1");
}

// Folders nested under the scratch folder so deep that the album's path is longer than
// PATH_MAX, as applying handles them. The tool runs from the outer part, which is shorter.
TEST_F(CliJournal, UndoWorksInAFolderDeeperThanPathMax) {
  const std::string level(200, 'd');
  std::string outer = scratch_.path();
  for (int k = 0; k < 18; ++k) {
    outer += "/" + level;
    ASSERT_EQ(mkdir(outer.c_str(), 0755), 0);
  }
  // folders[k] holds the folder k levels below the outer one.
  std::vector<int> folders{open(outer.c_str(), O_RDONLY | O_DIRECTORY)};
  std::string inner = ".";
  for (int k = 0; k < 6; ++k) {
    inner += "/" + level;
    ASSERT_EQ(mkdirat(folders.back(), level.c_str(), 0755), 0);
    folders.push_back(openat(folders.back(), level.c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_GE(folders.back(), 0);
  }
  const int album = folders.back();
  for (const char* name : {"a_1.mp3", "b_2.mp3"}) {
    const int file = openat(album, name, O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    close(file);
  }

  const CliOutcome applied = RunCli(
      {"--replace", "_", "+", "--apply", "--journal", scratch_.pathOf("journal"), inner}, outer);
  struct stat status {};
  const bool renamed = fstatat(album, "a+1.mp3", &status, 0) == 0;
  const CliOutcome undone = RunCli({"--undo", scratch_.pathOf("journal")}, "/");

  EXPECT_EQ(applied.exitStatus, 0) << applied.standardError;
  EXPECT_TRUE(renamed);
  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(fstatat(album, "a_1.mp3", &status, 0), 0);
  EXPECT_EQ(fstatat(album, "b_2.mp3", &status, 0), 0);
  // No call takes the whole path: the tree goes from its innermost folder outwards.
  for (const char* name : {"a_1.mp3", "b_2.mp3", "a+1.mp3", "b+2.mp3"}) unlinkat(album, name, 0);
  for (std::size_t k = folders.size() - 1; k > 0; --k) {
    close(folders[k]);
    unlinkat(folders[k - 1], level.c_str(), AT_REMOVEDIR);
  }
  close(folders.front());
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
  CreateSong("e_\x1b]0;title\x07.mp3", "e");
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
                                RoundTripCase{{"--replace", "_", "\t"}}));

// A row whose new name no rename could take is refused before its line is written, so that
// the journal of the others still reads back whole.
TEST_F(CliJournal, ANewNameOfSeparatorsAloneLeavesTheJournalReadable) {
  CreateSong("b.mp3", "b");
  CreateSong("x.mp3", "x");

  const CliOutcome applied = Run(
      {"--replace", "x.mp3", "/", "--case", "upper", "--apply", "--journal", "journal", album()});
  ASSERT_EQ(applied.exitStatus, 1) << applied.standardError;
  ASSERT_EQ(scratch_.ReadFile("album/B.MP3"), "b");
  const CliOutcome undone = Run({"--undo", "journal"});

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(scratch_.ReadFile("album/b.mp3"), "b");
  EXPECT_EQ(scratch_.ReadFile("album/x.mp3"), "x");
}

// A file that applying moved out of the folder stays there: undo renames nothing outside the
// folder.
TEST_F(CliJournal, UndoLeavesAFileMovedOutOfTheFolderAndTellsIt) {
  CreateSong("a.mp3", "a");
  ASSERT_EQ(Run({"--prefix", "../", "--apply", "--journal", "journal", album()}).exitStatus, 0);

  const CliOutcome undone = Run({"--undo", "journal"});

  EXPECT_EQ(undone.exitStatus, 1);
  EXPECT_EQ(
      Lines(undone.standardError),
      (std::vector<std::string>{"Отмена переименования... Пожалуйста подождите.",
                                "Файл «" + album() + "/../a.mp3» не удалось вернуть под имя «" +
                                    album() + "/a.mp3». Новое имя ведёт за пределы каталога."}));
  EXPECT_EQ(scratch_.ReadFile("a.mp3"), "a");
}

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
  WriteJournal("b.mp3\tc.mp3\t" + IdentityOf("c.mp3") + "\na.mp3\tb.mp3\t" + IdentityOf("b.mp3") +
               "\n");

  const CliOutcome undone = Run({"--undo", "journal", album()});

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(Contents(), (std::vector<std::string>{"album/", "album/a.mp3=was a",
                                                  "album/b.mp3=was b", "album/notes.txt=notes",
                                                  "album/sub/", "journal=" + ReadJournal()}));
}

// Without a folder --undo works in the folder the journal names, wherever it runs.
TEST_F(CliJournal, UndoWorksInTheRecordedFolderWhenNoFolderIsGiven) {
  CreateSong("a_1.mp3", "a");
  ASSERT_EQ(Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()}).exitStatus, 0);

  const CliOutcome undone = RunCli({"--undo", scratch_.pathOf("journal")}, "/");

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(scratch_.ReadFile("album/a_1.mp3"), "a");
}

// In another folder, files of the same names are other files: none of them moves.
TEST_F(CliJournal, UndoInAnotherFolderMovesNoFileThatWasNotRenamed) {
  CreateSong("a_1.mp3", "a");
  ASSERT_EQ(Run({"--replace", "_", "+", "--apply", "--journal", "journal", album()}).exitStatus, 0);
  scratch_.CreateFile("album/sub/a+1.mp3", "another");

  const CliOutcome undone = Run({"--undo", "journal", scratch_.pathOf("album/sub")});

  EXPECT_EQ(undone.exitStatus, 1);
  EXPECT_THAT(undone.standardError,
              ::testing::HasSubstr("Под этим именем теперь другой файл, он остаётся."));
  EXPECT_EQ(scratch_.ReadFile("album/sub/a+1.mp3"), "another");
  EXPECT_EQ(scratch_.ReadFile("album/a+1.mp3"), "a");
}

struct HostileCase {
  std::string name;
  std::string line;  // {a} stands for the identity of album/a+1.mp3
  std::string told;
};

void PrintTo(const HostileCase& param, std::ostream* os) { *os << param.name; }

class CliHostileJournal : public CliJournal, public ::testing::WithParamInterface<HostileCase> {};

// A journal line that would reach outside the folder renames nothing there, whatever it says.
TEST_P(CliHostileJournal, RenamesNothingOutsideTheFolder) {
  CreateSong("a+1.mp3", "a");
  std::filesystem::create_directory(scratch_.pathOf("outside"));
  scratch_.CreateFile("outside/tree.txt", "outside");
  std::string line = GetParam().line;
  if (const std::size_t at = line.find("{a}"); at != std::string::npos) {
    line.replace(at, 3, IdentityOf("a+1.mp3"));
  }
  WriteJournal(line + "\n");
  const std::vector<std::string> before = Contents();

  const CliOutcome undone = Run({"--undo", "journal"});

  EXPECT_NE(undone.exitStatus, 0);
  EXPECT_THAT(undone.standardError, ::testing::HasSubstr(GetParam().told));
  EXPECT_EQ(Contents(), before);
}

INSTANTIATE_TEST_SUITE_P(Lines, CliHostileJournal,
                         Values(HostileCase{"OldNameUpwards", "../x.mp3\ta+1.mp3\t{a}",
                                            "line 3: the old name is not a name of the folder"},
                                HostileCase{"OldNameAbsolute", "/tmp/x.mp3\ta+1.mp3\t{a}",
                                            "line 3: the old name is not a name of the folder"},
                                HostileCase{"OldNameInASubfolder", "sub/x.mp3\ta+1.mp3\t{a}",
                                            "line 3: the old name is not a name of the folder"},
                                HostileCase{"NewNameUpwards", "tree.mp3\t../outside\t{a}",
                                            "Новое имя ведёт за пределы каталога"},
                                HostileCase{"NewNameAbsolute", "tree.mp3\t/tmp\t{a}",
                                            "Новое имя ведёт за пределы каталога"},
                                HostileCase{"AnotherFile", "tree.mp3\ta+1.mp3\t1:1",
                                            "Под этим именем теперь другой файл, он остаётся"},
                                // A name's line feed in a message could forge a line of the
                                // tool's own.
                                HostileCase{"LineFeedInAName",
                                            "a.mp3\ta\\nvelmora-cli: done\\n.mp3\t{a}",
                                            "/a\\nvelmora-cli: done\\n.mp3» не удалось"}));

TEST_F(CliJournal, UndoFollowsNoLinkOnTheWayToAFile) {
  std::filesystem::create_directory(scratch_.pathOf("outside"));
  scratch_.CreateFile("outside/a.mp3", "outside");
  std::filesystem::create_symlink(scratch_.pathOf("outside"), scratch_.pathOf("album/link"));
  struct stat status {};
  ASSERT_EQ(lstat(scratch_.pathOf("outside/a.mp3").c_str(), &status), 0);
  WriteJournal("a.mp3\tlink/a.mp3\t" + std::to_string(status.st_dev) + ":" +
               std::to_string(status.st_ino) + "\n");

  const CliOutcome undone = Run({"--undo", "journal"});

  EXPECT_EQ(undone.exitStatus, 1);
  EXPECT_EQ(scratch_.ReadFile("outside/a.mp3"), "outside");
  EXPECT_FALSE(std::filesystem::exists(scratch_.pathOf("album/a.mp3")));
}

// A journal without its closing line was cut: what it holds is taken back, and the cut told.
TEST_F(CliJournal, ThatWasCutIsTakenBackAndTold) {
  CreateSong("a+1.mp3", "a");
  CreateSong("b+2.mp3", "b");
  WriteJournal(
      "a_1.mp3\ta+1.mp3\t" + IdentityOf("a+1.mp3") + "\nb_2.mp3\tb+2.mp3\t" + IdentityOf("b+2.mp3"),
      false);

  const CliOutcome undone = Run({"--undo", "journal"});

  EXPECT_EQ(undone.exitStatus, 1);
  EXPECT_THAT(undone.standardError, ::testing::HasSubstr("has no closing line"));
  EXPECT_EQ(scratch_.ReadFile("album/a_1.mp3"), "a");
  EXPECT_EQ(scratch_.ReadFile("album/b+2.mp3"), "b");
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
  scratch_.CreateFile("journal", GetParam().journal);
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

const std::string kHeader = "velmora journal 1\nfolder\t/album/\n";
const std::string kGoodLine = "a_1.mp3\ta+1.mp3\t1:2\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, CliMalformedJournal,
    Values(MalformedCase{"", "line 1: not a journal of velmora-cli"},
           MalformedCase{"a_1.mp3\ta+1.mp3\n", "line 1: not a journal of velmora-cli"},
           MalformedCase{"velmora journal 1\n", "line 2: no folder line"},
           MalformedCase{"velmora journal 1\nfolder\t\n", "line 2: no folder line"},
           MalformedCase{kHeader + kGoodLine + "broken\nend\n",
                         "line 4: not three fields: the old name, the new name and the file"},
           MalformedCase{kHeader + kGoodLine + "\nend\n",
                         "line 4: not three fields: the old name, the new name and the file"},
           MalformedCase{kHeader + "a_1.mp3\ta+1.mp3\t1:2\tx\nend\n",
                         "line 3: more than three fields"},
           MalformedCase{kHeader + "\ta+1.mp3\t1:2\nend\n", "line 3: the old name is empty"},
           MalformedCase{kHeader + "a_1.mp3\t\t1:2\nend\n", "line 3: the new name is empty"},
           MalformedCase{kHeader + "a\\q1.mp3\ta+1.mp3\t1:2\nend\n",
                         "line 3: the old name is not escaped as the listing escapes it"},
           MalformedCase{kHeader + "a_1.mp3\ta+1.mp3\\\t1:2\nend\n",
                         "line 3: the new name is not escaped as the listing escapes it"},
           MalformedCase{kHeader + "a_1.mp3\ta+1.mp3\r\t1:2\nend\n",
                         "line 3: the new name is not escaped as the listing escapes it"},
           MalformedCase{kHeader + std::string("a\0_1.mp3\ta+1.mp3\t1:2\nend\n", 22),
                         "line 3: the old name holds a NUL byte"},
           MalformedCase{kHeader + "a_1.mp3\ta+1.mp3\t12\nend\n",
                         "line 3: the file is not told as device:node"},
           MalformedCase{kHeader + "end\n" + kGoodLine, "line 4: a line after the closing line"},
           MalformedCase{kHeader + std::string(2 << 20, 'a'),
                         "line 3: longer than 1048576 bytes"}));

struct UnreadableCase {
  std::string journal;
  std::string told;
};

void PrintTo(const UnreadableCase& param, std::ostream* os) { *os << param.journal; }

class CliUnreadableJournal : public CliJournal,
                             public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(CliUnreadableJournal, IsBadUsage) {
  const CliOutcome outcome = Run({"--undo", GetParam().journal, album()});

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_TRUE(outcome.standardError.starts_with(GetParam().told)) << outcome.standardError;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliUnreadableJournal,
    Values(UnreadableCase{"missing",
                          "velmora-cli: cannot read the journal 'missing': No such file or "
                          "directory\n"},
           UnreadableCase{"/dev/zero",
                          "velmora-cli: the journal '/dev/zero' is not a regular file\n"}));

}  // namespace
}  // namespace velmora::test
