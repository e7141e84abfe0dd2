#include "engine/ApplyOutlook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

using ::testing::ElementsAreArray;

struct OutlookCase {
  std::string label;
  std::vector<std::string> newNames;  // by row, the rows listed in name order
  std::vector<std::string> reasons;   // OutlookReason by row; "renamed" for a plain rename
};

void PrintTo(const OutlookCase& c, std::ostream* os) { *os << c.label; }

class ApplyOutlookTest : public ::testing::TestWithParam<OutlookCase> {};

// The folder holds a.mp3, b.mp3 and c.mp3, listed as rows 1 to 3, notes.txt, a folder sub
// and a link named link.mp3 that leads nowhere.
TEST_P(ApplyOutlookTest, TellsWhatApplyingWillDoToEachRow) {
  const OutlookCase& c = GetParam();
  const ScratchFolder folder;
  FileTable table;
  table.setFolderPrefix(folder.path() + "/");
  table.StartFolderEntries(false);
  for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
    folder.CreateFile(name);
    table.AddListedFile(folder.pathOf(name), name);
  }
  folder.CreateFile("notes.txt");
  std::filesystem::create_directory(folder.pathOf("sub"));
  std::filesystem::create_symlink("gone", folder.pathOf("link.mp3"));
  table.AddOtherEntry("notes.txt", platform::EntryKind::kFile);
  table.AddOtherEntry("sub", platform::EntryKind::kFolder);
  table.AddOtherEntry("link.mp3", platform::EntryKind::kLink);
  for (int row = 1; row <= 3; ++row) {
    table.setText(row - 1, kNewNameColumn, c.newNames.at(static_cast<std::size_t>(row) - 1));
  }

  const std::vector<RowOutlook> outlooks = PredictApply(table);

  ASSERT_EQ(outlooks.size(), 4u);
  EXPECT_EQ(outlooks[3].outlook, Outlook::kLeftAlone);
  std::vector<std::string> reasons;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string reason = OutlookReason(outlooks[k]);
    reasons.push_back(outlooks[k].outlook == Outlook::kLeftAlone ? "alone"
                      : reason.empty()                           ? "renamed"
                                                                 : reason);
  }
  EXPECT_THAT(reasons, ElementsAreArray(c.reasons));
}

INSTANTIATE_TEST_SUITE_P(
    Outlooks, ApplyOutlookTest,
    ::testing::Values(
        OutlookCase{"FreeNames", {"x.mp3", "", "a.mp3"}, {"renamed", "alone", "renamed"}},
        OutlookCase{"AnotherFile",
                    {"notes.txt", "sub", "link.mp3"},
                    {"Имя занято: файл «notes.txt» уже есть в каталоге",
                     "Имя занято: папка «sub» уже есть в каталоге",
                     "Имя занято: ссылка «link.mp3» уже есть в каталоге"}},
        OutlookCase{"TwoRowsOneName",
                    {"x.mp3", "x.mp3", ""},
                    {"renamed", "Это имя уже получит файл «a.mp3»", "alone"}},
        OutlookCase{"ChainInTheOrderOfTheRows",
                    {"z.mp3", "a.mp3", "b.mp3"},
                    {"renamed", "renamed", "renamed"}},
        OutlookCase{"ChainAgainstTheOrderOfTheRows",
                    {"b.mp3", "c.mp3", "d.mp3"},
                    {"Имя занято: файл «b.mp3» уже есть в каталоге",
                     "Имя занято: файл «c.mp3» уже есть в каталоге", "renamed"}},
        OutlookCase{"Swap",
                    {"b.mp3", "a.mp3", ""},
                    {"Имя занято: файл «b.mp3» уже есть в каталоге",
                     "Имя занято: файл «a.mp3» уже есть в каталоге", "alone"}},
        OutlookCase{"OwnNameAndOtherSpelling",
                    {"a.mp3", "./b.mp3", "sub/../c.mp3"},
                    {"renamed", "renamed", "renamed"}},
        OutlookCase{"IntoFolders",
                    {"sub/a.mp3", "nowhere/b.mp3", "../b.mp3"},
                    {"Файл будет перемещён в каталог «sub»", "Каталога «nowhere» нет",
                     "Файл будет перемещён в каталог «..»"}},
        OutlookCase{"NamesNoFileCanHave",
                    {std::string(252, 'x') + ".mp3", "sub/", std::string("x\0y", 3)},
                    {"Имя длиннее 255 байт: файловая система его не примет",
                     "Такое имя файлу дать нельзя", "Такое имя файлу дать нельзя"}}),
    [](const ::testing::TestParamInfo<OutlookCase>& info) { return info.param.label; });

// A folder that may not be written renames nothing; a new name that is the file's own is
// still no change. The folder's mode counts only for a process without the power to ignore
// it, so the prediction runs as the user nobody when the tests run as root.
TEST(ApplyOutlookAccess, AFolderThatMayNotBeWrittenIsTold) {
  const ScratchFolder folder;
  FileTable table;
  table.setFolderPrefix(folder.path() + "/");
  table.StartFolderEntries(false);
  for (const char* name : {"a.mp3", "b.mp3"}) {
    folder.CreateFile(name);
    table.AddListedFile(folder.pathOf(name), name);
  }
  table.setText(0, kNewNameColumn, "x.mp3");
  table.setText(1, kNewNameColumn, "b.mp3");
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::others_read | fs::perms::others_exec);

  const std::optional<std::string> outcome = RunUnprivileged([&table] {
    std::string told;
    for (const RowOutlook& outlook : PredictApply(table)) told += OutlookReason(outlook) + "|";
    return told;
  });

  fs::permissions(folder.path(), fs::perms::owner_all);
  if (!outcome) GTEST_SKIP() << "could not run without privileges";
  EXPECT_EQ(*outcome, "Нет прав на запись в этот каталог|||");
}

}  // namespace
}  // namespace velmora
