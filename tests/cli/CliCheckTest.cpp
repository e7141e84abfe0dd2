#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

using ::testing::Values;

// Makes each entry in `folder`: a name ending in "/" is a folder, any other a file holding
// its own name.
void Populate(const ScratchFolder& folder, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (entry.ends_with('/')) {
      std::filesystem::create_directory(folder.pathOf(entry));
    } else {
      folder.CreateFile(entry, entry);
    }
  }
}

// The lines of `text` after the line `after` up to the line `before` (or the end), sorted.
std::vector<std::string> SortedLinesBetween(const std::string& text, const std::string& after,
                                            const std::string& before) {
  const std::vector<std::string> lines = Lines(text);
  auto first = std::find(lines.begin(), lines.end(), after);
  if (first != lines.end()) ++first;
  std::vector<std::string> between(first, std::find(first, lines.end(), before));
  std::sort(between.begin(), between.end());
  return between;
}

// The lines of `text` after the last one that starts with `prefix`, sorted.
std::vector<std::string> SortedLinesAfterLast(const std::string& text, const std::string& prefix) {
  const std::vector<std::string> lines = Lines(text);
  auto last = std::find_if(lines.rbegin(), lines.rend(),
                           [&prefix](const std::string& line) { return line.starts_with(prefix); });
  std::vector<std::string> after(last.base(), lines.end());
  std::sort(after.begin(), after.end());
  return after;
}

// The third field of each listing line, by the line's source name.
std::map<std::string, std::string> ThirdFields(const std::string& listing) {
  std::map<std::string, std::string> fields;
  for (const std::string& line : Lines(listing)) {
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    fields[line.substr(0, first)] = line.substr(second + 1);
  }
  return fields;
}

struct CheckCase {
  std::vector<std::string> entries;
  std::vector<std::string> options;
  std::vector<std::string> expectedLines;
  std::vector<std::string> expectedReasons;
  int expectedStatus = 0;
  // What --apply then tells on standard error for the files it could not rename.
  std::vector<std::string> expectedApplyReasons;
};

void PrintTo(const CheckCase& param, std::ostream* os) {
  *os << QuotedArguments(param.options) << " in " << QuotedArguments(param.entries);
}

class CliCheck : public ::testing::TestWithParam<CheckCase> {};

// --check lists the outcome --apply will have, tells the reasons and renames nothing; --apply
// on the same folder then writes the marks --check foretold and tells its own reasons.
TEST_P(CliCheck, ForetellsWhatApplyingDoes) {
  const CheckCase& param = GetParam();
  ScratchFolder folder;
  Populate(folder, param.entries);
  const std::vector<std::string> before = FolderContents(folder.path());
  std::vector<std::string> arguments = param.options;
  arguments.push_back(folder.path());
  arguments.insert(arguments.begin(), "--check");

  const CliOutcome checked = RunCli(arguments, "/");

  EXPECT_EQ(checked.exitStatus, param.expectedStatus) << checked.standardError;
  EXPECT_EQ(SortedLines(checked.standardOutput), param.expectedLines);
  EXPECT_EQ(SortedLinesBetween(checked.standardError, "Обработка завершена", ""),
            param.expectedReasons);
  EXPECT_EQ(FolderContents(folder.path()), before);

  arguments.front() = "--apply";
  const CliOutcome applied = RunCli(arguments, "/");

  EXPECT_EQ(applied.exitStatus, param.expectedStatus) << applied.standardError;
  // The mark of "1 renamed" or "+ taken"; a row left alone has none.
  std::map<std::string, std::string> marks = ThirdFields(checked.standardOutput);
  for (auto& [source, field] : marks) field = field.find(' ') == 1 ? field.substr(0, 1) : "";
  EXPECT_EQ(ThirdFields(applied.standardOutput), marks);
  // Told once the folder has been read again, as it then stands.
  EXPECT_EQ(SortedLinesAfterLast(applied.standardError, "Чтение завершено."),
            param.expectedApplyReasons);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CliCheck,
    Values(CheckCase{{"a_1.mp3", "b.txt"},
                     {"--replace", "_", "+"},
                     {"a_1.mp3\ta+1.mp3\t1 renamed"},
                     {},
                     0,
                     {}},
           CheckCase{{"a.mp3", "b_1.mp3"},
                     {"--delete", "a.mp3"},
                     {"a.mp3\t\talone", "b_1.mp3\tb_1.mp3\t1 same"},
                     {},
                     0,
                     {}},
           CheckCase{{"a.mp3", "A.mp3"},
                     {"--case", "lower"},
                     {"A.mp3\ta.mp3\t+ taken", "a.mp3\ta.mp3\t1 same"},
                     {"«A.mp3»: Имя занято: файл «a.mp3» уже есть в каталоге"},
                     1,
                     {"«A.mp3»: Имя занято: файл «a.mp3» уже есть в каталоге"}},
           CheckCase{{"song.mp3", "notes.txt"},
                     {"--replace", "song.mp3", "notes.txt"},
                     {"song.mp3\tnotes.txt\t+ taken"},
                     {"«song.mp3»: Имя занято: файл «notes.txt» уже есть в каталоге"},
                     1,
                     {"«song.mp3»: Имя занято: файл «notes.txt» уже есть в каталоге"}},
           CheckCase{{"a.mp3", "x_a.mp3/"},
                     {"--prefix", "x_"},
                     {"a.mp3\tx_a.mp3\t+ taken"},
                     {"«a.mp3»: Имя занято: папка «x_a.mp3» уже есть в каталоге"},
                     1,
                     {"«a.mp3»: Имя занято: папка «x_a.mp3» уже есть в каталоге"}},
           CheckCase{{"a.mp3", "sub/"},
                     {"--prefix", "sub/"},
                     {"a.mp3\tsub/a.mp3\t1 moved"},
                     {"«a.mp3»: Файл будет перемещён в каталог «sub»"},
                     0,
                     {}},
           CheckCase{{"a.mp3"},
                     {"--prefix", "nowhere/"},
                     {"a.mp3\tnowhere/a.mp3\t+ no-folder"},
                     {"«a.mp3»: Каталога «nowhere» нет"},
                     1,
                     {"«a.mp3»: Файл или каталог не найден"}},
           CheckCase{{"a.mp3"},
                     {"--prefix", std::string(251, 'x')},
                     {"a.mp3\t" + std::string(251, 'x') + "a.mp3\t+ too-long"},
                     {"«a.mp3»: Имя длиннее 255 байт: файловая система его не примет"},
                     1,
                     {"«a.mp3»: Имя длиннее 255 байт: файловая система его не примет"}},
           CheckCase{{"a.mp3"},
                     {"--replace", "a.mp3", ".."},
                     {"a.mp3\t..\t+ invalid"},
                     {"«a.mp3»: Такое имя файлу дать нельзя"},
                     1,
                     {"«a.mp3»: Такое имя файлу дать нельзя"}},
           CheckCase{{"a\tb.mp3", "A\tb.mp3"},
                     {"--case", "lower"},
                     {"A\\tb.mp3\ta\\tb.mp3\t+ taken", "a\\tb.mp3\ta\\tb.mp3\t1 same"},
                     {"«A\\tb.mp3»: Имя занято: файл «a\\tb.mp3» уже есть в каталоге"},
                     1,
                     {"«A\\tb.mp3»: Имя занято: файл «a\\tb.mp3» уже есть в каталоге"}}));

// Two files that get one new name: the one listed first takes it, and the other's reason
// names the first one's row.
TEST(CliCheck, TheSecondFileOfOneNewNameIsRefusedForTheFirstOnesRow) {
  ScratchFolder folder;
  Populate(folder, {"Ab.mp3", "AB.mp3"});

  const CliOutcome outcome = RunCli({"--check", "--case", "lower", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 1);
  const std::vector<std::string> lines = Lines(outcome.standardOutput);
  ASSERT_EQ(lines.size(), 2u) << outcome.standardOutput;
  const std::string first = lines[0].substr(0, lines[0].find('\t'));
  const std::string second = lines[1].substr(0, lines[1].find('\t'));
  EXPECT_EQ(lines[0], first + "\tab.mp3\t1 renamed");
  EXPECT_EQ(lines[1], second + "\tab.mp3\t+ earlier-row");
  EXPECT_EQ(SortedLinesBetween(outcome.standardError, "Обработка завершена", ""),
            std::vector<std::string>{"«" + second + "»: Это имя уже получит файл «" + first + "»"});
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"AB.mp3", "Ab.mp3"}));
}

}  // namespace
}  // namespace velmora::test
