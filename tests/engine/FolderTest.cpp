#include "platform/Folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileTable.h"
#include "engine/Search.h"
#include "platform/CurrentFolder.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using platform::Folder;
using platform::kPathSeparator;

// Ways of spelling the scratch folder, after its path; each names the same folder.
class FolderSpellingTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FolderSpellingTest, ThePrefixIsTheFolderAsTheSystemNamesItAndOneSeparator) {
  const ScratchFolder scratch;
  std::string spelling = scratch.path() + GetParam();
  for (char& c : spelling) {
    if (c == '/') c = kPathSeparator;
  }
  const Folder folder(spelling);
  ASSERT_EQ(folder.error(), 0);
  EXPECT_EQ(folder.Prefix(), scratch.path() + kPathSeparator);
}

INSTANTIATE_TEST_SUITE_P(Folder, FolderSpellingTest, ::testing::Values("", "/", "/.", "/./"));

// A missing path, or one of a file, is refused.
class UnopenedFolderTest : public ::testing::TestWithParam<bool> {};

TEST_P(UnopenedFolderTest, HasAnErrorAndNoPrefix) {
  const ScratchFolder scratch;
  if (GetParam()) scratch.CreateFile("song.mp3");
  const Folder folder(scratch.pathOf("song.mp3"));
  EXPECT_NE(folder.error(), 0);
  EXPECT_EQ(folder.Prefix(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Folder, UnopenedFolderTest, ::testing::Bool());

TEST(FolderTest, TwoHeldFoldersAreListedAtOnceWhateverTheCurrentDirectory) {
  const ScratchFolder first;
  const ScratchFolder second;
  first.CreateFile("a.mp3");
  second.CreateFile("b.mp3");
  const Folder firstHeld(first.path());
  const Folder secondHeld(second.path());
  FileTable firstTable;
  FileTable secondTable;
  RecordingReporter reporter;

  Search(firstHeld, firstTable, reporter);
  Search(secondHeld, secondTable, reporter);

  EXPECT_EQ(firstTable.folderPrefix(), first.path() + kPathSeparator);
  EXPECT_EQ(firstTable.text(0, kSourceColumn), "a.mp3");
  EXPECT_EQ(secondTable.folderPrefix(), second.path() + kPathSeparator);
  EXPECT_EQ(secondTable.text(0, kSourceColumn), "b.mp3");
}

// Windows keeps a held folder from being renamed or removed, as it does the current
// directory.
#ifndef _WIN32
TEST(FolderTest, AFolderRenamedWhileHeldIsNamedByItsNewPath) {
  const ScratchFolder scratch;
  std::filesystem::create_directory(scratch.pathOf("old"));
  const Folder folder(scratch.pathOf("old"));
  std::filesystem::rename(scratch.pathOf("old"), scratch.pathOf("new"));
  EXPECT_EQ(folder.Prefix(), scratch.pathOf("new") + kPathSeparator);
}

TEST(FolderTest, AFolderRemovedWhileHeldHasNoPrefix) {
  const ScratchFolder scratch;
  std::filesystem::create_directory(scratch.pathOf("gone (deleted)"));
  std::filesystem::create_directory(scratch.pathOf("gone"));
  const Folder folder(scratch.pathOf("gone"));
  std::filesystem::remove(scratch.pathOf("gone"));
  EXPECT_EQ(folder.Prefix(), std::nullopt);
}
#endif

}  // namespace
}  // namespace velmora
