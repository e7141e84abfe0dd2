// What velmora-cli once did wrong on Windows, checked on every system: there it took "/NAME"
// for an option, wrote a journal of a non-ASCII name under a name of the ANSI code page, and
// refused a folder given as a journal to take back with the access denied of opening it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

// `path` (a full path) as a path that begins with "/": on Linux itself; on Windows without
// its drive, with "/" between its names, from the root of the current drive; under Wine,
// which takes a path beginning with "/" for a Unix path (its drive Z: is the Unix root),
// the Unix path Wine keeps the folder under.
std::string FromTheRoot(const std::string& path) {
#ifdef _WIN32
  if (RunsUnderWine()) {
    using UnixFileName = char*(__cdecl*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unixFileName == nullptr) return "";
    char* name = unixFileName(NativePath(path).c_str());
    if (name == nullptr) return "";
    const std::string unixPath = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unixPath;
  }
  std::string root = PathString(NativePath(path), true);
  if (root.size() >= 2 && root[1] == ':') root.erase(0, 2);
  return root;
#else
  return path;
#endif
}

// A folder given by a path that begins with "/" is a folder and is listed.
TEST(CliSlashPaths, AFolderBeginningWithASlashIsListed) {
  ScratchFolder scratch;
  scratch.CreateFolder("album");
  scratch.CreateFile("album/a_1.mp3");
  const std::string album = FromTheRoot(scratch.pathOf("album"));
  ASSERT_TRUE(album.starts_with("/")) << album;

  const CliOutcome outcome = RunCli({"--replace", "_", "+", album}, scratch.path());

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(Lines(outcome.standardOutput), (std::vector<std::string>{"a_1.mp3\ta+1.mp3"}));
  EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"album"}));
}

// "/apply" and "/help" name folders, never the options --apply and --help: a folder that is not
// there cannot be entered, and nothing is renamed in the current directory.
class CliSlashWords : public ::testing::TestWithParam<std::string> {};

TEST_P(CliSlashWords, AreFoldersThatCannotBeEnteredAndRenameNothing) {
  ScratchFolder scratch;
  scratch.CreateFile("a_1.mp3", "song");
  const std::string folder = GetParam();

  const CliOutcome outcome = RunCli({"--replace", "_", "+", folder}, scratch.path());

  EXPECT_EQ(outcome.exitStatus, 2);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_TRUE(
      outcome.standardError.starts_with("velmora-cli: cannot enter the folder '" + folder + "': "))
      << outcome.standardError;
  EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"a_1.mp3"}));
  EXPECT_EQ(scratch.ReadFile("a_1.mp3"), "song");
}

INSTANTIATE_TEST_SUITE_P(Words, CliSlashWords, ::testing::Values("/apply", "/help", "/h"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(1);
                         });

// Options still begin with "--", and -h is still the help.
TEST(CliSlashPaths, OptionsAreStillTakenWithTheirDashes) {
  ScratchFolder scratch;
  scratch.CreateFile("a_1.mp3");

  const CliOutcome help = RunCli({"-h"}, scratch.path());
  const CliOutcome apply = RunCli({"--replace", "_", "+", "--apply", "."}, scratch.path());

  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.standardOutput.starts_with("Renames the MP3 files")) << help.standardOutput;
  EXPECT_EQ(apply.exitStatus, 0) << apply.standardError;
  EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"a+1.mp3"}));
}

// A scratch folder holding the album "album/" with one MP3 file; the tool runs from the
// scratch folder, so that a journal's relative name lies beside the album.
class CliJournalNames : public ::testing::Test {
 protected:
  CliJournalNames() {
    scratch_.CreateFolder("album");
    scratch_.CreateFile("album/a_1.mp3", "song");
  }
  CliOutcome Run(const std::vector<std::string>& arguments) const {
    return RunCli(arguments, scratch_.path());
  }

  ScratchFolder scratch_;
};

// The journal is made under the very name it is given, and --undo reads it by that name.
TEST_F(CliJournalNames, ACyrillicJournalIsWrittenUnderItsNameAndTakenBack) {
  const std::string journal = "журнал.txt";

  const CliOutcome applied = Run({"--replace", "_", "+", "--journal", journal, "--apply", "album"});

  EXPECT_EQ(applied.exitStatus, 0) << applied.standardError;
  EXPECT_EQ(scratch_.Names(), (std::vector<std::string>{"album", journal}));
  EXPECT_TRUE(scratch_.ReadFile(journal).starts_with("velmora journal 1\n"));
  EXPECT_EQ(FolderContents(scratch_.pathOf("album")), (std::vector<std::string>{"a+1.mp3=song"}));

  const CliOutcome undone = Run({"--undo", journal});

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(FolderContents(scratch_.pathOf("album")), (std::vector<std::string>{"a_1.mp3=song"}));
}

// So is a journal in a folder of a Cyrillic name, given by its full path.
TEST_F(CliJournalNames, AJournalInACyrillicFolderIsWrittenThereAndTakenBack) {
  scratch_.CreateFolder("записи");
  const std::string journal = scratch_.pathOf("записи") + platform::kPathSeparator + "ж.txt";

  const CliOutcome applied =
      Run({"--replace", "_", "+", "--journal=" + journal, "--apply", "album"});

  EXPECT_EQ(applied.exitStatus, 0) << applied.standardError;
  EXPECT_EQ(FolderContents(scratch_.pathOf("записи")).size(), 1U);
  EXPECT_TRUE(ReadFile(journal).starts_with("velmora journal 1\n"));

  const CliOutcome undone = Run({"--undo", journal});

  EXPECT_EQ(undone.exitStatus, 0) << undone.standardError;
  EXPECT_EQ(FolderContents(scratch_.pathOf("album")), (std::vector<std::string>{"a_1.mp3=song"}));
}

// A folder given as the journal is told as what it is, the same on every system.
TEST_F(CliJournalNames, AFolderToTakeBackIsToldAsNoRegularFile) {
  scratch_.CreateFolder("журналы");

  for (const std::string& journal : {std::string("журналы"), scratch_.pathOf("журналы")}) {
    const CliOutcome outcome = Run({"--undo", journal});

    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_TRUE(outcome.standardError.starts_with("velmora-cli: the journal '" + journal +
                                                  "' is not a regular file\n"))
        << outcome.standardError;
  }
  EXPECT_EQ(FolderContents(scratch_.pathOf("album")), (std::vector<std::string>{"a_1.mp3=song"}));
}

TEST_F(CliJournalNames, AFolderToWriteIsToldAsExistingAndNothingIsRenamed) {
  scratch_.CreateFolder("журналы");

  for (const std::string& journal : {std::string("журналы"), scratch_.pathOf("журналы")}) {
    const CliOutcome outcome =
        Run({"--replace", "_", "+", "--journal", journal, "--apply", "album"});

    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_TRUE(outcome.standardError.starts_with(
        "velmora-cli: the journal '" + journal +
        "' exists: velmora-cli writes a new journal, never over a file\n"))
        << outcome.standardError;
  }
  EXPECT_EQ(scratch_.Names(), (std::vector<std::string>{"album", "журналы"}));
  EXPECT_EQ(FolderContents(scratch_.pathOf("album")), (std::vector<std::string>{"a_1.mp3=song"}));
}

}  // namespace
}  // namespace velmora::test
