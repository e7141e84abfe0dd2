// Compares what the tag reader reads with what TagLib reads, field by field, on files whose
// tags TagLib wrote onto a real MP3 file and on files with tags built by hand.
#include <gtest/gtest.h>
#include <taglib/apetag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v1genres.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/tags/Genres.h"
#include "engine/tags/ReadTags.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TagBytes.h"

namespace velmora {
namespace {

using namespace tag_bytes;

std::string Utf8(const TagLib::String& text) { return text.to8Bit(true); }

void Fill(std::string& field, const std::string& next) {
  if (field.empty()) field = next;
}

std::string FirstValue(const TagLib::PropertyMap& properties, const char* key) {
  const auto found = properties.find(key);
  return found == properties.end() || found->second.isEmpty() ? "" : Utf8(found->second.front());
}

// What TagLib reads: each field from ID3v2, else APEv2, else ID3v1.
TagFields TagLibFields(const std::string& path) {
  TagLib::MPEG::File file(path.c_str(), false);
  TagFields fields;
  std::vector<TagLib::Tag*> tags;
  if (file.hasID3v2Tag()) tags.push_back(file.ID3v2Tag());
  if (file.hasAPETag()) tags.push_back(file.APETag());
  if (file.hasID3v1Tag()) tags.push_back(file.ID3v1Tag());
  for (TagLib::Tag* tag : tags) {
    const TagLib::PropertyMap properties = tag->properties();
    Fill(fields.artist, Utf8(tag->artist()));
    Fill(fields.title, Utf8(tag->title()));
    Fill(fields.album, Utf8(tag->album()));
    Fill(fields.albumArtist, FirstValue(properties, "ALBUMARTIST"));
    Fill(fields.track, FirstValue(properties, "TRACKNUMBER"));
    Fill(fields.disc, FirstValue(properties, "DISCNUMBER"));
    Fill(fields.year, tag->year() == 0 ? "" : std::to_string(tag->year()));
    Fill(fields.genre, Utf8(tag->genre()));
  }
  fields.anyTag = !tags.empty();
  return fields;
}

struct Texts {
  std::string artist, title, album, albumArtist, track, disc, year, genre;
};

TagLib::String Unicode(const std::string& utf8) {
  return TagLib::String(utf8, TagLib::String::UTF8);
}

void Write(TagLib::Tag* tag, const Texts& texts) {
  tag->setArtist(Unicode(texts.artist));
  tag->setTitle(Unicode(texts.title));
  tag->setAlbum(Unicode(texts.album));
  tag->setGenre(Unicode(texts.genre));
  TagLib::PropertyMap properties = tag->properties();
  const auto set = [&](const char* key, const std::string& value) {
    if (!value.empty()) properties.replace(key, TagLib::StringList(Unicode(value)));
  };
  set("ALBUMARTIST", texts.albumArtist);
  set("TRACKNUMBER", texts.track);
  set("DISCNUMBER", texts.disc);
  set("DATE", texts.year);
  tag->setProperties(properties);
}

TagLib::ID3v2::AttachedPictureFrame* Cover(std::size_t size) {
  auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
  frame->setMimeType("image/jpeg");
  frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
  frame->setPicture(TagLib::ByteVector(Picture(size).data(), static_cast<unsigned>(size)));
  return frame;
}

const Texts kLatin = {"Björk", "Café Ñoño", "Début", "Various", "3/12", "1/2", "1993", "Pop"};
const Texts kCyrillic = {"Кино", "Группа крови", "Группа крови", "Виктор Цой", "1",
                         "1",    "1988",         "Рок"};
const Texts kEast = {"東京", "東京の夜", "Ελληνικά", "Żółć gęślą", "12", "2/2", "2020", "(17)"};

struct TagLibCase {
  std::string name;
  std::function<void(TagLib::MPEG::File&)> write;
  int tags;
  TagLib::ID3v2::Version version = TagLib::ID3v2::v4;
};

class TagLibComparison : public ::testing::TestWithParam<TagLibCase> {
 protected:
  std::string Copy() {
    const std::string path = folder.path() + "/" + GetParam().name + ".mp3";
    std::filesystem::copy_file(std::string(VELMORA_MP3_FIXTURES) + "/short.mp3", path);
    return path;
  }

  ScratchFolder folder;
};

TEST_P(TagLibComparison, ReadsWhatTagLibReads) {
  const std::string path = Copy();
  {
    TagLib::MPEG::File file(path.c_str(), false);
    GetParam().write(file);
    ASSERT_TRUE(file.save(GetParam().tags, TagLib::File::StripOthers, GetParam().version,
                          TagLib::File::DoNotDuplicate));
  }
  const TagFields expected = TagLibFields(path);
  ASSERT_TRUE(expected.anyTag);
  EXPECT_EQ(ReadTags(path), expected);
}

void InEncoding(TagLib::String::Type encoding, const std::function<void()>& write) {
  TagLib::ID3v2::FrameFactory::instance()->setDefaultTextEncoding(encoding);
  write();
  TagLib::ID3v2::FrameFactory::instance()->setDefaultTextEncoding(TagLib::String::Latin1);
}

TagLibCase Id3v2Case(std::string name, TagLib::ID3v2::Version version,
                     TagLib::String::Type encoding, Texts texts, std::size_t cover = 0) {
  return {std::move(name),
          [=](TagLib::MPEG::File& file) {
            InEncoding(encoding, [&] {
              if (cover != 0) file.ID3v2Tag(true)->addFrame(Cover(cover));
              Write(file.ID3v2Tag(true), texts);
            });
          },
          TagLib::MPEG::File::ID3v2, version};
}

INSTANTIATE_TEST_SUITE_P(
    WrittenByTagLib, TagLibComparison,
    ::testing::Values(
        Id3v2Case("Version23Latin1", TagLib::ID3v2::v3, TagLib::String::Latin1, kLatin),
        Id3v2Case("Version23Utf16", TagLib::ID3v2::v3, TagLib::String::UTF16, kCyrillic),
        Id3v2Case("Version24Utf8", TagLib::ID3v2::v4, TagLib::String::UTF8, kEast),
        Id3v2Case("Version24Utf16", TagLib::ID3v2::v4, TagLib::String::UTF16, kCyrillic),
        Id3v2Case("Version24Utf16Be", TagLib::ID3v2::v4, TagLib::String::UTF16BE, kEast),
        Id3v2Case("Version23Cover100KiB", TagLib::ID3v2::v3, TagLib::String::UTF16, kCyrillic,
                  100 * 1024),
        Id3v2Case("Version24Cover2MiB", TagLib::ID3v2::v4, TagLib::String::UTF8, kEast,
                  2 * 1024 * 1024),
        TagLibCase{
            "Id3v1",
            [](TagLib::MPEG::File& file) {
              Write(file.ID3v1Tag(true), {"Artist", "Title", "Album", "", "7", "", "1999", "Jazz"});
            },
            TagLib::MPEG::File::ID3v1},
        TagLibCase{"Apev2", [](TagLib::MPEG::File& file) { Write(file.APETag(true), kCyrillic); },
                   TagLib::MPEG::File::APE},
        TagLibCase{"AllThree",
                   [](TagLib::MPEG::File& file) {
                     InEncoding(TagLib::String::UTF8, [&] {
                       file.ID3v2Tag(true)->addFrame(Cover(100 * 1024));
                       file.ID3v2Tag(true)->setTitle(Unicode("Заголовок"));
                     });
                     Write(file.APETag(true),
                           {"Ape artist", "Ape title", "", "Ape various", "", "2", "", ""});
                     Write(file.ID3v1Tag(true),
                           {"V1 artist", "V1 title", "V1 album", "", "9", "", "1975", "Rock"});
                   },
                   TagLib::MPEG::File::AllTags}),
    [](const auto& info) { return info.param.name; });

// Tags built by hand that TagLib writes otherwise or not at all. (An extended header of 2.3
// is left out: TagLib takes its size for one of 2.4.)
class HandBuiltComparison : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(HandBuiltComparison, ReadsWhatTagLibReads) {
  const ScratchFolder folder;
  const std::string path = folder.path() + "/tagged.mp3";
  const std::string audio = ReadFile(std::string(VELMORA_MP3_FIXTURES) + "/short.mp3");
  WriteFile(path, GetParam().first + audio + GetParam().second);
  const TagFields expected = TagLibFields(path);
  ASSERT_TRUE(expected.anyTag);
  EXPECT_EQ(ReadTags(path), expected);
}

std::string TextFrames(int version) {
  return Frame(version, version == 2 ? "TT2" : "TIT2", Utf16(u"\u00FF\u00FFÿ")) +
         Frame(version, version == 2 ? "TP1" : "TPE1", Latin1("Caf\xE9")) +
         Frame(version, version == 2 ? "TCO" : "TCON", Latin1("(17)"));
}

INSTANTIATE_TEST_SUITE_P(
    HandBuilt, HandBuiltComparison,
    ::testing::Values(
        std::pair{Id3v2(2, TextFrames(2), 0, 64), std::string()},
        std::pair{Id3v2(3, Unsynchronise(Frame(3, "APIC", Picture(3000)) + TextFrames(3)), 0x80),
                  std::string()},
        std::pair{Id3v2(4, Frame(4, "TIT2", Synchsafe(7) + Unsynchronise(Utf16(u"ÿÿ")), 0x0003) +
                               Frame(4, "TPE1", Synchsafe(6) + Latin1("Artist"), 0x0001)),
                  std::string()},
        std::pair{std::string(), Id3v1("Title", "Artist", "Album", "2001", 5, 17)},
        std::pair{std::string(),
                  Apev2({{"Title", "Ape"}, {"Cover Art (Front)", "x\0jpeg", 2}}, false) +
                      Id3v1("V1", "V1 artist", "", "", 0, 255)}));

TEST(TagLibGenres, NamesEveryId3v1GenreAlike) {
  for (unsigned number = 0; number < 256; ++number) {
    EXPECT_EQ(std::string(GenreName(number)), Utf8(TagLib::ID3v1::genre(static_cast<int>(number))))
        << number;
  }
}

}  // namespace
}  // namespace velmora
