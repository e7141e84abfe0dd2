#include "engine/Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/CaseMapping.h"
#include "engine/Reporter.h"

namespace velmora {
namespace {

using ::testing::Values;

TEST(DecodeFileName, ReadsValidUtf8AsUtf8) {
  EXPECT_EQ(DecodeFileName("\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C.mp3"), U"День.mp3");
}

TEST(DecodeFileName, ReadsAnyOtherNameAsWindows1251) {
  EXPECT_EQ(DecodeFileName("\xC4\xE5\xED\xFC.mp3"), U"День.mp3");
  EXPECT_EQ(DecodeFileName("\xA8\xB8\x98\x88"), U"Ёё\uFFFD€");
}

struct DecodeCase {
  std::string bytes;
  Text expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << "<" << c.bytes << ">"; }

// ASCII reads the same in both encodings, up to 0x7F; the first byte above it decides.
class DecodeFileNameTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFileNameTest, ReadsTheNameAsExpected) {
  EXPECT_EQ(DecodeFileName(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, DecodeFileNameTest,
                         Values(DecodeCase{"", U""}, DecodeCase{"track_01.mp3", U"track_01.mp3"},
                                DecodeCase{std::string("\x01 \x7F", 3), U"\u0001 \u007F"},
                                DecodeCase{std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                                DecodeCase{"\x80", U"\u0402"},
                                DecodeCase{"a.mp3\xC0", U"a.mp3\u0410"},
                                DecodeCase{"\xC2\x80", U"\u0080"},
                                DecodeCase{"\xF0\x9F\x8E\xB5", U"\U0001F3B5"}));

// Each component of a path is read on its own: a UTF-8 folder keeps its letters beside a
// Windows-1251 name, which would turn the whole path into Windows-1251.
class DecodePathTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePathTest, ReadsEachComponentOnItsOwn) {
  EXPECT_EQ(DecodePath(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, DecodePathTest,
    Values(
        DecodeCase{
            "/home/\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0/\xCF\xE5\xF1\xED\xFF.mp3",
            U"/home/Музыка/Песня.mp3"},
        DecodeCase{"/\xC0\xEB\xFC\xE1\xEE\xEC/\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C.mp3",
                   U"/Альбом/День.mp3"},
        DecodeCase{"//a.mp3", U"//a.mp3"}, DecodeCase{"music/", U"music/"},
        DecodeCase{"\xCF\xE5\xF1\xED\xFF.mp3", U"Песня.mp3"}, DecodeCase{"/", U"/"},
        DecodeCase{"", U""}));

TEST(Utf8, RoundTripsEveryPlane) {
  const Text text = U"a\u00E9\u0416\u20AC\U0001F3B5";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(U"Ж"), "\xD0\x96");
  EXPECT_EQ(FromUtf8("a\xFF"), U"a\uFFFD");
  EXPECT_EQ(FromUtf8("track_01.mp3"), U"track_01.mp3");
  EXPECT_EQ(ToUtf8(U"track_01.mp3"), "track_01.mp3");
  EXPECT_EQ(ToUtf8(U"a\u007F\u0080"), "a\x7F\xC2\x80");
}

TEST(Utf8, WritingIntoAStringReplacesWhatItHeld) {
  std::string utf8 = "a longer text held before";
  ToUtf8(U"Ж.mp3", utf8);
  EXPECT_EQ(utf8, "\xD0\x96.mp3");
  ToUtf8(U"a.mp3", utf8);
  EXPECT_EQ(utf8, "a.mp3");
  ToUtf8(U"", utf8);
  EXPECT_EQ(utf8, "");
}

TEST(Utf8, WritesAnInvalidCodePointAsTheReplacementCharacter) {
  const char32_t text[] = {U'a', 0xD800, 0x110000, U'b'};
  EXPECT_EQ(ToUtf8(std::u32string_view(text, 4)),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

TEST(CaseMapping, MapsCyrillicAndLatinOneToOne) {
  Text text = U"Ёж ß straße ǅ";
  UpperCaseInPlace(text);
  EXPECT_EQ(text, U"ЁЖ ß STRAßE Ǆ");
  LowerCaseInPlace(text);
  EXPECT_EQ(text, U"ёж ß straße ǆ");
}

TEST(ErrorBoxText, AddsAFullStopAfterACharacterAboveTheDot) {
  EXPECT_EQ(ErrorBoxText("'abc' is not a valid integer value"),
            "'abc' is not a valid integer value.");
  EXPECT_EQ(ErrorBoxText("Done."), "Done.");
  EXPECT_EQ(ErrorBoxText("Wait!"), "Wait!");
  EXPECT_EQ(ErrorBoxText(""), "");
  EXPECT_EQ(ErrorBoxText("Ошибка"), "Ошибка.");
}

}  // namespace
}  // namespace velmora
