#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/support/ScratchFolder.h"

namespace velmora::test {
namespace {

using ::testing::Values;

struct OptionCase {
  std::vector<std::string> options;
  std::string sourceName;
  std::string expectedLine;
};

void PrintTo(const OptionCase& param, std::ostream* os) {
  *os << (param.options.empty() ? "no options" : QuotedArguments(param.options)) << " on "
      << param.sourceName;
}

class CliOptionRules : public ::testing::TestWithParam<OptionCase> {};

// Each option reaches its rule: the preview line shows the new name, and nothing on disk
// changes without --apply.
TEST_P(CliOptionRules, PreviewShowsTheNewName) {
  const OptionCase& param = GetParam();
  ScratchFolder folder;
  folder.CreateFile(param.sourceName);
  std::vector<std::string> arguments = param.options;
  arguments.push_back(folder.path());

  const CliOutcome outcome = RunCli(arguments, "/");

  EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
  EXPECT_EQ(outcome.standardOutput, param.expectedLine);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{param.sourceName});
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliOptionRules,
    Values(
        OptionCase{{}, "song.mp3", "song.mp3\tsong.mp3\n"},
        OptionCase{{"--replace", "_", "+"}, "a_b_c.mp3", "a_b_c.mp3\ta+b+c.mp3\n"},
        OptionCase{
            {"--replace", "_", "+", "--no-recursion"}, "a_b_c.mp3", "a_b_c.mp3\ta+b_c.mp3\n"},
        OptionCase{{"--replace", "-", ""}, "a-b.mp3", "a-b.mp3\tab.mp3\n"},
        OptionCase{{"--replace", "_", "-x"}, "a_b.mp3", "a_b.mp3\ta-xb.mp3\n"},
        OptionCase{{"--prefix", "01 ", "--suffix", "_x"}, "song.mp3", "song.mp3\t01 song_x.mp3\n"},
        OptionCase{{"--prefix", "Трек "}, "song.mp3", "song.mp3\tТрек song.mp3\n"},
        OptionCase{{"--suffix", "_x"}, "song.mp3", "song.mp3\tsong_x.mp3\n"},
        OptionCase{{"--erase-start", "3", "--erase-end", "2"},
                   "01 abcdef.mp3",
                   "01 abcdef.mp3\tabcd.mp3\n"},
        OptionCase{{"--erase-end", "2"}, "01 abcdef.mp3", "01 abcdef.mp3\t01 abcd.mp3\n"},
        OptionCase{{"--erase-start", "-5"}, "song.mp3", "song.mp3\tsong.mp3\n"},
        OptionCase{{"--erase-start", "$2"}, "01song.mp3", "01song.mp3\tsong.mp3\n"},
        OptionCase{{"--delete", "()"}, "a(())b.mp3", "a(())b.mp3\tab.mp3\n"},
        OptionCase{{"--case", "upper", "--ext", "mp3"}, "song.mp3", "song.mp3\tSONG.mp3\n"},
        OptionCase{{"--case", "1", "--ext", "3"}, "song.mp3", "song.mp3\tSONG.mp3\n"},
        OptionCase{{"--case", "lower"}, "Song.MP3", "Song.MP3\tsong.mp3\n"},
        OptionCase{{"--case", "sentence"}, "ДЕНЬ И НОЧЬ.mp3", "ДЕНЬ И НОЧЬ.mp3\tДень и ночь.mp3\n"},
        OptionCase{{"--case", "title"},
                   "my_song-(live) [remix].mp3",
                   "my_song-(live) [remix].mp3\tMy_Song-(Live) [Remix].mp3\n"},
        OptionCase{{"--case", "none", "--ext", "keep"}, "Song.Mp3", "Song.Mp3\tSong.Mp3\n"},
        OptionCase{{"--ext", "MP3"}, "song.mp3", "song.mp3\tsong.MP3\n"},
        OptionCase{{"--ext", "Mp3"}, "song.mp3", "song.mp3\tsong.Mp3\n"},
        OptionCase{{"--ext", "1"}, "mp3", "mp3\tMP3\n"}));

// Windows takes no such character in a name.
#ifndef _WIN32
// A backslash, tab, line feed or carriage return in a name is printed as its escape, so that
// each file stays one line of tab-separated fields; any other control character as it is.
INSTANTIATE_TEST_SUITE_P(
    Escapes, CliOptionRules,
    Values(OptionCase{{}, "a\tb.mp3", "a\\tb.mp3\ta\\tb.mp3\n"},
           OptionCase{
               {"--replace", "\n", " "}, "two\nlines.mp3", "two\\nlines.mp3\ttwo lines.mp3\n"},
           OptionCase{{}, "cr\r.mp3", "cr\\r.mp3\tcr\\r.mp3\n"},
           OptionCase{{}, "bell\a\x1f.mp3", "bell\\x07\\x1f.mp3\tbell\\x07\\x1f.mp3\n"},
           OptionCase{{}, "back\\slash.mp3", "back\\\\slash.mp3\tback\\\\slash.mp3\n"},
           OptionCase{{"--replace", "_", "\t"}, "a_b.mp3", "a_b.mp3\ta\\tb.mp3\n"},
           OptionCase{{"--case", "upper", "--ext", "mp3"},
                      "песня\t\\1.mp3",
                      "песня\\t\\\\1.mp3\tПЕСНЯ\\t\\\\1.mp3\n"}));
#endif

#ifndef _WIN32
// Long fields are checked sixteen bytes at a time: a byte to escape is found at the start, at
// the end of a whole step, in the middle and where only the last, overlapping step reads it.
TEST(CliPreview, EscapesABackslashOrTabWhereverItStandsInALongName) {
  ScratchFolder folder;
  folder.CreateFile("\\abcdefghijk.mp3");
  folder.CreateFile("abcdefghijklmno\t.mp3");
  folder.CreateFile("abcdefghijklmnopq\t.mp3");
  folder.CreateFile("abcdefghijklmnopqrst\\uvwxyzABCDEFGHIJKLMN.mp3");
  folder.CreateFile("abcdefghijklmnopqrstuvwxyz.mp3");

  const CliOutcome outcome = RunCli({folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(
      SortedLines(outcome.standardOutput),
      (std::vector<std::string>{"\\\\abcdefghijk.mp3\t\\\\abcdefghijk.mp3",
                                "abcdefghijklmno\\t.mp3\tabcdefghijklmno\\t.mp3",
                                "abcdefghijklmnopq\\t.mp3\tabcdefghijklmnopq\\t.mp3",
                                "abcdefghijklmnopqrst\\\\uvwxyzABCDEFGHIJKLMN.mp3\t"
                                "abcdefghijklmnopqrst\\\\uvwxyzABCDEFGHIJKLMN.mp3",
                                "abcdefghijklmnopqrstuvwxyz.mp3\tabcdefghijklmnopqrstuvwxyz.mp3"}));
}
#endif

TEST(CliPreview, ListsEveryMp3FileAndWritesTheStatusTextsInOrder) {
  ScratchFolder folder;
  folder.CreateFile("a_b.mp3");
  folder.CreateFile("c.MP3");
  folder.CreateFile("notes.txt");

  const CliOutcome outcome = RunCli({"--replace", "_", " ", "--case", "title", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(SortedLines(outcome.standardOutput),
            (std::vector<std::string>{"a_b.mp3\tA B.mp3", "c.MP3\tC.mp3"}));
  EXPECT_EQ(Lines(outcome.standardError),
            (std::vector<std::string>{
                "Очистка списка...",
                "Список очищен.",
                "Читаю директорию... Пожалуйста подождите.",
                "Чтение завершено. Найдено файлов:2",
                "Предварительный просмотр переименованных файлов. Обработка...",
                "Обработка завершена",
            }));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a_b.mp3", "c.MP3", "notes.txt"}));
}

TEST(CliPreview, FolderDefaultsToTheWorkingDirectoryAndMayBeRelative) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.pathOf("album"));
  folder.CreateFile("album/in_album.mp3");
  folder.CreateFile("top.mp3");

  const CliOutcome inWorkingDirectory = RunCli({}, folder.path());
  const CliOutcome relative = RunCli({"album"}, folder.path());

  EXPECT_EQ(inWorkingDirectory.exitStatus, 0);
  EXPECT_EQ(inWorkingDirectory.standardOutput, "top.mp3\ttop.mp3\n");
  EXPECT_EQ(relative.exitStatus, 0);
  EXPECT_EQ(relative.standardOutput, "in_album.mp3\tin_album.mp3\n");
}

TEST(CliPreview, FolderWithoutMp3FilesPrintsNothingAndSucceeds) {
  ScratchFolder folder;
  folder.CreateFile("notes.txt");

  const CliOutcome outcome = RunCli({"--replace", "_", "+", "--apply", folder.path()}, "/");

  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_NE(outcome.standardError.find("Чтение завершено. Найдено файлов:0\n"), std::string::npos);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes.txt"});
}

}  // namespace
}  // namespace velmora::test
