#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "platform/windows/WideText.h"

namespace velmora::platform::windows {
namespace {

using ::testing::Values;

struct NameCase {
  std::string label;
  std::wstring wide;
  std::string shown;
  std::string path;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class WideNames : public ::testing::TestWithParam<NameCase> {};

// A lone surrogate reads as U+FFFD, while the path form gives back the very units, which Wine
// cannot show with a file: it makes no such name.
TEST_P(WideNames, ReadAsShownAndComeBackFromThePathFormUnchanged) {
  const NameCase& c = GetParam();
  EXPECT_EQ(ShownUtf8(c.wide), c.shown);
  EXPECT_EQ(PathUtf8(c.wide), c.path);
  EXPECT_EQ(WideFromUtf8(c.path), c.wide);
}

INSTANTIATE_TEST_SUITE_P(
    WideText, WideNames,
    Values(NameCase{"Ascii", L"song.mp3", "song.mp3", "song.mp3"},
           NameCase{"Cyrillic", L"Песня.mp3", "Песня.mp3", "Песня.mp3"},
           NameCase{"SurrogatePair", L"\U0001F3B5.mp3", "\U0001F3B5.mp3", "\U0001F3B5.mp3"},
           NameCase{"LoneHighSurrogate", std::wstring(L"a") + wchar_t(0xD800) + L"b", "a\uFFFDb",
                    "a\xED\xA0\x80"
                    "b"},
           NameCase{"LoneLowSurrogateAtTheEnd", std::wstring(L"a") + wchar_t(0xDFFF), "a\uFFFD",
                    "a\xED\xBF\xBF"},
           NameCase{"LowBeforeHigh", std::wstring(L"") + wchar_t(0xDC00) + wchar_t(0xD800),
                    "\uFFFD\uFFFD", "\xED\xB0\x80\xED\xA0\x80"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

TEST(WideFromUtf8, ReadsAnIllFormedSequenceAsTheReplacementCharacter) {
  EXPECT_EQ(WideFromUtf8("a\xFF"
                         "b"),
            L"a\uFFFDb");
  EXPECT_EQ(WideFromUtf8("\xED\xA0"), L"\uFFFD\uFFFD");
}

// Wine takes paths past MAX_PATH without the prefix as well, so only the paths themselves
// show that the prefix is there.
TEST(LongPath, APathPastMaxPathGetsThePrefixInItsFullForm) {
  const std::wstring folder = L"C:\\" + std::wstring(150, L'd');
  const std::wstring name(150, L'n');
  EXPECT_EQ(LongPath(L"C:\\music\\song.mp3"), L"C:\\music\\song.mp3");
  EXPECT_EQ(LongPath(folder + L"\\" + name), L"\\\\?\\" + folder + L"\\" + name);
  EXPECT_EQ(LongPath(folder + L"/x/../" + name), L"\\\\?\\" + folder + L"\\" + name);
  EXPECT_EQ(LongPath(L"\\\\server\\share\\" + name + L"\\" + name),
            L"\\\\?\\UNC\\server\\share\\" + name + L"\\" + name);
  const std::wstring prefixed = L"\\\\?\\" + folder + L"\\" + name;
  EXPECT_EQ(LongPath(prefixed), prefixed);
}

}  // namespace
}  // namespace velmora::platform::windows
