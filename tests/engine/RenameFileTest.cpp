#include "platform/RenameNoReplace.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CurrentFolder.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using platform::FolderRenamer;
using platform::RenameNoReplace;
using platform::RenameResult;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Values;

// The codes of the failures the table meets, on each system.
#ifdef _WIN32
constexpr int kExists = ERROR_ALREADY_EXISTS;
constexpr int kNotFound = ERROR_FILE_NOT_FOUND;
constexpr int kFolderNotFound = ERROR_PATH_NOT_FOUND;
constexpr int kInvalidName = ERROR_INVALID_NAME;
#else
constexpr int kExists = EEXIST;
constexpr int kNotFound = ENOENT;
constexpr int kFolderNotFound = ENOENT;
constexpr int kInvalidName = EINVAL;
#endif

enum class Kind { kFile, kFolder, kSymlink, kHardLink };

// A folder entry made before the rename; `content` is the file's text, the link's target,
// or the name a hard link shares its file with.
struct Entry {
  std::string name;
  Kind kind;
  std::string content;
};

struct RenameCase {
  std::string label;
  std::vector<Entry> before;
  std::string from;
  std::string to;
  bool renamed;
  int errorCode;
  std::vector<std::string> after;  // the folder's contents once the rename is done
};

void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.label; }

// Makes the entry in `folder`; a link's target is a name in it too.
void Make(const ScratchFolder& folder, const Entry& entry) {
  namespace fs = std::filesystem;
  const fs::path path = NativePath(folder.pathOf(entry.name));
  switch (entry.kind) {
    case Kind::kFile:
      folder.CreateFile(entry.name, entry.content);
      break;
    case Kind::kFolder:
      folder.CreateFolder(entry.name);
      break;
    case Kind::kSymlink:
      fs::create_symlink(NativePath(entry.content), path);
      break;
    case Kind::kHardLink:
      fs::create_hard_link(NativePath(folder.pathOf(entry.content)), path);
      break;
  }
}

// Renames bare names in `folder` through a folder renamer. The current directory is never the
// scratch folder, so only the renamer's hold on the folder leads to the files.
RenameResult RenameInFolder(const ScratchFolder& folder, const std::string& from,
                            const std::string& to) {
  FolderRenamer renamer(folder.path() + platform::kPathSeparator);
  return renamer.Rename(folder.pathOf(from), to);
}

class RenameNoReplaceTest : public ::testing::TestWithParam<RenameCase> {
 protected:
  ScratchFolder folder_;
};

TEST_P(RenameNoReplaceTest, RenamesOrRefusesWithoutLosingAnyFile) {
  const RenameCase& c = GetParam();
  for (const Entry& entry : c.before) Make(folder_, entry);

  const RenameResult result = RenameNoReplace(folder_.pathOf(c.from), folder_.pathOf(c.to));

  EXPECT_EQ(result.renamed, c.renamed);
  EXPECT_EQ(result.errorCode, c.errorCode);
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(c.after));
}

TEST_P(RenameNoReplaceTest, RelativeToTheFolderDoesTheSame) {
  const RenameCase& c = GetParam();
  for (const Entry& entry : c.before) Make(folder_, entry);

  const RenameResult result = RenameInFolder(folder_, c.from, c.to);

  EXPECT_EQ(result.renamed, c.renamed);
  EXPECT_EQ(result.errorCode, c.errorCode);
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(c.after));
}

const std::string kLongest = std::string(251, 'x') + ".mp3";      // 255 bytes
const std::string kWindows1251Name = "\xcf\xe5\xf1\xed\xff.mp3";  // "Песня.mp3"

INSTANTIATE_TEST_SUITE_P(
    RenameFile, RenameNoReplaceTest,
    Values(
        RenameCase{
            "ToAFreeName", {{"a.mp3", Kind::kFile, "A"}}, "a.mp3", "b.mp3", true, 0, {"b.mp3=A"}},
        RenameCase{"OntoAnExistingFile",
                   {{"a.mp3", Kind::kFile, "A"}, {"b.mp3", Kind::kFile, "B"}},
                   "a.mp3",
                   "b.mp3",
                   false,
                   kExists,
                   {"a.mp3=A", "b.mp3=B"}},
        RenameCase{"OntoAFolder",
                   {{"a.mp3", Kind::kFile, "A"}, {"album.mp3", Kind::kFolder, ""}},
                   "a.mp3",
                   "album.mp3",
                   false,
                   kExists,
                   {"a.mp3=A", "album.mp3/"}},
        // The same file under the target name: the in-place path runs, its second step is
        // refused and the file takes its old name back.
        RenameCase{"OntoAHardLinkOfItself",
                   {{"a.mp3", Kind::kFile, "A"}, {"b.mp3", Kind::kHardLink, "a.mp3"}},
                   "a.mp3",
                   "b.mp3",
                   false,
                   kExists,
                   {"a.mp3=A", "b.mp3=A"}},
        RenameCase{"OntoAHardLinkOfItselfUnderTheLongestName",
                   {{kLongest, Kind::kFile, "A"}, {"b.mp3", Kind::kHardLink, kLongest}},
                   kLongest,
                   "b.mp3",
                   false,
                   kExists,
                   {"b.mp3=A", kLongest + "=A"}},
        RenameCase{"ToTheIdenticalName",
                   {{"a.mp3", Kind::kFile, "A"}},
                   "a.mp3",
                   "a.mp3",
                   true,
                   0,
                   {"a.mp3=A"}},
        RenameCase{"AMissingFileToItsOwnName", {}, "a.mp3", "a.mp3", false, kNotFound, {}},
        RenameCase{"AMissingFile",
                   {{"b.mp3", Kind::kFile, "B"}},
                   "a.mp3",
                   "c.mp3",
                   false,
                   kNotFound,
                   {"b.mp3=B"}},
        RenameCase{"ToTheLongestName",
                   {{"a.mp3", Kind::kFile, "A"}},
                   "a.mp3",
                   kLongest,
                   true,
                   0,
                   {kLongest + "=A"}},
        RenameCase{"IntoAnExistingSubfolder",
                   {{"a.mp3", Kind::kFile, "A"}, {"sub", Kind::kFolder, ""}},
                   "a.mp3",
                   "sub/b.mp3",
                   true,
                   0,
                   {"sub/", "sub/b.mp3=A"}},
        RenameCase{"IntoAMissingSubfolder",
                   {{"a.mp3", Kind::kFile, "A"}},
                   "a.mp3",
                   "sub/b.mp3",
                   false,
                   kFolderNotFound,
                   {"a.mp3=A"}},
        // The system calls would read such a path only up to the NUL.
        RenameCase{"ToANameHoldingANul",
                   {{"a.mp3", Kind::kFile, "A"}},
                   "a.mp3",
                   std::string("x\0.mp3", 6),
                   false,
                   kInvalidName,
                   {"a.mp3=A"}},
        RenameCase{"FromANameHoldingANul",
                   {{"a.mp3", Kind::kFile, "A"}},
                   std::string("a.mp3\0.old", 10),
                   "b.mp3",
                   false,
                   kInvalidName,
                   {"a.mp3=A"}},
        RenameCase{"ToTheIdenticalNameHoldingANul",
                   {{"a.mp3", Kind::kFile, "A"}},
                   std::string("a.mp3\0", 6),
                   std::string("a.mp3\0", 6),
                   false,
                   kInvalidName,
                   {"a.mp3=A"}}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.label; });

// Symbolic links, a name's bytes and the errno of a name too long are Linux's own; on Windows
// a name is UTF-16 and the code of a name too long differs between Wine and Windows.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    RenameFileOnLinux, RenameNoReplaceTest,
    Values(RenameCase{"OntoADanglingLink",
                      {{"a.mp3", Kind::kFile, "A"}, {"b.mp3", Kind::kSymlink, "missing"}},
                      "a.mp3",
                      "b.mp3",
                      false,
                      kExists,
                      {"a.mp3=A", "b.mp3->missing"}},
           RenameCase{"ToANameTooLong",
                      {{"a.mp3", Kind::kFile, "A"}},
                      "a.mp3",
                      "x" + kLongest,
                      false,
                      ENAMETOOLONG,
                      {"a.mp3=A"}},
           RenameCase{"ALinkRenamesTheLinkItself",
                      {{"t.bin", Kind::kFile, "T"}, {"l.mp3", Kind::kSymlink, "t.bin"}},
                      "l.mp3",
                      "m.mp3",
                      true,
                      0,
                      {"m.mp3->t.bin", "t.bin=T"}},
           RenameCase{"AWindows1251NameToUtf8",
                      {{kWindows1251Name, Kind::kFile, "A"}},
                      kWindows1251Name,
                      "Песня.mp3",
                      true,
                      0,
                      {"Песня.mp3=A"}}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.label; });
#endif

// The fallbacks for a missing system call, the stamps a rename changes and the permission
// bits of a folder are Linux's own.
#ifndef _WIN32
// Where the file system lacks the no-replace flag (EINVAL) or the kernel lacks the call
// (ENOSYS), the rename goes through a new link; where links fail too, it is refused.
struct FallbackCase {
  std::string label;
  int renameError;
  bool linksFail;
  std::vector<Entry> before;
  std::string to;
  std::string outcome;  // "renamed errno" as the child reports it
  std::vector<std::string> after;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.label; }

class FallbackTest : public ::testing::TestWithParam<FallbackCase> {
 protected:
  ScratchFolder folder_;
};

TEST_P(FallbackTest, NeverReplacesAFileWithoutTheNoReplaceRename) {
  if (!CanFailSyscalls()) GTEST_SKIP() << "no seccomp architecture known for this machine";
  const FallbackCase& c = GetParam();
  for (const Entry& entry : c.before) Make(folder_, entry);
  std::vector<FailingSyscall> failing = {{SYS_renameat2, c.renameError}};
  if (c.linksFail) {
    failing.push_back({SYS_linkat, EPERM});
#ifdef SYS_link
    failing.push_back({SYS_link, EPERM});
#endif
  }

  const std::optional<std::string> outcome = RunWithFailingSyscalls(failing, [&] {
    const RenameResult result = RenameNoReplace(folder_.pathOf("a.mp3"), folder_.pathOf(c.to));
    return std::to_string(result.renamed) + " " + std::to_string(result.errorCode);
  });

  ASSERT_TRUE(outcome.has_value()) << "the child could not run with the filter";
  EXPECT_EQ(*outcome, c.outcome);
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(c.after));
}

TEST_P(FallbackTest, RelativeToTheFolderDescriptorNeverReplacesEither) {
  if (!CanFailSyscalls()) GTEST_SKIP() << "no seccomp architecture known for this machine";
  const FallbackCase& c = GetParam();
  for (const Entry& entry : c.before) Make(folder_, entry);
  std::vector<FailingSyscall> failing = {{SYS_renameat2, c.renameError}};
  if (c.linksFail) failing.push_back({SYS_linkat, EPERM});

  const std::optional<std::string> outcome = RunWithFailingSyscalls(failing, [&] {
    const RenameResult result = RenameInFolder(folder_, "a.mp3", c.to);
    return std::to_string(result.renamed) + " " + std::to_string(result.errorCode);
  });

  ASSERT_TRUE(outcome.has_value()) << "the child could not run with the filter";
  EXPECT_EQ(*outcome, c.outcome);
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    RenameFile, FallbackTest,
    Values(FallbackCase{"WithoutTheFlagToAFreeName",
                        EINVAL,
                        false,
                        {{"a.mp3", Kind::kFile, "A"}},
                        "b.mp3",
                        "1 0",
                        {"b.mp3=A"}},
           FallbackCase{"WithoutTheFlagOntoAnExistingFile",
                        EINVAL,
                        false,
                        {{"a.mp3", Kind::kFile, "A"}, {"b.mp3", Kind::kFile, "B"}},
                        "b.mp3",
                        "0 17",
                        {"a.mp3=A", "b.mp3=B"}},
           FallbackCase{"WithoutTheCallToAFreeName",
                        ENOSYS,
                        false,
                        {{"a.mp3", Kind::kFile, "A"}},
                        "b.mp3",
                        "1 0",
                        {"b.mp3=A"}},
           FallbackCase{"WithoutTheCallOntoAFolder",
                        ENOSYS,
                        false,
                        {{"a.mp3", Kind::kFile, "A"}, {"album.mp3", Kind::kFolder, ""}},
                        "album.mp3",
                        "0 17",
                        {"a.mp3=A", "album.mp3/"}},
           FallbackCase{"WithoutLinksEither",
                        EINVAL,
                        true,
                        {{"a.mp3", Kind::kFile, "A"}},
                        "b.mp3",
                        "0 1",
                        {"a.mp3=A"}}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.label; });

TEST(RenameFileTest, ARenameToTheIdenticalNameTouchesNothing) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  struct stat fileBefore {};
  struct stat folderBefore {};
  ASSERT_EQ(lstat(folder.pathOf("a.mp3").c_str(), &fileBefore), 0);
  ASSERT_EQ(lstat(folder.path().c_str(), &folderBefore), 0);

  EXPECT_TRUE(RenameNoReplace(folder.pathOf("a.mp3"), folder.pathOf("a.mp3")).renamed);

  struct stat fileAfter {};
  struct stat folderAfter {};
  ASSERT_EQ(lstat(folder.pathOf("a.mp3").c_str(), &fileAfter), 0);
  ASSERT_EQ(lstat(folder.path().c_str(), &folderAfter), 0);
  EXPECT_EQ(fileAfter.st_ino, fileBefore.st_ino);
  EXPECT_EQ(fileAfter.st_ctim.tv_sec, fileBefore.st_ctim.tv_sec);
  EXPECT_EQ(fileAfter.st_ctim.tv_nsec, fileBefore.st_ctim.tv_nsec);
  EXPECT_EQ(folderAfter.st_mtim.tv_nsec, folderBefore.st_mtim.tv_nsec);
  EXPECT_EQ(folderAfter.st_mtim.tv_sec, folderBefore.st_mtim.tv_sec);
}

// What a rename would change: the file's inode and status change time, and the folder's
// modification time.
std::string Stamps(const ScratchFolder& folder, const std::string& name) {
  struct stat file {};
  struct stat directory {};
  if (lstat(folder.pathOf(name).c_str(), &file) != 0 ||
      lstat(folder.path().c_str(), &directory) != 0) {
    return "missing";
  }
  return std::to_string(file.st_ino) + " " + std::to_string(file.st_ctim.tv_sec) + "." +
         std::to_string(file.st_ctim.tv_nsec) + " " + std::to_string(directory.st_mtim.tv_sec) +
         "." + std::to_string(directory.st_mtim.tv_nsec);
}

TEST(RenameFileTest, ARenameToTheIdenticalNameInTheFolderTouchesNothing) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  const std::string before = Stamps(folder, "a.mp3");

  EXPECT_TRUE(RenameInFolder(folder, "a.mp3", "a.mp3").renamed);

  EXPECT_EQ(Stamps(folder, "a.mp3"), before);
}

TEST(RenameFileTest, InAFolderWithoutWritePermissionTheRenameIsRefused) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3", "A");
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const std::optional<std::string> outcome = RunUnprivileged([&folder] {
    const RenameResult result = RenameNoReplace(folder.pathOf("a.mp3"), folder.pathOf("b.mp3"));
    return std::to_string(result.renamed) + " " + std::to_string(result.errorCode);
  });
  if (!outcome) GTEST_SKIP() << "could not run without privileges";
  EXPECT_EQ(*outcome, "0 " + std::to_string(EACCES));
  EXPECT_THAT(FolderContents(folder.path()), ElementsAre("a.mp3=A"));
}
#endif

}  // namespace
}  // namespace velmora
