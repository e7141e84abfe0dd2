#include "engine/Apply.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/Rescan.h"
#include "engine/Text.h"
#include "platform/CurrentFolder.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Values;

const std::string kRenaming = "Переименование... Пожалуйста подождите.";
const std::string kWindows1251Name = "\xcf\xe5\xf1\xed\xff.mp3";  // "Песня.mp3"

// Makes each entry in `folder`: "name=content" a file, "name/" a folder.
void MakeEntriesIn(const std::string& folder, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (entry.back() == '/') {
      std::filesystem::create_directory(NativePath(folder + platform::kPathSeparator + entry));
    } else {
      const std::string::size_type equals = entry.find('=');
      WriteFile(folder + platform::kPathSeparator + entry.substr(0, equals),
                entry.substr(equals + 1));
    }
  }
}

class ApplyTest : public ::testing::Test {
 protected:
  // Lists the names in this order, as a scan that met them so would, so that each row's
  // place in the run is known.
  void List(const std::string& folder, const std::vector<std::string>& names) {
    const std::string prefix = folder + platform::kPathSeparator;
    listed_.emplace(folder);
    table_.setFolderPrefix(prefix);
    for (const std::string& name : names) {
      table_.AddListedFile(prefix + name, FileNameToUtf8(name));
    }
  }
  void List(const std::vector<std::string>& names) { List(folder_.path(), names); }
  // Makes the entries in the scratch folder.
  void MakeEntries(const std::vector<std::string>& entries) {
    MakeEntriesIn(folder_.path(), entries);
  }

  // New names by row, from row 1 on; "" leaves the row without one.
  void SetNewNames(const std::vector<std::string>& newNames) {
    for (std::size_t i = 0; i < newNames.size(); ++i) {
      table_.setText(static_cast<int>(i), kNewNameColumn, newNames[i]);
    }
    markedRows_ = static_cast<int>(newNames.size());
  }

  // Applies as the front ends do, renaming and then reading the folder again, and takes what
  // the table shows in between: the marks of the rows given new names, the status texts so far.
  void Run(Reporter& reporter, const RecordingReporter& record) {
    report_ = RenameListedRows(table_, reporter);
    for (int row = 1; row <= markedRows_; ++row) {
      marks_.emplace_back(table_.text(row - 1, kOutcomeColumn));
    }
    statusesAfterRenames_ = record.statuses;
    Rescan(*listed_, table_, reporter);
  }
  void Run() { Run(reporter_, reporter_); }

  // Marks, boxes and the last status, for a run in another process.
  std::string Summary() const {
    std::string summary;
    for (const std::string& mark : marks_) summary += "[" + mark + "]";
    return summary + "|" + std::to_string(reporter_.warnings.size()) + "|" +
           reporter_.statuses.back();
  }

  ScratchFolder folder_;
  // The folder listed, held as the front ends hold it.
  std::optional<platform::Folder> listed_;
  FileTable table_;
  GridWays gridWays_{table_};
  RecordingReporter reporter_;
  int markedRows_ = 0;
  ApplyReport report_;
  std::vector<std::string> marks_;
  std::vector<std::string> statusesAfterRenames_;
};

struct ApplyCase {
  std::string label;
  std::vector<std::string> entries;   // on disk before the run, see MakeEntries
  std::vector<std::string> listed;    // the rows, in order
  std::vector<std::string> newNames;  // by row; may reach the row after the list
  std::vector<std::string> marks;     // column 2 by row when the renames are done
  std::vector<std::string> after;     // the folder's contents after the run
  int listedAfter;
};

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.label; }

class ApplyCaseTest : public ApplyTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyCaseTest, RenamesTheRowsWithNewNamesAndReadsTheFolderAgain) {
  const ApplyCase& c = GetParam();
  MakeEntries(c.entries);
  List(c.listed);
  SetNewNames(c.newNames);

  Run();

  EXPECT_THAT(marks_, ElementsAreArray(c.marks));
  // The report tells the same as the marks, row by row.
  std::vector<std::string> reported(c.marks.size());
  for (const RowRename& renamed : report_.rows) {
    reported.at(static_cast<std::size_t>(renamed.row)) = renamed.renamed ? "1" : "+";
  }
  EXPECT_THAT(reported, ElementsAreArray(c.marks));
  EXPECT_FALSE(report_.failure);
  EXPECT_THAT(statusesAfterRenames_, ElementsAre(kRenaming));
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(c.after));
  EXPECT_THAT(reporter_.warnings, IsEmpty());
  EXPECT_EQ(table_.listedCount(), c.listedAfter);
  EXPECT_EQ(table_.fileCount(), c.listedAfter);
  EXPECT_EQ(gridWays_.pathListSelection(), -1);
  for (int row = 1; row <= static_cast<int>(c.newNames.size()); ++row) {
    EXPECT_EQ(table_.text(row - 1, kNewNameColumn), "") << "row " << row;
    EXPECT_EQ(table_.text(row - 1, kOutcomeColumn), "") << "row " << row;
  }
}

const std::string kTooLong = std::string(252, 'x') + ".mp3";  // 256 bytes

INSTANTIATE_TEST_SUITE_P(
    Apply, ApplyCaseTest,
    Values(ApplyCase{"NoNewNames",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "b.mp3"},
                     {"", ""},
                     {"", ""},
                     {"a.mp3=A", "b.mp3=B"},
                     2},
           ApplyCase{"OneOfTwo",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "b.mp3"},
                     {"x.mp3", ""},
                     {"1", ""},
                     {"b.mp3=B", "x.mp3=A"},
                     2},
           ApplyCase{"TheSameNewNameTwice",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "b.mp3"},
                     {"x.mp3", "x.mp3"},
                     {"1", "+"},
                     {"b.mp3=B", "x.mp3=A"},
                     2},
           ApplyCase{"OntoAListedFileStillThere",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "b.mp3"},
                     {"b.mp3", "c.mp3"},
                     {"+", "1"},
                     {"a.mp3=A", "c.mp3=B"},
                     2},
           ApplyCase{"OntoAListedFileRenamedAwayEarlier",
                     {"a.mp3=A", "b.mp3=B"},
                     {"b.mp3", "a.mp3"},
                     {"c.mp3", "b.mp3"},
                     {"1", "1"},
                     {"b.mp3=A", "c.mp3=B"},
                     2},
           ApplyCase{"SwappingTwoNames",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "b.mp3"},
                     {"b.mp3", "a.mp3"},
                     {"+", "+"},
                     {"a.mp3=A", "b.mp3=B"},
                     2},
           ApplyCase{"OntoAFolder",
                     {"a.mp3=A", "album.mp3/"},
                     {"a.mp3"},
                     {"album.mp3"},
                     {"+"},
                     {"a.mp3=A", "album.mp3/"},
                     1},
           ApplyCase{"ANameTooLong", {"a.mp3=A"}, {"a.mp3"}, {kTooLong}, {"+"}, {"a.mp3=A"}, 1},
           ApplyCase{"TheIdenticalName", {"a.mp3=A"}, {"a.mp3"}, {"a.mp3"}, {"1"}, {"a.mp3=A"}, 1},
           ApplyCase{"IntoAnExistingSubfolder",
                     {"a.mp3=A", "b.mp3=B", "sub/"},
                     {"a.mp3", "b.mp3"},
                     {"sub/a.mp3", ""},
                     {"1", ""},
                     {"b.mp3=B", "sub/", "sub/a.mp3=A"},
                     1},
           ApplyCase{"AFileThatVanishedSinceTheScan",
                     {"a.mp3=A", "b.mp3=B"},
                     {"a.mp3", "gone.mp3", "b.mp3"},
                     {"x.mp3", "y.mp3", "z.mp3"},
                     {"1", "+", "1"},
                     {"x.mp3=A", "z.mp3=B"},
                     2},
           // Taken relative to the folder, a leading separator still names a place in it.
           ApplyCase{"ANewNameStartingWithTheSeparator",
                     {"a.mp3=A", "sub/"},
                     {"a.mp3"},
                     {"/sub/x.mp3"},
                     {"1"},
                     {"sub/", "sub/x.mp3=A"},
                     0},
           // A path that is not a bare name in the folder is renamed as it stands.
           ApplyCase{"APathInASubfolder",
                     {"sub/", "sub/a.mp3=A"},
                     {"sub/a.mp3"},
                     {"b.mp3"},
                     {"1"},
                     {"b.mp3=A", "sub/"},
                     1},
           // Cut at the NUL the name would be "x", which no scan lists.
           ApplyCase{"ANewNameHoldingANul",
                     {"a.mp3=A"},
                     {"a.mp3"},
                     {std::string("x\0.mp3", 6)},
                     {"+"},
                     {"a.mp3=A"},
                     1},
           ApplyCase{"ANewNameInTheRowAfterTheList",
                     {"a.mp3=A"},
                     {"a.mp3"},
                     {"", "x.mp3"},
                     {"", "+"},
                     {"a.mp3=A"},
                     1}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return info.param.label; });

// Names are bytes on Linux only; on Windows every name is UTF-16.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(ApplyBytes, ApplyCaseTest,
                         Values(ApplyCase{"AWindows1251NameRewrittenAsUtf8",
                                          {kWindows1251Name + "=A"},
                                          {kWindows1251Name},
                                          {"Песня.mp3"},
                                          {"1"},
                                          {"Песня.mp3=A"},
                                          1}),
                         [](const ::testing::TestParamInfo<ApplyCase>& info) {
                           return info.param.label;
                         });
#endif

// Names that Windows forbids or would change on its own are refused before the system is
// asked, so that the file keeps its name on every file system Windows may mount: under Wine
// the Linux file system below would take "a:b.mp3" and keep the trailing dot.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    ApplyWindowsNames, ApplyCaseTest,
    Values(ApplyCase{"AColon", {"a.mp3=A"}, {"a.mp3"}, {"a:b.mp3"}, {"+"}, {"a.mp3=A"}, 1},
           ApplyCase{"ATrailingDot", {"a.mp3=A"}, {"a.mp3"}, {"b.mp3."}, {"+"}, {"a.mp3=A"}, 1},
           ApplyCase{"ADeviceName", {"a.mp3=A"}, {"a.mp3"}, {"CONIN$.mp3"}, {"+"}, {"a.mp3=A"}, 1}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return info.param.label; });
#endif

TEST_F(ApplyTest, ReportsEachStepInTheStatusLine) {
  MakeEntries({"a.mp3=A", "b.mp3=B"});
  List({"a.mp3", "b.mp3"});
  SetNewNames({"c.mp3"});
  Run();
  EXPECT_THAT(reporter_.statuses, ElementsAre(kRenaming, "Очистка списка...", "Список очищен.",
                                              "Читаю директорию... Пожалуйста подождите.",
                                              "Чтение завершено. Найдено файлов:2"));
  EXPECT_THAT(reporter_.errors, IsEmpty());
}

// Each row takes the name the row before it had, so each rename needs the one before it done:
// across many batches of files, with a row between that has no new name, one whose new name
// is taken and one that starts the chain again.
TEST_F(ApplyTest, EveryRowOfAThousandIsRenamedInItsTurn) {
  constexpr int kRows = 1000;
  const auto nameOf = [](int row) { return "f" + std::to_string(row) + ".mp3"; };
  std::vector<std::string> entries = {"taken.mp3=T"};
  std::vector<std::string> listed;
  std::vector<std::string> newNames;
  for (int row = 1; row <= kRows; ++row) {
    entries.push_back(nameOf(row) + "=" + std::to_string(row));
    listed.push_back(nameOf(row));
    newNames.push_back(row == 1 ? "first.mp3" : nameOf(row - 1));
  }
  newNames[299] = "";
  newNames[300] = "taken.mp3";
  newNames[301] = "second.mp3";
  MakeEntries(entries);
  List(listed);
  SetNewNames(newNames);

  Run();

  std::vector<std::string> expectedMarks(kRows, "1");
  expectedMarks[299] = "";
  expectedMarks[300] = "+";
  EXPECT_THAT(marks_, ElementsAreArray(expectedMarks));
  EXPECT_EQ(report_.rows.size(), static_cast<std::size_t>(kRows - 1));
  std::vector<std::string> expectedContents = {"first.mp3=1", "second.mp3=302", "taken.mp3=T"};
  for (int row = 2; row <= kRows; ++row) {
    if (row == 300 || row == 301) {
      expectedContents.push_back(nameOf(row) + "=" + std::to_string(row));
    } else if (row != 302) {
      expectedContents.push_back(nameOf(row - 1) + "=" + std::to_string(row));
    }
  }
  std::sort(expectedContents.begin(), expectedContents.end());
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAreArray(expectedContents));
}

// A Windows-1251 name, a folder moved or removed while held, and a folder's permission bits
// are found on Linux only.
#ifndef _WIN32
TEST_F(ApplyTest, AnErrorSkipsTheRenamesShowsTheWarningBoxAndStillReadsTheFolder) {
  MakeEntries({kWindows1251Name + "=A", "b.mp3=B"});
  List({kWindows1251Name, "b.mp3"});
  SetNewNames({"x.mp3", "y.mp3"});
  RecordingReporter reporter(FailAtStatus{1});

  Run(reporter, reporter);

  EXPECT_THAT(reporter.warnings, ElementsAre("Произошла ошибка при обработке файла  " +
                                             folder_.path() + "/Песня.mp3\nНомер ошибки:5"));
  EXPECT_THAT(marks_, ElementsAre("", ""));
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAre("b.mp3=B", kWindows1251Name + "=A"));
  EXPECT_THAT(reporter.statuses, ElementsAre(kRenaming, "Очистка списка...", "Список очищен.",
                                             "Читаю директорию... Пожалуйста подождите.",
                                             "Чтение завершено. Найдено файлов:2"));
  EXPECT_EQ(table_.listedCount(), 2);
  EXPECT_THAT(reporter.events, ElementsAre("status:" + kRenaming,
                                           "warning:Произошла ошибка при обработке файла  " +
                                               folder_.path() + "/Песня.mp3\nНомер ошибки:5",
                                           "status:Очистка списка...", "status:Список очищен.",
                                           "status:Читаю директорию... Пожалуйста подождите.",
                                           "status:Чтение завершено. Найдено файлов:2"));
}

TEST_F(ApplyTest, TheWarningBoxReadsTheFolderAndTheNameEachInItsOwnEncoding) {
  folder_.CreateFolder("Альбом");
  const std::string album = folder_.pathOf("Альбом");
  MakeEntriesIn(album, {kWindows1251Name + "=A"});
  List(album, {kWindows1251Name});
  SetNewNames({"x.mp3"});
  RecordingReporter reporter(FailAtStatus{1});

  Run(reporter, reporter);

  EXPECT_THAT(reporter.warnings, ElementsAre("Произошла ошибка при обработке файла  " +
                                             folder_.path() + "/Альбом/Песня.mp3\nНомер ошибки:5"));
}

TEST_F(ApplyTest, AFolderMovedAwayBeforeApplyingKeepsItsFilesAndIsReadAgainWhereItIs) {
  folder_.CreateFolder("album");
  const std::string album = folder_.pathOf("album");
  const std::string moved = folder_.pathOf("moved");
  MakeEntriesIn(album, {"a.mp3=A", "b.mp3=B"});
  List(album, {"a.mp3", "b.mp3"});
  SetNewNames({"x.mp3", "y.mp3"});
  std::filesystem::rename(album, moved);

  Run();

  EXPECT_THAT(marks_, ElementsAre("+", "+"));
  EXPECT_THAT(FolderContents(moved), ElementsAre("a.mp3=A", "b.mp3=B"));
  EXPECT_EQ(table_.folderPrefix(), moved + "/");
  EXPECT_EQ(table_.listedCount(), 2);
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

TEST_F(ApplyTest, AFolderRemovedBeforeApplyingListsNothingAfterwards) {
  folder_.CreateFolder("album");
  const std::string album = folder_.pathOf("album");
  MakeEntriesIn(album, {"a.mp3=A"});
  List(album, {"a.mp3"});
  SetNewNames({"x.mp3"});
  std::filesystem::remove_all(album);

  Run();

  EXPECT_THAT(marks_, ElementsAre("+"));
  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.listedCount(), 0);
  EXPECT_EQ(table_.folderPrefix(), "");
  EXPECT_EQ(reporter_.statuses.back(), "Чтение завершено. Найдено файлов:0");
  EXPECT_THAT(reporter_.warnings, IsEmpty());
  EXPECT_THAT(FolderContents(folder_.path()), IsEmpty());
}

TEST_F(ApplyTest, InAFolderWithoutWritePermissionTheRenameIsRefusedQuietly) {
  MakeEntries({"a.mp3=A"});
  List({"a.mp3"});
  SetNewNames({"b.mp3"});
  namespace fs = std::filesystem;
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::others_read | fs::perms::others_exec);

  const std::optional<std::string> outcome = RunUnprivileged([this] {
    Run();
    return Summary();
  });
  if (!outcome) GTEST_SKIP() << "could not run without privileges";
  EXPECT_EQ(*outcome, "[+]|0|Чтение завершено. Найдено файлов:1");
  EXPECT_THAT(FolderContents(folder_.path()), ElementsAre("a.mp3=A"));
}
#endif

}  // namespace
}  // namespace velmora
