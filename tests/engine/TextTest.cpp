#include "engine/Text.h"

#include <gtest/gtest.h>

#include "engine/CaseMapping.h"
#include "engine/Reporter.h"

namespace velmora {
namespace {

TEST(DecodeFileName, ReadsValidUtf8AsUtf8) {
  EXPECT_EQ(DecodeFileName("\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C.mp3"), U"День.mp3");
}

TEST(DecodeFileName, ReadsAnyOtherNameAsWindows1251) {
  EXPECT_EQ(DecodeFileName("\xC4\xE5\xED\xFC.mp3"), U"День.mp3");
  EXPECT_EQ(DecodeFileName("\xA8\xB8\x98\x88"), U"Ёё\uFFFD€");
}

TEST(Utf8, RoundTripsEveryPlane) {
  const Text text = U"a\u00E9\u0416\u20AC\U0001F3B5";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(U"Ж"), "\xD0\x96");
  EXPECT_EQ(FromUtf8("a\xFF"), U"a\uFFFD");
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
