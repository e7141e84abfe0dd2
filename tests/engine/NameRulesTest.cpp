#include "platform/NameRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ios>
#include <ostream>
#include <string>

#include "engine/ApplyOutlook.h"
#include "engine/FileTable.h"
#include "platform/CurrentFolder.h"
#include "tests/support/ScratchFolder.h"

namespace velmora {
namespace {

struct NameCase {
  std::string name;
  bool mayBeGiven;
  bool tooLong;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, TellWhatAFolderTakes) {
  EXPECT_EQ(platform::NameMayBeGiven(GetParam().name), GetParam().mayBeGiven);
  EXPECT_EQ(platform::NameTooLong(GetParam().name), GetParam().tooLong);
}

// 255 two-byte characters are 510 bytes but 255 UTF-16 units; a character beyond the BMP is
// two units.
const std::string k255Cyrillic = [] {
  std::string name;
  for (int k = 0; k < 255; ++k) name += "д";
  return name;
}();

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Windows, NameRules,
    ::testing::Values(NameCase{"song.mp3", true, false}, NameCase{"a:b.mp3", false, false},
                      NameCase{"what?.mp3", false, false}, NameCase{"x*y", false, false},
                      NameCase{"tab\there", false, false}, NameCase{"trailing.", false, false},
                      NameCase{"trailing ", false, false}, NameCase{"con.mp3", false, false},
                      NameCase{"LPT1", false, false}, NameCase{"com0.mp3", true, false},
                      NameCase{"console.mp3", true, false}, NameCase{"CONIN$", false, false},
                      NameCase{"conout$.mp3", false, false}, NameCase{"conin.mp3", true, false},
                      NameCase{"COM¹.mp3", false, false}, NameCase{"lpt³", false, false},
                      NameCase{"com⁴.mp3", true, false}, NameCase{"COM¹¹.mp3", true, false},
                      NameCase{k255Cyrillic, true, false}, NameCase{k255Cyrillic + "д", true, true},
                      NameCase{std::string(127, 'x') + "\xF0\x9F\x8E\xB5", true, false},
                      NameCase{std::string(254, 'x') + "\xF0\x9F\x8E\xB5", true, true}));
#else
INSTANTIATE_TEST_SUITE_P(Linux, NameRules,
                         ::testing::Values(NameCase{"song.mp3", true, false},
                                           NameCase{"a:b?*.mp3", true, false},
                                           NameCase{"con.mp3", true, false},
                                           NameCase{"trailing.", true, false},
                                           NameCase{std::string("x\0y", 3), false, false},
                                           NameCase{std::string(255, 'x'), true, false},
                                           NameCase{std::string(256, 'x'), true, true},
                                           NameCase{k255Cyrillic, true, true}));
#endif

struct CharacterCase {
  char32_t character;
  bool mayStand;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<std::uint32_t>(c.character);
}

class CharacterInName : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterInName, IsAsThePlatformTakesIt) {
  EXPECT_EQ(platform::CharacterMayStandInName(GetParam().character), GetParam().mayStand);
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Windows, CharacterInName,
                         ::testing::Values(CharacterCase{U'a', true}, CharacterCase{U'Ж', true},
                                           CharacterCase{U' ', true}, CharacterCase{U'.', true},
                                           CharacterCase{U'\x7F', true},
                                           CharacterCase{U'\U0001F3B5', true},
                                           CharacterCase{U'\0', false}, CharacterCase{U'\t', false},
                                           CharacterCase{U'\x1F', false},
                                           CharacterCase{U'/', false}, CharacterCase{U'\\', false},
                                           CharacterCase{U':', false}, CharacterCase{U'*', false},
                                           CharacterCase{U'?', false}, CharacterCase{U'"', false},
                                           CharacterCase{U'<', false}, CharacterCase{U'>', false},
                                           CharacterCase{U'|', false}));
#else
INSTANTIATE_TEST_SUITE_P(Linux, CharacterInName,
                         ::testing::Values(CharacterCase{U'a', true}, CharacterCase{U'Ж', true},
                                           CharacterCase{U'\t', true}, CharacterCase{U'\\', true},
                                           CharacterCase{U':', true}, CharacterCase{U'*', true},
                                           CharacterCase{U'?', true}, CharacterCase{U'"', true},
                                           CharacterCase{U'|', true},
                                           CharacterCase{U'\U0001F3B5', true},
                                           CharacterCase{U'/', false},
                                           CharacterCase{U'\0', false}));
#endif

struct PredictionCase {
  std::string newName;
  Outlook outlook;
};

void PrintTo(const PredictionCase& c, std::ostream* os) { *os << '"' << c.newName << '"'; }

class PredictionByTheRules : public ::testing::TestWithParam<PredictionCase> {};

// The prediction asks the platform what separates names and what a name may hold.
TEST_P(PredictionByTheRules, OfARename) {
  const ScratchFolder folder;
  folder.CreateFile("a.mp3");
  std::filesystem::create_directory(NativePath(folder.pathOf("sub")));
  FileTable table;
  table.setFolderPrefix(folder.path() + platform::kPathSeparator);
  table.StartFolderEntries(false);
  table.AddListedFile(folder.pathOf("a.mp3"), "a.mp3");
  table.AddOtherEntry("sub", platform::EntryKind::kFolder);
  table.setText(0, kNewNameColumn, GetParam().newName);

  EXPECT_EQ(PredictApply(table).front().outlook, GetParam().outlook);
}

// A device name has a reason of its own: the name is neither taken nor malformed.
TEST(PredictionByTheRules, TellsADeviceNameByItsOwnReason) {
  const std::string reason =
      OutlookReason(RowOutlook{Outlook::kDeviceName, platform::EntryKind::kFile, {}});
  EXPECT_EQ(reason, "Это имя устройства: файлу его дать нельзя");
  EXPECT_NE(reason,
            OutlookReason(RowOutlook{Outlook::kInvalidName, platform::EntryKind::kFile, {}}));
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Windows, PredictionByTheRules,
                         ::testing::Values(PredictionCase{"x.mp3", Outlook::kRenamed},
                                           PredictionCase{"sub\\x.mp3", Outlook::kMovedToFolder},
                                           PredictionCase{"sub/x.mp3", Outlook::kMovedToFolder},
                                           PredictionCase{"\\x.mp3", Outlook::kRenamed},
                                           PredictionCase{"a:b.mp3", Outlook::kInvalidName},
                                           PredictionCase{"con.mp3", Outlook::kDeviceName},
                                           PredictionCase{"CONOUT$.mp3", Outlook::kDeviceName},
                                           PredictionCase{"sub\\LPT²", Outlook::kDeviceName},
                                           PredictionCase{"sub\\", Outlook::kInvalidName}));
#else
INSTANTIATE_TEST_SUITE_P(Linux, PredictionByTheRules,
                         ::testing::Values(PredictionCase{"x.mp3", Outlook::kRenamed},
                                           PredictionCase{"sub/x.mp3", Outlook::kMovedToFolder},
                                           PredictionCase{"sub\\x.mp3", Outlook::kRenamed},
                                           PredictionCase{"a:b.mp3", Outlook::kRenamed},
                                           PredictionCase{"con.mp3", Outlook::kRenamed}));
#endif

}  // namespace
}  // namespace velmora
