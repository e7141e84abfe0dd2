// Renaming a file to another spelling of its own name, in two steps through a temporary
// name: on a real case-insensitive folder where the machine can make one, and with a hard
// link standing for the other spelling where another program interferes between the steps.
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/Search.h"
#include "engine/Text.h"
#include "platform/RenameNoReplace.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using platform::RenameNoReplace;
using platform::RenameResult;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;
using ::testing::Values;

// The names a scan of `folder` lists, sorted.
std::vector<std::string> ListedNames(const ScratchFolder& folder) {
  FileTable table;
  RecordingReporter reporter;
  Search(folder.Opened(), table, reporter);
  std::vector<std::string> names;
  for (int row = 1; row <= table.listedCount(); ++row) {
    names.emplace_back(table.text(row - 1, kSourceColumn));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ErrorText(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

int SetCasefoldFlag(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  int flags = 0;
  int error = 0;
  if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
    error = errno;
  } else {
    flags |= FS_CASEFOLD_FL;
    if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
  }
  close(descriptor);
  return error;
}

// Makes the empty folder `folder` inside `mountPoint` case-insensitive: by its casefold flag
// where the file system has the feature, else on a tmpfs mounted with casefold over
// `mountPoint`, in a mount namespace of this process alone. Returns why that is not possible
// here, empty once it worked.
std::string MakeCaseInsensitive(const std::string& mountPoint, const std::string& folder) {
  std::filesystem::create_directory(folder);
  const int flagError = SetCasefoldFlag(folder);
  if (flagError == 0) return "";
  if (unshare(CLONE_NEWNS) != 0) return ErrorText("no mount namespace", errno);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return ErrorText("mounts not private", errno);
  }
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "casefold") != 0) {
    return ErrorText("casefold flag", flagError) + "; " + ErrorText("tmpfs with casefold", errno);
  }
  std::filesystem::create_directory(folder);
  const int tmpfsFlagError = SetCasefoldFlag(folder);
  return tmpfsFlagError == 0 ? "" : ErrorText("casefold flag on tmpfs", tmpfsFlagError);
}

TEST(RenameInPlaceTest, OnACaseInsensitiveFolderANewLetterCaseIsApplied) {
  const ScratchFolder scratch;
  const std::string folder = scratch.pathOf("music");
  const std::optional<std::string> outcome = RunInChild(
      [] { return true; },
      [&]() -> std::string {
        const std::string problem = MakeCaseInsensitive(scratch.path(), folder);
        if (!problem.empty()) return "skip " + problem;
        WriteFile(folder + "/song.mp3", "A");
        struct stat before {};
        struct stat after {};
        lstat((folder + "/song.mp3").c_str(), &before);
        const RenameResult result = RenameNoReplace(folder + "/song.mp3", folder + "/SONG.mp3");
        lstat((folder + "/SONG.mp3").c_str(), &after);
        std::string contents;
        for (const std::string& entry : FolderContents(folder)) contents += "[" + entry + "]";
        return std::to_string(result.renamed) + " " + std::to_string(result.errorCode) + " " +
               contents + (before.st_ino == after.st_ino ? " same file" : " another file");
      });

  ASSERT_TRUE(outcome.has_value()) << "the child did not finish";
  if (outcome->starts_with("skip ")) {
    GTEST_SKIP() << "no case-insensitive folder on this machine (" << outcome->substr(5) << ")";
  }
  EXPECT_EQ(*outcome, "1 0 [SONG.mp3=A] same file");
}

// After the file has left its old name for the temporary one, another program takes the old
// name; the second step is refused (the hard link holds the target), and so is the way back.
// The file then stays under a temporary name that a scan lists.
std::optional<std::string> RenameWhileTheOldNameIsTaken(const std::string& folder,
                                                        const std::string& name) {
  return RunWithHookBeforeSyscall(
      SYS_renameat2,
      [&](int call) {
        if (call == 3) WriteFile(folder + "/" + name, "other");
      },
      [&] {
        const RenameResult result = RenameNoReplace(folder + "/" + name, folder + "/b.mp3");
        return std::to_string(result.renamed) + " " + std::to_string(result.errorCode) + "|" +
               result.strandedPath + "|" + std::to_string(getpid());
      });
}

struct Outcome {
  std::string result;
  std::string strandedPath;
  std::string pid;
};

Outcome Split(const std::string& outcome) {
  const std::string::size_type first = outcome.find('|');
  const std::string::size_type second = outcome.find('|', first + 1);
  return {outcome.substr(0, first), outcome.substr(first + 1, second - first - 1),
          outcome.substr(second + 1)};
}

TEST(RenameInPlaceTest, AFileThatCannotTakeItsOldNameBackStaysVisibleWithItsExtension) {
  if (!CanFailSyscalls()) GTEST_SKIP() << "no seccomp architecture known for this machine";
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  std::filesystem::create_hard_link(folder.pathOf("a.mp3"), folder.pathOf("b.mp3"));

  const std::optional<std::string> outcome = RenameWhileTheOldNameIsTaken(folder.path(), "a.mp3");

  ASSERT_TRUE(outcome.has_value()) << "the child did not finish";
  if (*outcome == "no listener") GTEST_SKIP() << "no seccomp user notification here";
  const Outcome parts = Split(*outcome);
  const std::string temporaryName = "velmora-rename-" + parts.pid + "-0-a.mp3";
  EXPECT_EQ(parts.result, "0 " + std::to_string(EEXIST));
  EXPECT_EQ(parts.strandedPath, folder.pathOf(temporaryName));
  EXPECT_THAT(FolderContents(folder.path()),
              ElementsAre("a.mp3=other", "b.mp3=A", temporaryName + "=A"));
  EXPECT_THAT(ListedNames(folder), ElementsAre("a.mp3", "b.mp3", temporaryName));
}

class LongNameInPlaceTest : public ::testing::TestWithParam<std::string> {};

// The temporary name keeps within the longest name a folder takes, cut at the front between
// two characters, and still ends in the file's own extension.
TEST_P(LongNameInPlaceTest, TheTemporaryNameFitsAndStaysValidUtf8) {
  if (!CanFailSyscalls()) GTEST_SKIP() << "no seccomp architecture known for this machine";
  const ScratchFolder folder;
  const std::string& name = GetParam();
  folder.CreateFile(name, "A");
  std::filesystem::create_hard_link(folder.pathOf(name), folder.pathOf("b.mp3"));

  const std::optional<std::string> outcome = RenameWhileTheOldNameIsTaken(folder.path(), name);

  ASSERT_TRUE(outcome.has_value()) << "the child did not finish";
  if (*outcome == "no listener") GTEST_SKIP() << "no seccomp user notification here";
  const Outcome parts = Split(*outcome);
  EXPECT_EQ(parts.result, "0 " + std::to_string(EEXIST));
  const std::string temporaryName = std::filesystem::path(parts.strandedPath).filename();
  EXPECT_LE(temporaryName.size(), 255u);
  EXPECT_GE(temporaryName.size(), 254u);
  EXPECT_THAT(temporaryName, StartsWith("velmora-rename-" + parts.pid + "-0-"));
  EXPECT_THAT(temporaryName, EndsWith(".mp3"));
  EXPECT_EQ(ToUtf8(FromUtf8(temporaryName)), temporaryName);
  EXPECT_EQ(folder.ReadFile(temporaryName), "A");
  EXPECT_EQ(folder.ReadFile(name), "other");
  EXPECT_EQ(ListedNames(folder).size(), 3u);
}

std::string Cyrillic(int letters) {
  std::string text;
  for (int i = 0; i < letters; ++i) text += "я";
  return text;
}

// 254 and 255 bytes whose endings differ by one byte, so that between them the cut falls once
// on each half of a two-byte letter.
INSTANTIATE_TEST_SUITE_P(RenameFile, LongNameInPlaceTest,
                         Values(Cyrillic(125) + ".mp3", Cyrillic(125) + "x.mp3"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return "Bytes" + std::to_string(info.param.size());
                         });

}  // namespace
}  // namespace velmora
