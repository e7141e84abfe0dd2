#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tags/ByteSource.h"
#include "engine/tags/ParseTags.h"
#include "engine/tags/ReadTags.h"
#include "engine/tags/TextDecoding.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TagBytes.h"

namespace velmora {
namespace {

using namespace tag_bytes;

// Bytes in memory that fail the test on any read outside them and count what is read.
class CheckedBytes final : public ByteSource {
 public:
  explicit CheckedBytes(const std::string& bytes) : bytes_(bytes), memory_(bytes_) {}

  std::uint64_t Size() const override { return bytes_.size(); }

  std::size_t ReadAt(std::uint64_t offset, std::span<char> into) override {
    EXPECT_LE(offset + into.size(), bytes_.size()) << "a read past the end";
    read_ += into.size();
    return memory_.ReadAt(offset, into);
  }

  std::uint64_t read() const { return read_; }

 private:
  std::string bytes_;
  MemoryBytes memory_;
  std::uint64_t read_ = 0;
};

TagFields Parse(const std::string& bytes) {
  CheckedBytes source(bytes);
  return ParseTags(source);
}

struct TagCase {
  std::string name;
  std::string bytes;
  TagFields expected;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<TagCase>& info) { return info.param.name; }

TagFields Tagged(TagFields fields) {
  fields.anyTag = true;
  return fields;
}

// Every text frame that a field takes, in each version's names.
std::string AllFrames(int version) {
  const bool v2 = version == 2;
  return Frame(version, v2 ? "TP1" : "TPE1", Latin1("Artist")) +
         Frame(version, v2 ? "TT2" : "TIT2", Latin1("Title")) +
         Frame(version, v2 ? "TAL" : "TALB", Latin1("Album")) +
         Frame(version, v2 ? "TP2" : "TPE2", Latin1("Various")) +
         Frame(version, v2 ? "TRK" : "TRCK", Latin1("3/12")) +
         Frame(version, v2 ? "TPA" : "TPOS", Latin1("1/2")) +
         Frame(version, v2 ? "TYE" : (version == 4 ? "TDRC" : "TYER"), Latin1("1999")) +
         Frame(version, v2 ? "TCO" : "TCON", Latin1("Jazz"));
}

const TagFields kAllFrames = Tagged({.artist = "Artist",
                                     .title = "Title",
                                     .album = "Album",
                                     .albumArtist = "Various",
                                     .track = "3/12",
                                     .disc = "1/2",
                                     .year = "1999",
                                     .genre = "Jazz"});

// "Кино" and "Группа крови" in Windows-1251.
const std::string kKino = "\xCA\xE8\xED\xEE";
const std::string kBloodType = "\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8";

class TagReading : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagReading, ReadsEveryField) { EXPECT_EQ(Parse(GetParam().bytes), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Id3v2Versions, TagReading,
    ::testing::Values(
        TagCase{"Version22", Id3v2(2, AllFrames(2)) + Audio(), kAllFrames},
        TagCase{"Version23", Id3v2(3, AllFrames(3), 0, 500) + Audio(), kAllFrames},
        TagCase{"Version24", Id3v2(4, AllFrames(4), 0, 500) + Audio(), kAllFrames},
        TagCase{"EmptyTag", Id3v2(3, "", 0, 100) + Audio(), Tagged({})},
        TagCase{"NoTag", Audio(), {}},
        TagCase{"PictureBeforeTexts",
                Id3v2(3, Frame(3, "APIC", Picture(100 * 1024)) + Frame(3, "TIT2", Latin1("T"))) +
                    Audio(),
                Tagged({.title = "T"})},
        TagCase{"OtherFramesPassedOver",
                Id3v2(4, Frame(4, "COMM", Latin1("engXXX")) + Frame(4, "TXXX", Latin1("a\0b")) +
                             Frame(4, "TIT2", Latin1("T"))),
                Tagged({.title = "T"})},
        TagCase{"FirstFrameOfAFieldWins",
                Id3v2(3, Frame(3, "TIT2", Latin1("")) + Frame(3, "TIT2", Latin1("Second")) +
                             Frame(3, "TIT2", Latin1("Third"))),
                Tagged({.title = "Second"})},
        TagCase{"Year24FromRecordingTime", Id3v2(4, Frame(4, "TDRC", Utf8("2001-05-03T10:00"))),
                Tagged({.year = "2001"})}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Encodings, TagReading,
    ::testing::Values(TagCase{"Latin1Windows1251", Id3v2(3, Frame(3, "TPE1", Latin1(kKino))),
                              Tagged({.artist = "Кино"})},
                      TagCase{"Latin1Windows1252", Id3v2(3, Frame(3, "TPE1", Latin1("Bj\xF6rk"))),
                              Tagged({.artist = "Björk"})},
                      TagCase{"Latin1ThatIsUtf8", Id3v2(3, Frame(3, "TPE1", Latin1("Кино"))),
                              Tagged({.artist = "Кино"})},
                      TagCase{"Utf16LittleEndian",
                              Id3v2(3, Frame(3, "TIT2", Utf16(u"Группа крови"))),
                              Tagged({.title = "Группа крови"})},
                      TagCase{"Utf16BigEndian",
                              Id3v2(3, Frame(3, "TIT2", Utf16(u"東京の夜", true))),
                              Tagged({.title = "東京の夜"})},
                      TagCase{"Utf16Surrogates", Id3v2(4, Frame(4, "TIT2", Utf16(u"a\U0001F600b"))),
                              Tagged({.title = "a\U0001F600b"})},
                      TagCase{"Utf16BeWithoutMark", Id3v2(4, Frame(4, "TIT2", Utf16Be(u"Żółć"))),
                              Tagged({.title = "Żółć"})},
                      TagCase{"Utf8", Id3v2(4, Frame(4, "TIT2", Utf8("Café Ñoño"))),
                              Tagged({.title = "Café Ñoño"})},
                      TagCase{"FirstOfSeveralValues",
                              Id3v2(4, Frame(4, "TIT2", Utf8(std::string("One\0Two", 7))) +
                                           Frame(4, "TPE1", Utf16(std::u16string(u"A\0B", 3))) +
                                           Frame(4, "TALB", Latin1(std::string("X\0Y", 3)))),
                              Tagged({.artist = "A", .title = "One", .album = "X"})},
                      TagCase{"TerminatedTexts",
                              Id3v2(3, Frame(3, "TIT2", Utf16(std::u16string(u"T\0", 2))) +
                                           Frame(3, "TPE1", Latin1(std::string("A\0", 2)))),
                              Tagged({.artist = "A", .title = "T"})}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Genres, TagReading,
    ::testing::Values(
        TagCase{"Parenthesised", Id3v2(3, Frame(3, "TCON", Latin1("(17)"))),
                Tagged({.genre = "Rock"})},
        TagCase{"Number", Id3v2(4, Frame(4, "TCON", Utf8("8"))), Tagged({.genre = "Jazz"})},
        TagCase{"ParenthesisedWithRefinement", Id3v2(3, Frame(3, "TCON", Latin1("(80)Folk"))),
                Tagged({.genre = "Folk"})},
        TagCase{"Version22", Id3v2(2, Frame(2, "TCO", Latin1("(52)"))),
                Tagged({.genre = "Electronic"})},
        TagCase{"UnknownNumberAsWritten", Id3v2(3, Frame(3, "TCON", Latin1("(250)"))),
                Tagged({.genre = "(250)"})},
        TagCase{"Name", Id3v2(3, Frame(3, "TCON", Latin1("Synthwave"))),
                Tagged({.genre = "Synthwave"})}),
    CaseName);

// Unsynchronisation, extended headers and the frame flags.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TagReading,
    ::testing::Values(
        TagCase{"UnsynchronisedTag23",
                Id3v2(3,
                      Unsynchronise(Frame(3, "APIC", Picture(3000)) +
                                    Frame(3, "TIT2", Utf16(u"\u00FF\u00FFя")) +
                                    Frame(3, "TPE1", Latin1("\xFF\xFF"))),
                      0x80) +
                    Audio(),
                Tagged({.artist = "яя", .title = "ÿÿя"})},
        TagCase{"UnsynchronisedTag22",
                Id3v2(2,
                      Unsynchronise(Frame(2, "PIC", Picture(5000)) +
                                    Frame(2, "TT2", Utf16(u"\u00FFx"))),
                      0x80),
                Tagged({.title = "ÿx"})},
        TagCase{"ExtendedHeader23",
                Id3v2(3, BigEndian(6, 4) + std::string(6, '\0') + AllFrames(3), 0x40), kAllFrames},
        TagCase{"ExtendedHeaderWithCrc23",
                Id3v2(3,
                      BigEndian(10, 4) + std::string("\x80\0\0\0\0\0\x12\x34\x56\x78", 10) +
                          AllFrames(3),
                      0x40),
                kAllFrames},
        TagCase{"ExtendedHeader24",
                Id3v2(4, Synchsafe(6) + std::string("\x01\0", 2) + AllFrames(4), 0x40), kAllFrames},
        TagCase{"DataLengthIndicator24",
                Id3v2(4, Frame(4, "TIT2", Synchsafe(6) + Latin1("Title"), 0x0001)),
                Tagged({.title = "Title"})},
        TagCase{"FrameUnsynchronised24",
                Id3v2(4, Frame(4, "TIT2", Unsynchronise(Utf16(u"\u00FFa")), 0x0002) +
                             Frame(4, "TPE1", Synchsafe(7) + Unsynchronise(Utf16(u"ÿÿ")), 0x0003)),
                Tagged({.artist = "ÿÿ", .title = "ÿa"})},
        TagCase{"DataLengthEndsTheText24",
                Id3v2(4, Frame(4, "TIT2", Synchsafe(4) + Latin1("Title"), 0x0001)),
                Tagged({.title = "Tit"})},
        TagCase{"GroupedFrames",
                Id3v2(4, Frame(4, "TIT2", "\x07" + Latin1("T"), 0x0040)) +
                    Id3v1("", "", "", "", 0, 255),
                Tagged({.title = "T"})},
        TagCase{"GroupedFrame23", Id3v2(3, Frame(3, "TIT2", "\x07" + Latin1("T"), 0x0020)),
                Tagged({.title = "T"})},
        TagCase{"CompressedAndEncryptedPassedOver",
                Id3v2(3, Frame(3, "TIT2", BigEndian(5, 4) + "xxxx", 0x0080) +
                             Frame(3, "TPE1", "\x01" + Latin1("A"), 0x0040) +
                             Frame(3, "TIT2", Latin1("Plain"))),
                Tagged({.title = "Plain"})},
        TagCase{"CompressedAndEncryptedPassedOver24",
                Id3v2(4, Frame(4, "TIT2", Synchsafe(5) + "xxxx", 0x0009) +
                             Frame(4, "TPE1", "\x01" + Latin1("A"), 0x0004) +
                             Frame(4, "TPE1", Latin1("Plain"))),
                Tagged({.artist = "Plain"})},
        TagCase{"PlainSizes24",
                Id3v2(4, "TIT2" + BigEndian(201, 4) + std::string(2, '\0') +
                             Latin1(std::string(200, 'x')) + Frame(4, "TPE1", Latin1("A"))),
                Tagged({.artist = "A", .title = std::string(200, 'x')})},
        TagCase{"PaddingEndsTheFrames",
                Id3v2(3, Frame(3, "TIT2", Latin1("T")) + std::string(20, '\0') +
                             Frame(3, "TPE1", Latin1("A"))),
                Tagged({.title = "T"})},
        TagCase{"CompressedTag22", Id3v2(2, Frame(2, "TT2", Latin1("T")), 0x40), Tagged({})}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Id3v1AndApe, TagReading,
    ::testing::Values(
        TagCase{
            "Id3v1Windows1251", Audio() + Id3v1(kBloodType, kKino, "", "1988", 0, 17),
            Tagged({.artist = "Кино", .title = "Группа крови", .year = "1988", .genre = "Rock"})},
        TagCase{"Id3v1Windows1252", Audio() + Id3v1("Hyperballad", "Bj\xF6rk", "", "", 0, 255),
                Tagged({.artist = "Björk", .title = "Hyperballad"})},
        TagCase{
            "Id3v1TrailingSpaces", Audio() + Id3v1("Title   ", "A  ", "B", "20  ", 0, 0),
            Tagged(
                {.artist = "A", .title = "Title", .album = "B", .year = "20", .genre = "Blues"})},
        TagCase{"Id3v11Track", Audio() + Id3v1("T", "", "", "", 7, 191),
                Tagged({.title = "T", .track = "7", .genre = "Psybient"})},
        TagCase{"Id3v1UnknownGenre", Audio() + Id3v1("T", "", "", "", 0, 200),
                Tagged({.title = "T"})},
        TagCase{"Id3v1Alone", Id3v1("T", "", "", "", 0, 255), Tagged({.title = "T"})},
        TagCase{"ApeAtTheEnd",
                Audio() + Apev2({{"Title", "Группа крови"},
                                 {"ARTIST", "Кино"},
                                 {"album", "A"},
                                 {"Album Artist", "V"},
                                 {"Track", "2"},
                                 {"Disc", "1"},
                                 {"Year", "1988"},
                                 {"Genre", "Rock"}}),
                Tagged({.artist = "Кино",
                        .title = "Группа крови",
                        .album = "A",
                        .albumArtist = "V",
                        .track = "2",
                        .disc = "1",
                        .year = "1988",
                        .genre = "Rock"})},
        TagCase{"ApeWithoutHeaderBeforeId3v1",
                Audio() + Apev2({{"Title", "Ape"}, {"Cover Art (Front)", "x\0jpeg", 2}}, false) +
                    Id3v1("V1", "V1", "", "", 0, 255),
                Tagged({.artist = "V1", .title = "Ape"})},
        TagCase{"ApeBinaryAndLinkItemsPassedOver",
                Audio() + Apev2({{"Title", "bin", 2}, {"Title", "link", 4}, {"Title", "Text"}}),
                Tagged({.title = "Text"})},
        TagCase{"ApeFirstOfSeveralValues",
                Audio() + Apev2({{"Artist", std::string("One\0Two", 7)}}),
                Tagged({.artist = "One"})}),
    CaseName);

// ID3v2 first, then APEv2, then ID3v1, field by field.
INSTANTIATE_TEST_SUITE_P(
    Precedence, TagReading,
    ::testing::Values(
        TagCase{"FieldByField",
                Id3v2(3, Frame(3, "TIT2", Latin1("V2 title")) + Frame(3, "TPE1", Latin1(""))) +
                    Audio() + Apev2({{"Title", "Ape title"}, {"Artist", "Ape artist"}}) +
                    Id3v1("V1 title", "V1 artist", "V1 album", "1970", 4, 17),
                Tagged({.artist = "Ape artist",
                        .title = "V2 title",
                        .album = "V1 album",
                        .track = "4",
                        .year = "1970",
                        .genre = "Rock"})},
        TagCase{"Id3v2OverId3v1",
                Id3v2(4, Frame(4, "TCON", Utf8("Pop"))) + Audio() + Id3v1("V1", "", "", "", 0, 17),
                Tagged({.title = "V1", .genre = "Pop"})}),
    CaseName);

// Broken tags give what of them can be read, and no read outside the bytes.
INSTANTIATE_TEST_SUITE_P(
    BrokenTags, TagReading,
    ::testing::Values(
        TagCase{"TagPastTheEnd",
                Id3v2(3, Frame(3, "TIT2", Latin1("T")) + Frame(3, "TPE1", Latin1("Artist")))
                    .substr(0, 30),
                Tagged({.title = "T"})},
        TagCase{"FramePastTheTag",
                Id3v2(3, Frame(3, "TIT2", Latin1("T")) + "TPE1" + BigEndian(0xFFFFFFF0, 4) +
                             std::string(2, '\0') + Latin1("A")) +
                    Audio(),
                Tagged({.title = "T"})},
        TagCase{"FrameSizePastTheTagIntoTheAudio",
                Id3v2(4, "TIT2" + Synchsafe(100) + std::string(2, '\0') + Latin1("T")) +
                    Audio(),
                Tagged({})},
        TagCase{"InvalidSynchsafeTagSize",
                std::string("ID3\3\0\0\x80\x80\x80\x80", 10) + Frame(3, "TIT2", Latin1("T")),
                {}},
        TagCase{"ZeroSizeFrames",
                Id3v2(3, Frame(3, "TPE1", "") + Frame(3, "TXXX", "") +
                             Frame(3, "TIT2", Latin1("T"))),
                Tagged({.title = "T"})},
        TagCase{"UnknownEncoding", Id3v2(3, Frame(3, "TIT2", "\x07Title")), Tagged({})},
        TagCase{"InvalidUtf8", Id3v2(4, Frame(4, "TIT2", Utf8("a\xC3(b\xFF"))),
                Tagged({.title = "a\uFFFD(b\uFFFD"})},
        TagCase{"LoneSurrogatesAndOddLength",
                Id3v2(3, Frame(3, "TIT2", Utf16(u"a\xD800" u"b\xDC00") + "c")),
                Tagged({.title = "a\uFFFDb\uFFFD"})},
        TagCase{"ByteOrderMarkAlone", Id3v2(3, Frame(3, "TIT2", "\x01\xFF")), Tagged({})},
        TagCase{"ExtendedHeaderPastTheTag",
                Id3v2(3, BigEndian(0x7FFFFFFF, 4) + Frame(3, "TIT2", Latin1("T")), 0x40),
                Tagged({})},
        TagCase{"ExtendedHeaderTooShort24",
                Id3v2(4, Synchsafe(2) + Frame(4, "TIT2", Latin1("T")), 0x40), Tagged({})},
        TagCase{"PrefixLongerThanTheFrame", Id3v2(4, Frame(4, "TIT2", "ab", 0x0041)),
                Tagged({})},
        TagCase{"UnsynchronisedTagEndingInFF",
                Id3v2(3, Frame(3, "TIT2", Latin1("T")) + "\xFF", 0x80), Tagged({.title = "T"})},
        TagCase{"InvalidFrameId",
                Id3v2(3, Frame(3, "T\x01T2", Latin1("X")) + Frame(3, "TPE1", Latin1("A"))),
                Tagged({})},
        TagCase{"HeaderOnly", std::string("ID3\3\0\0", 6), {}},
        TagCase{"Empty", "", {}},
        TagCase{"ApeCountOfFourBillion",
                [] {
                  std::string ape = Apev2({{"Title", "T"}}, false);
                  ape.replace(ape.size() - 16, 4, LittleEndian(0xFFFFFFFF));
                  return Audio() + ape;
                }(),
                Tagged({.title = "T"})},
        TagCase{"ApeSizePastTheStart",
                [] {
                  std::string ape = Apev2({{"Title", "T"}}, false);
                  ape.replace(ape.size() - 20, 4, LittleEndian(0xFFFFFF00));
                  return ape;
                }(),
                Tagged({})},
        TagCase{"ApeValuePastTheTag",
                [] {
                  std::string ape = Apev2({{"Artist", "A"}, {"Title", "T"}}, false);
                  ape.replace(16, 4, LittleEndian(0x7FFFFFFF));
                  return Audio() + ape;
                }(),
                Tagged({.artist = "A"})},
        TagCase{"ApeKeyWithoutEnd",
                Audio() + Apev2({{std::string(300, 'k'), "v"}, {"Title", "T"}}, false),
                Tagged({})},
        TagCase{"Id3v1TooShortForApe", "APETAGEX" + Id3v1("T", "", "", "", 0, 255),
                Tagged({.title = "T"})}),
    CaseName);

TEST(TagText, IsCutAtACharacterWithinTheLimit) {
  std::string longText;
  for (int count = 0; count < 2000; ++count) longText += "東";
  const TagFields fields =
      Parse(Id3v2(4, Frame(4, "TIT2", Utf8(longText)) + Frame(4, "TPE1", Latin1(longText))) +
            Audio() + Apev2({{"Album", longText}}));
  for (const std::string* field : {&fields.title, &fields.artist, &fields.album}) {
    EXPECT_EQ(*field, longText.substr(0, kMaxFieldBytes / 3 * 3));
  }
}

TEST(TagText, Utf16IsCutWithinTheLimit) {
  const TagFields fields = Parse(Id3v2(3, Frame(3, "TIT2", Utf16(std::u16string(5000, u'ж')))));
  EXPECT_EQ(fields.title.size(), kMaxFieldBytes);
}

// The walk passes over pictures: it reads the first 4 KiB, the frames after the picture and
// the end, not the whole tag.
TEST(TagReadingCost, PassesOverPictures) {
  const std::string bytes =
      Id3v2(3,
            Frame(3, "TIT2", Latin1("T")) + Frame(3, "APIC", Picture(2 << 20)) +
                Frame(3, "TPE1", Latin1("A")),
            0, 1000) +
      Audio() + Id3v1("", "", "V1 album", "", 0, 255);
  CheckedBytes source(bytes);
  EXPECT_EQ(ParseTags(source), Tagged({.artist = "A", .title = "T", .album = "V1 album"}));
  EXPECT_LE(source.read(), 4096u + 4096u + 160u);
}

TEST(TagReadingCost, ReadsANeverEndingTagOnlyAsFarAsTheFile) {
  std::string bytes = Id3v2(4, Frame(4, "TIT2", Latin1("T")) + Frame(4, "APIC", Picture(9000)));
  bytes.replace(6, 4, Synchsafe(0x0FFFFFFF));
  CheckedBytes source(bytes);
  EXPECT_EQ(ParseTags(source), Tagged({.title = "T"}));
  EXPECT_LE(source.read(), bytes.size() + 160);
}

class TagFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.path() + "/" + name;
    WriteFile(path, bytes);
    return path;
  }

  ScratchFolder folder;
};

TEST_F(TagFiles, ReadsAFile) {
  const std::string path = Write(
      "Кино.mp3", Id3v2(3, AllFrames(3), 0, 100) + Audio() + Id3v1(kBloodType, "", "", "", 0, 1));
  EXPECT_EQ(ReadTags(path), kAllFrames);
}

TEST_F(TagFiles, AFileThatCannotBeReadHasNoTags) {
  EXPECT_EQ(ReadTags(folder.path() + "/missing.mp3"), TagFields{});
  EXPECT_EQ(ReadTags(folder.path()), TagFields{});
}

TEST_F(TagFiles, ReadsManyFilesInTheirOrder) {
  std::vector<std::string> paths;
  std::vector<TagFields> expected;
  for (int index = 0; index < 200; ++index) {
    const std::string title = "Title " + std::to_string(index);
    paths.push_back(
        Write(std::to_string(index) + ".mp3", Id3v2(3, Frame(3, "TIT2", Latin1(title))) + Audio()));
    expected.push_back(Tagged({.title = title}));
  }
  for (const int threads : {1, 4, 300}) {
    std::vector<int> reported;
    const std::atomic<bool> stop = false;
    EXPECT_EQ(ReadTagsOfFiles(
                  paths, threads, [&](int done) { reported.push_back(done); }, stop),
              expected);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 200);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  }
}

TEST_F(TagFiles, StopsWhenTold) {
  const std::vector<std::string> paths(50, Write("a.mp3", Id3v2(3, AllFrames(3))));
  const std::atomic<bool> stop = true;
  int last = -1;
  const std::vector<TagFields> tags = ReadTagsOfFiles(
      paths, 4, [&](int done) { last = done; }, stop);
  EXPECT_EQ(tags, std::vector<TagFields>(50));
  EXPECT_EQ(last, 0);
}

}  // namespace
}  // namespace velmora
