#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#ifndef _WIN32
#include "tests/support/AddressSpaceLimit.h"
#endif
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

using ::testing::Values;

// Standard error of a run with --apply over a folder holding one MP3 file: the first scan,
// the preview, the renames and the second scan.
const std::vector<std::string> kStatusesOfApplyingOneFile = {
    "Очистка списка...",
    "Список очищен.",
    "Читаю директорию... Пожалуйста подождите.",
    "Чтение завершено. Найдено файлов:1",
    "Предварительный просмотр переименованных файлов. Обработка...",
    "Обработка завершена",
    "Переименование... Пожалуйста подождите.",
    "Очистка списка...",
    "Список очищен.",
    "Читаю директорию... Пожалуйста подождите.",
    "Чтение завершено. Найдено файлов:1",
};

TEST(CliApply, RenamesTheFilesAndPrintsTheMarksOfTheRenames) {
  ScratchFolder folder;
  folder.CreateFile("a_1.mp3", "first");
  folder.CreateFile("b_2.mp3", "second");
  folder.CreateFile("keep_me.txt");

  const CliOutcome outcome = RunCli({"--replace", "_", "+", "--apply", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(SortedLines(outcome.standardOutput),
            (std::vector<std::string>{"a_1.mp3\ta+1.mp3\t1", "b_2.mp3\tb+2.mp3\t1"}));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a+1.mp3", "b+2.mp3", "keep_me.txt"}));
  EXPECT_EQ(folder.ReadFile("a+1.mp3"), "first");
  EXPECT_EQ(folder.ReadFile("b+2.mp3"), "second");
}

TEST(CliApply, StatusTextsFollowThePreviewWithTheRenameAndTheSecondScan) {
  ScratchFolder folder;
  folder.CreateFile("a_1.mp3");

  const CliOutcome outcome = RunCli({"--replace", "_", "+", "--apply", folder.path()}, "/");

  EXPECT_EQ(Lines(outcome.standardError), kStatusesOfApplyingOneFile);
}

TEST(CliApply, RefusedRenameIsMarkedAndFailsTheRunWithBothFilesIntact) {
  ScratchFolder folder;
  folder.CreateFile("a_b.mp3", "underscore");
  folder.CreateFile("a+b.mp3", "plus");

  const CliOutcome outcome = RunCli({"--replace", "_", "+", "--apply", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(SortedLines(outcome.standardOutput),
            (std::vector<std::string>{"a+b.mp3\ta+b.mp3\t1", "a_b.mp3\ta+b.mp3\t+"}));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a+b.mp3", "a_b.mp3"}));
  EXPECT_EQ(folder.ReadFile("a_b.mp3"), "underscore");
  EXPECT_EQ(folder.ReadFile("a+b.mp3"), "plus");
}

// The folder comes from the command line as UTF-8 on every system (on Windows from its wide
// form, which the ANSI code page could not hold).
TEST(CliApply, ACyrillicFolderIsRenamedWithTheSameListing) {
  ScratchFolder scratch;
  std::filesystem::create_directory(NativePath(scratch.pathOf("Альбом")));
  scratch.CreateFile("Альбом/песня_1.mp3", "song");

  const CliOutcome outcome =
      RunCli({"--replace", "_", " ", "--case", "title", "--apply", scratch.pathOf("Альбом")}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, "песня_1.mp3\tПесня 1.mp3\t1\n");
  EXPECT_EQ(FolderContents(scratch.path()),
            (std::vector<std::string>{"Альбом/", "Альбом/Песня 1.mp3=song"}));
}

// Names that are not UTF-8, or hold a tab, and /dev/full are found on Linux only.
#ifndef _WIN32
struct LegacyNameCase {
  std::string bytes;
  std::string shown;
  std::string written;
};

void PrintTo(const LegacyNameCase& param, std::ostream* os) { *os << param.shown; }

// An old name from a Windows disk is shown in its code page and renamed to UTF-8.
class CliLegacyName : public ::testing::TestWithParam<LegacyNameCase> {};

TEST_P(CliLegacyName, IsShownAndRewrittenAsUtf8) {
  ScratchFolder folder;
  folder.CreateFile(GetParam().bytes, "song");

  const CliOutcome outcome = RunCli({"--case", "lower", "--apply", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, GetParam().shown + "\t" + GetParam().written + "\t1\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{GetParam().written});
  EXPECT_EQ(folder.ReadFile(GetParam().written), "song");
}

INSTANTIATE_TEST_SUITE_P(CliApply, CliLegacyName,
                         Values(LegacyNameCase{"\xc4\xc5\xcd\xdc.mp3", "ДЕНЬ.mp3", "день.mp3"},
                                LegacyNameCase{"Bj\xf6rk - J\xf3ga.mp3", "Björk - Jóga.mp3",
                                               "björk - jóga.mp3"}));

TEST(CliApply, ANameWithATabIsPrintedEscapedAndRenamed) {
  ScratchFolder folder;
  folder.CreateFile("a\tb.mp3", "tab");

  const CliOutcome outcome = RunCli({"--replace", "\t", "_", "--apply", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, "a\\tb.mp3\ta_b.mp3\t1\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a_b.mp3"});
  EXPECT_EQ(folder.ReadFile("a_b.mp3"), "tab");
}

TEST(CliApply, AListingThatCannotBeWrittenFailsTheRunOnceTheFilesAreRenamed) {
  ScratchFolder folder;
  folder.CreateFile("a_1.mp3", "first");

  const CliOutcome outcome =
      RunCli({"--replace", "_", "+", "--apply", folder.path()}, "/", "/dev/full");

  EXPECT_EQ(outcome.exitStatus, 1);
  std::vector<std::string> expected = kStatusesOfApplyingOneFile;
  expected.push_back("velmora-cli: cannot write the listing: No space left on device");
  EXPECT_EQ(Lines(outcome.standardError), expected);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a+1.mp3"});
}
#endif

// "--prefix=" is an empty prefix: the folder after it is the one renamed, and the current
// directory, outside it, is left alone.
TEST(CliApply, AnEmptyPrefixWithAnEqualsSignRenamesTheGivenFolderOnly) {
  ScratchFolder scratch;
  std::filesystem::create_directory(scratch.pathOf("album"));
  std::filesystem::create_directory(scratch.pathOf("work"));
  scratch.CreateFile("album/song.mp3", "song");
  scratch.CreateFile("work/mine.mp3", "mine");

  const CliOutcome outcome =
      RunCli({"--prefix=", "../album", "--case", "upper", "--apply"}, scratch.pathOf("work"));

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, "song.mp3\tSONG.MP3\t1\n");
  EXPECT_EQ(
      FolderContents(scratch.path()),
      (std::vector<std::string>{"album/", "album/SONG.MP3=song", "work/", "work/mine.mp3=mine"}));
}

struct InvalidCountCase {
  std::vector<std::string> options;
  std::string expectedError;
};

void PrintTo(const InvalidCountCase& param, std::ostream* os) {
  *os << QuotedArguments(param.options);
}

class CliInvalidEraseCount : public ::testing::TestWithParam<InvalidCountCase> {};

// The preview stops in the error box; the job is abandoned before anything is renamed.
TEST_P(CliInvalidEraseCount, StopsTheJobWithTheErrorAndChangesNothing) {
  ScratchFolder folder;
  folder.CreateFile("01 song.mp3");
  std::vector<std::string> arguments = GetParam().options;
  arguments.push_back("--apply");
  arguments.push_back(folder.path());

  const CliOutcome outcome = RunCli(arguments, "/");

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_EQ(Lines(outcome.standardError),
            (std::vector<std::string>{
                "Очистка списка...",
                "Список очищен.",
                "Читаю директорию... Пожалуйста подождите.",
                "Чтение завершено. Найдено файлов:1",
                "Предварительный просмотр переименованных файлов. Обработка...",
                GetParam().expectedError,
            }));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"01 song.mp3"});
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CliInvalidEraseCount,
    Values(InvalidCountCase{{"--erase-start", "abc"}, "'abc' is not a valid integer value."},
           InvalidCountCase{{"--erase-start", "3", "--erase-end", "7 "},
                            "'7 ' is not a valid integer value."},
           InvalidCountCase{{"--erase-end", ""}, "'' is not a valid integer value."}));

// prlimit, preloading and the sanitizers' address space are Linux's.
#ifndef _WIN32
// Every pass of the replacement finds the "a" it has just put in and makes the name 100 000
// characters longer, more than the process may map: the tool says so in words, writes no
// listing and renames nothing.
TEST(CliApply, MemoryRunningOutIsToldInWordsAndRenamesNothing) {
  if (!kAddressSpaceCanBeLimited)
    GTEST_SKIP() << "AddressSanitizer reserves too much address space";
  const ScratchFolder folder;
  const std::vector<std::string> names = {"a1.mp3", "a2.mp3", "a3.mp3"};
  for (const std::string& name : names) folder.CreateFile(name);

  const CliOutcome outcome =
      RunProgram("/usr/bin/prlimit",
                 {"--as=" + std::to_string(200 << 20), VELMORA_CLI_PATH, "--replace", "a",
                  std::string(99999, 'x') + "a", "--apply", "."},
                 folder.path());

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_NE(outcome.standardError.find("Недостаточно памяти для обработки.\n"), std::string::npos)
      << outcome.standardError;
  EXPECT_EQ(folder.Names(), names);
}

// Another program takes both names while the file is under the tool's own name, on a file
// system without the no-replace flag (the preloaded library makes it so): the tool says where
// the file is on standard error and fails.
TEST(CliApply, AFileLeftUnderItsTemporaryNameIsToldAndFails) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  setenv("LD_PRELOAD", VELMORA_RACE_PRELOAD, 1);
  setenv("VELMORA_RACE_BEFORE", "1", 1);
  setenv("VELMORA_RACE_TAKE", "a.mp3:xa.mp3", 1);
  const char* sanitizerOptions = getenv("ASAN_OPTIONS");
  const std::string previousOptions = sanitizerOptions ? sanitizerOptions : "";
  // The preloaded library comes before the sanitizer's runtime.
  setenv("ASAN_OPTIONS", (previousOptions + ":verify_asan_link_order=0").c_str(), 1);
  const CliOutcome outcome = RunCli({"--prefix", "x", "--apply", "."}, folder.path());
  unsetenv("LD_PRELOAD");
  unsetenv("VELMORA_RACE_BEFORE");
  unsetenv("VELMORA_RACE_TAKE");
  setenv("ASAN_OPTIONS", previousOptions.c_str(), 1);

  std::string ours;
  for (const std::string& name : folder.Names()) {
    if (name.rfind("velmora-rename-", 0) == 0) ours = name;
  }
  ASSERT_NE(ours, "") << outcome.standardError;
  EXPECT_EQ(folder.ReadFile(ours), "A");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.standardOutput, "a.mp3\txa.mp3\t+\n");
  EXPECT_NE(outcome.standardError.find("Файл «" + folder.pathOf("a.mp3") +
                                       "» не удалось ни переименовать, ни вернуть под прежнее "
                                       "имя. Теперь он называется «" +
                                       folder.pathOf(ours) + "».\n"),
            std::string::npos)
      << outcome.standardError;
}

#endif

}  // namespace
}  // namespace velmora::test
