#include "engine/IntegerConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/EngineError.h"
#include "engine/Text.h"

namespace velmora {
namespace {

using ::testing::Values;

struct ValidCase {
  std::string text;
  std::int32_t expected;
};

void PrintTo(const ValidCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

class ValidCount : public ::testing::TestWithParam<ValidCase> {};

TEST_P(ValidCount, ConvertsToItsValue) {
  EXPECT_EQ(StrToInt(FromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Decimal, ValidCount,
                         Values(ValidCase{"0", 0}, ValidCase{"7", 7}, ValidCase{" 7", 7},
                                ValidCase{"   42", 42}, ValidCase{"+5", 5}, ValidCase{"-3", -3},
                                ValidCase{"-0", 0}, ValidCase{"  -12", -12},
                                ValidCase{"2147483647", 2147483647},
                                ValidCase{"-2147483648", -2147483647 - 1},
                                ValidCase{"000000000000000000042", 42},
                                ValidCase{"-00000000002147483648", -2147483647 - 1}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, ValidCount,
                         Values(ValidCase{"$10", 16}, ValidCase{"0x1F", 31}, ValidCase{"0X1f", 31},
                                ValidCase{"x1f", 31}, ValidCase{"Xff", 255}, ValidCase{" $A", 10},
                                ValidCase{"$7FFFFFFF", 2147483647},
                                ValidCase{"$80000000", -2147483647 - 1}, ValidCase{"$FFFFFFFF", -1},
                                ValidCase{"0xfffffffe", -2}, ValidCase{"$00000000000000FF", 255},
                                ValidCase{"0x0", 0}));

class InvalidCount : public ::testing::TestWithParam<std::string> {};

TEST_P(InvalidCount, FailsNamingTheTextAsTyped) {
  try {
    StrToInt(FromUtf8(GetParam()));
    FAIL() << "converted '" << GetParam() << "'";
  } catch (const EngineError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + GetParam() + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(Empty, InvalidCount, Values("", " ", "   "));

INSTANTIATE_TEST_SUITE_P(SignsAndPrefixesWithoutDigits, InvalidCount,
                         Values("+", "-", "$", "x", "X", "0x", "0X", " $", "+-1", "--1", "- 1"));

INSTANTIATE_TEST_SUITE_P(OutOfRange, InvalidCount,
                         Values("2147483648", "-2147483649", "99999999999999999999", "$100000000",
                                "0x1FFFFFFFF"));

INSTANTIATE_TEST_SUITE_P(SignBeforePrefix, InvalidCount, Values("-$10", "+$10", "-0x1F", "+x1"));

INSTANTIATE_TEST_SUITE_P(TrailingOrForeignCharacters, InvalidCount,
                         Values("7 ", "abc", "12a", "1.5", "1e3", "\t7", "$1G", "0x1F ", "$ 10",
                                "00x1", "семь", "７", "٣", "𝟕"));

}  // namespace
}  // namespace velmora
