#include "platform/Utf8Codec.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::utf8 {
namespace {

// The bytes where the ranges of lead and trail bytes begin and end.
constexpr std::uint8_t kEdgeBytes[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                       0xA0, 0xBF, 0xC0, 0xC2, 0xF4, 0xFF};

// Each code point, with the offset after it, as ICU's U8_NEXT reads `bytes` (-1 for an
// ill-formed sequence), and as NextCodePoint does.
std::vector<std::int64_t> ReadByIcu(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int64_t> read;
  const auto length = static_cast<std::int32_t>(bytes.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes.data(), i, length, c);
    read.push_back(c);
    read.push_back(i);
  }
  return read;
}

std::vector<std::int64_t> ReadByCodec(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int64_t> read;
  for (std::size_t i = 0; i < bytes.size();) {
    const char32_t c = NextCodePoint(bytes.data(), i, bytes.size());
    read.push_back(c == kIllFormed ? -1 : static_cast<std::int64_t>(c));
    read.push_back(static_cast<std::int64_t>(i));
  }
  return read;
}

// Every one- and two-byte sequence, every pair followed by each edge byte, and every pair
// led by a four-byte lead followed by each pair of them, covers every lead byte with each
// range of trail bytes at each position, and every cut-off sequence.
TEST(Utf8Codec, ReadsEverySequenceAsIcuDoes) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(first),
                                         static_cast<std::uint8_t>(second)};
      ASSERT_EQ(ReadByCodec(bytes), ReadByIcu(bytes)) << first << " " << second;
      for (std::uint8_t third : kEdgeBytes) {
        bytes.resize(2);
        bytes.push_back(third);
        ASSERT_EQ(ReadByCodec(bytes), ReadByIcu(bytes)) << first << " " << second << " " << +third;
        if (first < 0xF0) continue;
        for (std::uint8_t fourth : kEdgeBytes) {
          bytes.resize(3);
          bytes.push_back(fourth);
          ASSERT_EQ(ReadByCodec(bytes), ReadByIcu(bytes));
        }
      }
    }
  }
}

TEST(Utf8Codec, WritesEveryCodePointAsIcuDoesAndTellsItsLength) {
  std::string written;
  for (char32_t c = 0; c <= 0x110001; ++c) {
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool failed = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(c), failed);
    if (failed) {
      length = 0;
      U8_APPEND_UNSAFE(buffer, length, 0xFFFD);
    }
    written.clear();
    AppendCodePoint(c, written);
    ASSERT_EQ(written,
              std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length)))
        << static_cast<std::uint32_t>(c);
    ASSERT_EQ(EncodedLength(c), written.size()) << static_cast<std::uint32_t>(c);
  }
  written.clear();
  AppendCodePoint(0xFFFFFFFF, written);
  EXPECT_EQ(written, "\xEF\xBF\xBD");
  EXPECT_EQ(EncodedLength(0xFFFFFFFF), 3U);
}

}  // namespace
}  // namespace velmora::utf8
