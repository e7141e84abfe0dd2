#include "engine/Search.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Apply.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/Text.h"
#include "platform/CurrentFolder.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif
#include "tests/engine/ScanningTest.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::Values;

const std::string kReading = "Читаю директорию... Пожалуйста подождите.";
const std::string kFailure = "Произошла ошибка при поиске файлов для обработки";

class SearchTest : public ScanningTest {};

enum class EntryKind {
  kRegular,
  kReadOnly,
  kDirectory,
  kBrokenLink,
  kLinkToRegular,
  kLinkToDirectory,
#ifndef _WIN32
  kFifo,
  kSocket,
#endif
};

struct ListingCase {
  std::string name;
  EntryKind kind;
  bool listed;
};

void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << "<" << c.name << "> of kind " << static_cast<int>(c.kind);
}

#ifndef _WIN32
// Binds a Unix socket at `path` and leaves it on disk.
void MakeSocket(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) throw std::runtime_error("too long: " + path);
  const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  const int bound =
      bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  close(socketDescriptor);
  if (bound != 0) throw std::runtime_error("cannot bind " + path);
}
#endif

// Makes the entry `name` of `folder`; a link's target is a name in the folder too.
void MakeEntry(const ScratchFolder& folder, const std::string& name, EntryKind kind) {
  namespace fs = std::filesystem;
  const std::string path = folder.pathOf(name);
  switch (kind) {
    case EntryKind::kRegular:
      folder.CreateFile(name, "mp3 data");
      break;
    case EntryKind::kReadOnly:
      folder.CreateFile(name, "mp3 data");
      fs::permissions(NativePath(path),
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      break;
    case EntryKind::kDirectory:
      folder.CreateFolder(name);
      break;
#ifndef _WIN32
    case EntryKind::kFifo:
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      break;
    case EntryKind::kSocket:
      MakeSocket(path);
      break;
#endif
    case EntryKind::kBrokenLink:
      fs::create_symlink("missing.mp3", NativePath(path));
      break;
    case EntryKind::kLinkToRegular:
      folder.CreateFile("target.bin", "mp3 data");
      fs::create_symlink("target.bin", NativePath(path));
      break;
    case EntryKind::kLinkToDirectory:
      folder.CreateFolder("folder.bin");
      fs::create_symlink("folder.bin", NativePath(path));
      break;
  }
}

class ListingTest : public SearchTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingTest, ListsOnlyRegularVisibleFilesWhoseExtensionReadsMp3) {
  MakeEntry(folder_, GetParam().name, GetParam().kind);
  Scan();
  if (GetParam().listed) {
    EXPECT_THAT(SourceNames(), ElementsAre(GetParam().name));
    EXPECT_EQ(table_.fileCount(), 1);
    EXPECT_EQ(table_.path(0), folder_.pathOf(GetParam().name));
    EXPECT_EQ(gridWays_.rowCount(), 2);
  } else {
    EXPECT_THAT(SourceNames(), IsEmpty());
    EXPECT_EQ(table_.fileCount(), 0);
    EXPECT_EQ(table_.path(0), "");
    EXPECT_EQ(gridWays_.rowCount(), 10);
  }
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Search, ListingTest,
                         Values(ListingCase{"song.mp3", EntryKind::kRegular, true},
                                ListingCase{"song.MP3", EntryKind::kRegular, true},
                                ListingCase{"song.Mp3", EntryKind::kRegular, true},
                                ListingCase{"альбом.tar.mP3", EntryKind::kRegular, true},
                                ListingCase{"mp3", EntryKind::kRegular, true},
                                ListingCase{"x.mp3", EntryKind::kReadOnly, true},
                                ListingCase{"song.mp3.bak", EntryKind::kRegular, false},
                                ListingCase{"song.mp", EntryKind::kRegular, false},
                                ListingCase{"mp3song", EntryKind::kRegular, false},
                                ListingCase{"песня.МР3", EntryKind::kRegular,
                                            false},  // Cyrillic look-alikes
                                ListingCase{"album.mp3", EntryKind::kDirectory, false}));

// Win32 drops the dots and spaces that end a name, and hides entries by their attributes (see
// WindowsFilesTest); links, FIFOs and sockets are Linux's.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(SearchOnLinux, ListingTest,
                         Values(ListingCase{"x.mp3", EntryKind::kLinkToRegular, true},
                                ListingCase{"song.", EntryKind::kRegular, false},
                                ListingCase{"song.mp3 ", EntryKind::kRegular, false},
                                ListingCase{".mp3", EntryKind::kRegular, false},       // hidden
                                ListingCase{".song.mp3", EntryKind::kRegular, false},  // hidden
                                ListingCase{"x.mp3", EntryKind::kFifo, false},
                                ListingCase{"x.mp3", EntryKind::kSocket, false},
                                ListingCase{"x.mp3", EntryKind::kBrokenLink, false},
                                ListingCase{"x.mp3", EntryKind::kLinkToDirectory, false}));
#endif

TEST_F(SearchTest, RecordsFullPathsAndListedPathsInStepWithTheRows) {
  folder_.CreateFile("b.mp3");
  folder_.CreateFile("a.MP3");
  folder_.CreateFile("notes.txt");
  folder_.CreateFile("c.mp3");
  Scan();

  EXPECT_THAT(SourceNames(), UnorderedElementsAre("a.MP3", "b.mp3", "c.mp3"));
  EXPECT_EQ(table_.folderPrefix(), folder_.path() + platform::kPathSeparator);
  ASSERT_EQ(table_.listedCount(), 3);
  for (int k = 0; k < 3; ++k) {
    const std::string name(table_.text(k, kSourceColumn));
    EXPECT_EQ(table_.path(k), folder_.pathOf(name));
    EXPECT_EQ(table_.listedPath(k), folder_.pathOf(name));
  }
  EXPECT_EQ(table_.path(3), "");
  EXPECT_EQ(table_.fileCount(), 3);
  EXPECT_EQ(gridWays_.rowCount(), 4);
  EXPECT_THAT(reporter_.statuses, ElementsAre(kReading, "Чтение завершено. Найдено файлов:3"));
}

// Names are bytes on Linux only.
#ifndef _WIN32
TEST_F(SearchTest, ShowsUtf8AndWindows1251NamesDecodedAndKeepsTheirBytesInPaths) {
  const std::string utf8Name = "Песня.mp3";
  const std::string windows1251Name = "\xcf\xe5\xf1\xed\xff 2.mp3";  // "Песня 2.mp3"
  folder_.CreateFile(utf8Name);
  folder_.CreateFile(windows1251Name);
  Scan();

  ASSERT_EQ(table_.listedCount(), 2);
  const int windows1251Row = table_.path(0) == folder_.pathOf(windows1251Name) ? 1 : 2;
  const int utf8Row = 3 - windows1251Row;
  EXPECT_EQ(table_.text(windows1251Row - 1, kSourceColumn), "Песня 2.mp3");
  EXPECT_EQ(table_.text(utf8Row - 1, kSourceColumn), "Песня.mp3");
  EXPECT_EQ(table_.path(windows1251Row - 1), folder_.pathOf(windows1251Name));
  EXPECT_EQ(table_.listedPath(windows1251Row - 1), folder_.pathOf(windows1251Name));
  EXPECT_EQ(table_.path(utf8Row - 1), folder_.pathOf(utf8Name));
}
#endif

TEST_F(SearchTest, AScanWithoutFilesLeavesTheRowCountAsItWas) {
  folder_.CreateFile("cover.jpg");
  Scan();
  EXPECT_EQ(gridWays_.rowCount(), 10);
  EXPECT_THAT(reporter_.statuses, ElementsAre(kReading, "Чтение завершено. Найдено файлов:0"));

  gridWays_.setRowCount(4);
  Scan();
  EXPECT_EQ(gridWays_.rowCount(), 4);
}

TEST_F(SearchTest, TheFirstListedFileSetsTheRowCountWhichMovesTheCurrentRow) {
  gridWays_.setCurrentRow(9);
  folder_.CreateFile("1.mp3");
  folder_.CreateFile("2.mp3");
  folder_.CreateFile("3.mp3");
  Scan();
  EXPECT_EQ(gridWays_.rowCount(), 4);
  EXPECT_EQ(gridWays_.currentRow(), 1);
}

TEST_F(SearchTest, ANewNameWrittenBelowTheListSurvivesClearAndMeetsTheFileListedThere) {
  table_.setText(2, kNewNameColumn, "заранее.mp3");
  folder_.CreateFile("1.mp3");
  folder_.CreateFile("2.mp3");
  folder_.CreateFile("3.mp3");
  Scan();
  EXPECT_EQ(table_.text(2, kNewNameColumn), "заранее.mp3");
  EXPECT_EQ(table_.text(1, kNewNameColumn), "");
}

// Linux's root folder is "/".
#ifndef _WIN32
TEST_F(SearchTest, InTheRootFolderThePrefixHasTwoSeparators) {
  Scan("/");
  EXPECT_EQ(table_.folderPrefix(), "//");
  for (int k = 0; k < table_.listedCount(); ++k) {
    EXPECT_EQ(table_.listedPath(k).substr(0, 2), "//");
  }
}
#endif

TEST_F(SearchTest, StopsAtTenThousandRowsAndKeepsThe10001stFileInTheRowBeyond) {
  for (int i = 0; i < 10001; ++i) folder_.CreateFile(std::to_string(i) + ".mp3");
  Scan();

  EXPECT_EQ(table_.listedCount(), 10000);
  EXPECT_EQ(table_.fileCount(), 10001);
  EXPECT_EQ(gridWays_.rowCount(), 10001);
  EXPECT_EQ(table_.text(10000, kSourceColumn), "");
  EXPECT_THAT(reporter_.statuses, ElementsAre(kReading, "Чтение завершено. Найдено файлов:10001"));

  std::vector<std::string> paths;
  for (int k = 0; k <= 10000; ++k) paths.emplace_back(table_.path(k));
  std::vector<std::string> listed;
  for (int k = 0; k < 10000; ++k) listed.emplace_back(table_.listedPath(k));
  EXPECT_EQ(std::find(listed.begin(), listed.end(), paths[10000]), listed.end());
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end()) << "each row a file of its own";
  EXPECT_EQ(paths.front().substr(0, folder_.path().size() + 1),
            folder_.path() + platform::kPathSeparator);

  // A further scan without Clear finds every row for a path taken and writes nothing.
  Search(*listed_, table_, reporter_);
  EXPECT_EQ(table_.fileCount(), 10001);
  EXPECT_EQ(table_.listedCount(), 10000);

  Clear(table_, reporter_);
  EXPECT_EQ(table_.path(10000), "");
  EXPECT_EQ(table_.text(9999, kSourceColumn), "");
}

// Clear alone leaves the full path list in place; a scan then finds the list refusing a
// further entry and takes its failure path, and no later walk leaves the rows for paths.
TEST_F(SearchTest, AScanOntoAFullPathListFailsAndLaterWalksStayInsideTheRows) {
  for (int i = 0; i < 10002; ++i) folder_.CreateFile(std::to_string(i) + ".mp3");
  Scan();
  ASSERT_EQ(table_.listedCount(), 10000);
  Clear(table_, reporter_);
  reporter_ = RecordingReporter();

  Search(*listed_, table_, reporter_);

  EXPECT_THAT(reporter_.events,
              ElementsAre("status:" + kReading, "status:" + kFailure, "warning:" + kFailure,
                          "status:Чтение завершено. Найдено файлов:1"));
  EXPECT_EQ(table_.listedCount(), 10000);
  EXPECT_EQ(table_.fileCount(), 1);
  EXPECT_EQ(gridWays_.rowCount(), 2);
  EXPECT_NE(table_.path(0), "");
  EXPECT_NE(table_.text(0, kSourceColumn), "");

  Clear(table_, reporter_);
  EXPECT_EQ(table_.path(0), "");
  EXPECT_EQ(table_.text(0, kSourceColumn), "");
  EXPECT_EQ(table_.fileCount(), 0);
}

// A folder deeper than PATH_MAX, a current directory removed and an unreadable folder are
// found on Linux only: Windows keeps the current directory shorter than MAX_PATH and in use.
#ifndef _WIN32
// Makes its directory current while it lives, and the previous one current again at the end:
// for a test whose subject is the current directory itself.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& path) : previous_(std::filesystem::current_path()) {
    entered_ = chdir(path.c_str()) == 0;
  }
  ~CurrentDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  bool entered() const { return entered_; }

 private:
  const std::filesystem::path previous_;
  bool entered_ = false;
};

// Folders nested in `folder`, deep enough that the full path is longer than PATH_MAX; the
// deepest is the current directory while the object lives. No call takes a path that long,
// so the folders are made, and their files reached, by names relative to the current
// directory, level by level; they are removed likewise.
class DeepFolder {
 public:
  DeepFolder(const ScratchFolder& folder, int levels) : current_(folder.path()) {
    const std::string name(200, 'd');
    for (; current_.entered() && levels_ < levels; ++levels_) {
      if (mkdir(name.c_str(), 0755) != 0 || chdir(name.c_str()) != 0) break;
    }
  }
  ~DeepFolder() {
    const std::string name(200, 'd');
    unlink("song.mp3");
    for (; levels_ > 0; --levels_) {
      if (chdir("..") != 0 || rmdir(name.c_str()) != 0) break;
    }
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  int levels() const { return levels_; }

 private:
  const CurrentDirectory current_;
  int levels_ = 0;
};

TEST_F(SearchTest, AFolderWhosePathIsLongerThanPathMaxIsListed) {
  const DeepFolder deep(folder_, 25);
  ASSERT_EQ(deep.levels(), 25);
  WriteFile("song.mp3");

  Scan(".");

  EXPECT_EQ(table_.folderPrefix().size(), folder_.path().size() + 25 * 201 + 1);
  EXPECT_GT(table_.folderPrefix().size(), std::size_t{PATH_MAX});
  EXPECT_EQ(table_.folderPrefix().back(), '/');
  EXPECT_THAT(SourceNames(), ElementsAre("song.mp3"));
  ASSERT_EQ(table_.listedCount(), 1);
  EXPECT_EQ(table_.listedPath(0), table_.folderPrefix() + "song.mp3");
}

TEST_F(SearchTest, AFolderWhosePathIsLongerThanPathMaxIsRenamedInLikeAnyOther) {
  const DeepFolder deep(folder_, 25);
  ASSERT_EQ(deep.levels(), 25);
  WriteFile("song.mp3", "S");
  Scan(".");
  table_.setText(0, kNewNameColumn, "Song.mp3");

  const ApplyReport report = RenameListedRows(table_, reporter_);

  EXPECT_EQ(table_.text(0, kOutcomeColumn), "1");
  EXPECT_FALSE(report.failure);
  EXPECT_EQ(ReadFile("Song.mp3"), "S");
  EXPECT_NE(access("song.mp3", F_OK), 0);
  unlink("Song.mp3");
}

TEST_F(SearchTest, AFolderRemovedWhileCurrentListsNothingAndIsNoFailure) {
  folder_.CreateFile("song.mp3");
  const std::string removed = folder_.pathOf("gone");
  std::filesystem::create_directory(removed);
  // The subject is the current directory itself: the scan is given "." once the folder that
  // is current has been removed.
  const CurrentDirectory current(removed);
  ASSERT_TRUE(current.entered());
  std::filesystem::remove(removed);

  Scan(".");

  EXPECT_EQ(table_.fileCount(), 0);
  EXPECT_EQ(table_.folderPrefix(), "");
  EXPECT_EQ(gridWays_.rowCount(), 10);
  EXPECT_THAT(reporter_.statuses, ElementsAre(kReading, "Чтение завершено. Найдено файлов:0"));
  EXPECT_THAT(reporter_.warnings, IsEmpty());
}

TEST_F(SearchTest, AnUnreadableFolderListsNothingAndIsNoFailure) {
  folder_.CreateFile("song.mp3");
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_exec);
  const std::optional<std::string> outcome = RunUnprivileged([this] {
    Scan();
    return std::to_string(table_.fileCount()) + "|" + reporter_.statuses.back() + "|" +
           std::to_string(reporter_.warnings.size());
  });
  if (!outcome) GTEST_SKIP() << "could not run without privileges";
  EXPECT_EQ(*outcome, "0|Чтение завершено. Найдено файлов:0|0");
}
#endif

TEST_F(SearchTest, AFailureIsReportedInStatusAndWarningBoxAndTheClosingStatusStillComes) {
  folder_.CreateFile("song.mp3");
  RecordingReporter reporter(FailAtStatus{1});
  Search(folder_.Opened(), table_, reporter);
  EXPECT_THAT(reporter.statuses,
              ElementsAre(kReading, kFailure, "Чтение завершено. Найдено файлов:0"));
  EXPECT_THAT(reporter.warnings, ElementsAre(kFailure));
  EXPECT_THAT(reporter.errors, IsEmpty());
  EXPECT_THAT(reporter.events,
              ElementsAre("status:" + kReading, "status:" + kFailure, "warning:" + kFailure,
                          "status:Чтение завершено. Найдено файлов:0"));
}

}  // namespace
}  // namespace velmora
