// What only Windows has: attributes that hide an entry, UTF-16 names, MAX_PATH, and a file
// system that ignores letter case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/ApplyOutlook.h"
#include "engine/FileTable.h"
#include "engine/Rescan.h"
#include "engine/Text.h"
#include "platform/CurrentFolder.h"
#include "platform/ErrorText.h"
#include "platform/RenameNoReplace.h"
#include "tests/engine/ScanningTest.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowsProcess.h"

namespace velmora {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Values;

// `path` behind the "\\?\" prefix, which every call here takes whatever the length.
std::wstring Prefixed(const std::wstring& path) { return L"\\\\?\\" + path; }

std::wstring Wide(const std::string& utf8) { return NativePath(utf8).wstring(); }

// Creates the file `path` (a full path) holding `content`, with `attributes`.
void CreateWideFile(const std::wstring& path, const std::string& content = "",
                    DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  const HANDLE file = CreateFileW(Prefixed(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
  DWORD written = 0;
  const BOOL wrote =
      ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_TRUE(wrote);
  ASSERT_TRUE(SetFileAttributesW(Prefixed(path).c_str(), attributes)) << GetLastError();
}

std::string ReadWideFile(const std::wstring& path) {
  const HANDLE file = CreateFileW(Prefixed(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string content(4096, '\0');
  DWORD got = 0;
  ::ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr);
  CloseHandle(file);
  content.resize(got);
  return content;
}

// The names in `folder` as the system spells them, sorted.
std::vector<std::wstring> WideNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Prefixed(folder + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

class WindowsFilesTest : public ScanningTest {
 protected:
  // Gives the listed rows their new names, then renames as the front ends do.
  void Apply(const std::vector<std::string>& newNames) {
    for (std::size_t i = 0; i < newNames.size(); ++i) {
      table_.setText(static_cast<int>(i), kNewNameColumn, newNames[i]);
    }
    report_ = RenameListedRows(table_, reporter_);
    Rescan(*listed_, table_, reporter_);
  }

  std::wstring folder() const { return Wide(folder_.path()); }

  ApplyReport report_;
};

struct AttributeCase {
  std::string label;
  std::string name;
  DWORD attributes;
  bool directory;
  bool listed;
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.label; }

class ListingByAttributes : public WindowsFilesTest,
                            public ::testing::WithParamInterface<AttributeCase> {};

// On Windows the attributes hide an entry, not a leading dot.
TEST_P(ListingByAttributes, ListsFilesWithoutTheHiddenSystemOrDirectoryAttribute) {
  const AttributeCase& c = GetParam();
  if (c.name.front() == '.' && RunsUnderWine()) {
    GTEST_SKIP() << "Wine gives a name starting with \".\" the hidden attribute itself";
  }
  const std::wstring path = folder() + L"\\" + Wide(c.name);
  if (c.directory) {
    ASSERT_TRUE(CreateDirectoryW(Prefixed(path).c_str(), nullptr));
    ASSERT_TRUE(SetFileAttributesW(Prefixed(path).c_str(), c.attributes));
  } else {
    CreateWideFile(path, "mp3 data", c.attributes);
  }
  const DWORD kept = c.attributes & ~DWORD{FILE_ATTRIBUTE_NORMAL};
  ASSERT_EQ(GetFileAttributesW(Prefixed(path).c_str()) & kept, kept)
      << "the file system keeps the attributes";

  Scan();

  if (c.listed) {
    EXPECT_THAT(SourceNames(), ElementsAre(c.name));
    EXPECT_EQ(table_.path(0), folder_.pathOf(c.name));
  } else {
    EXPECT_THAT(SourceNames(), IsEmpty());
    EXPECT_EQ(table_.fileCount(), 0);
  }
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Search, ListingByAttributes,
    Values(AttributeCase{"Normal", "song.mp3", FILE_ATTRIBUTE_NORMAL, false, true},
           AttributeCase{"ReadOnly", "song.mp3", FILE_ATTRIBUTE_READONLY, false, true},
           AttributeCase{"Archive", "song.mp3", FILE_ATTRIBUTE_ARCHIVE, false, true},
           AttributeCase{"Hidden", "song.mp3", FILE_ATTRIBUTE_HIDDEN, false, false},
           AttributeCase{"System", "song.mp3", FILE_ATTRIBUTE_SYSTEM, false, false},
           AttributeCase{"HiddenReadOnly", "song.mp3",
                         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false, false},
           AttributeCase{"Directory", "album.mp3", FILE_ATTRIBUTE_NORMAL, true, false},
           AttributeCase{"DotName", ".song.mp3", FILE_ATTRIBUTE_NORMAL, false, true}),
    [](const ::testing::TestParamInfo<AttributeCase>& info) { return info.param.label; });

struct NameCase {
  std::string label;
  std::string name;     // UTF-8
  std::string newName;  // UTF-8
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class NonAsciiNames : public WindowsFilesTest, public ::testing::WithParamInterface<NameCase> {};

// Names are read from UTF-16 and new names written as UTF-16, whatever the ANSI code page.
TEST_P(NonAsciiNames, AreListedAndRenamedAsTheyAreSpelt) {
  const NameCase& c = GetParam();
  CreateWideFile(folder() + L"\\" + Wide(c.name), "data");

  Scan();
  ASSERT_THAT(SourceNames(), ElementsAre(c.name));
  EXPECT_EQ(table_.path(0), folder_.pathOf(c.name));
  Apply({c.newName});

  EXPECT_THAT(WideNames(folder()), ElementsAre(Wide(c.newName)));
  EXPECT_EQ(ReadWideFile(folder() + L"\\" + Wide(c.newName)), "data");
  EXPECT_THAT(SourceNames(), ElementsAre(c.newName));
}

INSTANTIATE_TEST_SUITE_P(
    Names, NonAsciiNames,
    Values(NameCase{"Cyrillic", "Песня.mp3", "Ёлка.mp3"},
           NameCase{"Greek", "τραγούδι.mp3", "ΤΡΑΓΟΥΔΙ.mp3"},
           NameCase{"Chinese", "歌曲.mp3", "新歌.mp3"},
           NameCase{"OutsideTheBasicPlane", "\U0001F3B5 song.mp3", "\U0001F3B6 song.mp3"},
           NameCase{"LatinWithMarks", "Ça été.mp3", "Ærø.mp3"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// A name that is not valid UTF-16 reads with U+FFFD, yet the file is renamed by its own name.
TEST_F(WindowsFilesTest, ANameWithALoneSurrogateReadsWithTheReplacementCharacterAndIsRenamed) {
  const std::wstring name = std::wstring(L"a") + wchar_t(0xD800) + L"b.mp3";
  const HANDLE file = CreateFileW(Prefixed(folder() + L"\\" + name).c_str(), GENERIC_WRITE, 0,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE && RunsUnderWine()) {
    GTEST_SKIP() << "Wine stores names as UTF-8 and makes no name holding a lone surrogate";
  }
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);

  Scan();
  ASSERT_EQ(table_.listedCount(), 1);
  EXPECT_EQ(table_.text(0, kSourceColumn), "a\uFFFDb.mp3");
  Apply({"x.mp3"});

  EXPECT_THAT(WideNames(folder()), ElementsAre(L"x.mp3"));
}

TEST_F(WindowsFilesTest, ARenameOntoAnExistingFileIsRefusedAndLeavesBoth) {
  CreateWideFile(folder() + L"\\a.mp3", "A");
  CreateWideFile(folder() + L"\\b.mp3", "B");

  const platform::RenameResult result =
      platform::RenameNoReplace(folder_.pathOf("a.mp3"), folder_.pathOf("b.mp3"));

  EXPECT_FALSE(result.renamed);
  EXPECT_THAT(result.errorCode, AnyOf(ERROR_ALREADY_EXISTS, ERROR_FILE_EXISTS));
  EXPECT_EQ(ReadWideFile(folder() + L"\\a.mp3"), "A");
  EXPECT_EQ(ReadWideFile(folder() + L"\\b.mp3"), "B");
}

// Wine reports another code for it than Windows does.
TEST_F(WindowsFilesTest, ARenameToANameLongerThanAFolderTakesIsRefused) {
  CreateWideFile(folder() + L"\\a.mp3", "A");

  const platform::RenameResult result = platform::RenameNoReplace(
      folder_.pathOf("a.mp3"), folder_.pathOf(std::string(252, 'x') + ".mp3"));

  EXPECT_FALSE(result.renamed);
  EXPECT_NE(result.errorCode, 0);
  EXPECT_THAT(WideNames(folder()), ElementsAre(L"a.mp3"));
}

// Another letter case names the same file: the rename goes through a name of its own, as a
// one-step rename may report success and keep the old case (Wine's does).
TEST_F(WindowsFilesTest, ANewLetterCaseIsApplied) {
  CreateWideFile(folder() + L"\\song.mp3", "song");
  CreateWideFile(folder() + L"\\Песня.mp3", "песня");

  Scan();
  ASSERT_EQ(table_.listedCount(), 2);
  const std::map<std::string, std::string> newNameOf = {{"song.mp3", "Song.mp3"},
                                                        {"Песня.mp3", "ПЕсня.mp3"}};
  Apply({newNameOf.at(std::string(table_.text(0, kSourceColumn))),
         newNameOf.at(std::string(table_.text(1, kSourceColumn)))});

  EXPECT_THAT(WideNames(folder()), ElementsAre(L"Song.mp3", L"ПЕсня.mp3"));
  EXPECT_EQ(ReadWideFile(folder() + L"\\Song.mp3"), "song");
  EXPECT_EQ(ReadWideFile(folder() + L"\\ПЕсня.mp3"), "песня");
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

// Windows compares names by upper case, one UTF-16 unit at a time: "İ" and "i" are two names
// there, though the lower case of "İ" is "i", and the prediction says what applying does.
TEST_F(WindowsFilesTest, ANameThatDiffersByUpperCaseIsFreeAsTheApplyFindsIt) {
  CreateWideFile(folder() + L"\\a.mp3", "a");
  CreateWideFile(folder() + L"\\i.mp3", "i");
  Scan();
  ASSERT_TRUE(table_.folderIgnoresCase());
  const int aRow = table_.text(0, kSourceColumn) == "a.mp3" ? 0 : 1;
  table_.setText(aRow, kNewNameColumn, "İ.mp3");

  EXPECT_EQ(PredictApply(table_)[static_cast<std::size_t>(aRow)].outlook, Outlook::kRenamed);
  Apply(aRow == 0 ? std::vector<std::string>{"İ.mp3", ""} : std::vector<std::string>{"", "İ.mp3"});
  EXPECT_THAT(WideNames(folder()), ElementsAre(L"i.mp3", L"\u0130.mp3"));
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

// A full path past MAX_PATH reaches Windows only behind the "\\?\" prefix (Wine takes it
// without one too; WindowsWideTextTest checks the prefix itself).
TEST_F(WindowsFilesTest, AFileWhoseFullPathIsLongerThanMaxPathIsListedAndRenamed) {
  const std::string album(std::max<int>(1, 200 - static_cast<int>(folder_.path().size())), 'd');
  const std::wstring albumPath = folder() + L"\\" + Wide(album);
  ASSERT_TRUE(CreateDirectoryW(Prefixed(albumPath).c_str(), nullptr));
  const std::string name = std::string(120, 'n') + ".mp3";
  const std::string newName = std::string(120, 'm') + ".mp3";
  CreateWideFile(albumPath + L"\\" + Wide(name), "long");

  Scan(folder_.pathOf(album));
  ASSERT_THAT(SourceNames(), ElementsAre(name));
  ASSERT_GT(table_.path(0).size(), std::size_t{MAX_PATH});
  Apply({newName});

  EXPECT_THAT(report_.rows, ::testing::SizeIs(1));
  EXPECT_THAT(WideNames(albumPath), ElementsAre(Wide(newName)));
  EXPECT_EQ(ReadWideFile(albumPath + L"\\" + Wide(newName)), "long");
}

struct ReasonCase {
  DWORD code;
  platform::ErrorSubject subject;
  std::string expected;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.code; }

class WindowsErrorText : public ::testing::TestWithParam<ReasonCase> {};

// The usual reasons are in Russian, keyed by Windows error codes.
TEST_P(WindowsErrorText, GivesTheReasonInRussian) {
  EXPECT_EQ(platform::ErrorText(static_cast<int>(GetParam().code), GetParam().subject),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorText, WindowsErrorText,
    Values(ReasonCase{ERROR_FILE_NOT_FOUND, platform::ErrorSubject::kFile, "файл не найден"},
           ReasonCase{ERROR_FILE_NOT_FOUND, platform::ErrorSubject::kFolder, "каталог не найден"},
           ReasonCase{ERROR_PATH_NOT_FOUND, platform::ErrorSubject::kFile, "путь не найден"},
           ReasonCase{ERROR_PATH_NOT_FOUND, platform::ErrorSubject::kFolder, "каталог не найден"},
           ReasonCase{ERROR_DIRECTORY, platform::ErrorSubject::kFolder, "это не каталог"},
           ReasonCase{ERROR_ACCESS_DENIED, platform::ErrorSubject::kFile, "нет доступа"},
           ReasonCase{ERROR_SHARING_VIOLATION, platform::ErrorSubject::kFile, "нет доступа"}));

// The C library numbers its errors apart from the system.
TEST(WindowsErrorText, AnErrnoValueTakesTheReasonOfItsSystemCode) {
  EXPECT_EQ(platform::ErrorTextOfErrno(ENOENT, platform::ErrorSubject::kFile), "файл не найден");
  EXPECT_EQ(platform::ErrorTextOfErrno(EACCES, platform::ErrorSubject::kFile), "нет доступа");
  EXPECT_EQ(platform::ErrorTextOfErrno(ENOTDIR, platform::ErrorSubject::kFolder), "это не каталог");
  EXPECT_EQ(platform::ErrorTextOfErrno(EIO, platform::ErrorSubject::kFile), std::strerror(EIO));
}

TEST(WindowsErrorText, AnyOtherCodeGetsTheSystemsTextWithoutItsLineBreak) {
  const std::string text = platform::ErrorText(ERROR_ALREADY_EXISTS, platform::ErrorSubject::kFile);
  EXPECT_EQ(text, platform::SystemErrorText(ERROR_ALREADY_EXISTS));
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');
  EXPECT_NE(text.back(), '\r');
}

// A relative path is made absolute through the wide path: its letters stay as they are,
// which the ANSI code page would not keep, and so does a lone surrogate.
TEST(WindowsAbsolutePath, KeepsTheLettersOfARelativePathAgainstTheCurrentFolder) {
  const CurrentScratchFolder folder;
  for (const std::string name : {"журнал.txt", "\U0001F3B5.txt", "a\xED\xA0\x80.txt"}) {
    std::string absolute;
    EXPECT_EQ(platform::AbsolutePath(name, absolute), 0);
    EXPECT_EQ(absolute, folder.pathOf(name));
  }
}

TEST(WindowsAbsolutePath, ResolvesTheCurrentDrivesRootAndTheParentFolder) {
  const CurrentScratchFolder folder;
  const std::string drive = folder.path().substr(0, 2);
  std::string absolute;
  EXPECT_EQ(platform::AbsolutePath("\\записи\\ж.txt", absolute), 0);
  EXPECT_EQ(absolute, drive + "\\записи\\ж.txt");
  // Wine takes a path that begins with "/" for a Unix path, on its drive Z: of the Unix root.
  EXPECT_EQ(platform::AbsolutePath("/записи/ж.txt", absolute), 0);
  EXPECT_EQ(absolute, (RunsUnderWine() ? "Z:" : drive) + "\\записи\\ж.txt");
  EXPECT_EQ(platform::AbsolutePath("папка\\..\\ж.txt", absolute), 0);
  EXPECT_EQ(absolute, folder.pathOf("ж.txt"));
  EXPECT_EQ(platform::AbsolutePath("\\\\?\\Z:\\x\\..\\ж", absolute), 0);
  EXPECT_EQ(absolute, "\\\\?\\Z:\\x\\..\\ж");
}

}  // namespace
}  // namespace velmora
