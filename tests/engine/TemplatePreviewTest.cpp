#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/EngineError.h"
#include "engine/FileTable.h"
#include "engine/PreviewRename.h"
#include "engine/Text.h"
#include "tests/support/RecordingReporter.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Values;

TagFields Kino() {
  TagFields tags;
  tags.artist = "Кино";
  tags.title = "Группа крови";
  tags.album = "Группа крови";
  tags.track = "1/11";
  tags.year = "1988";
  tags.anyTag = true;
  return tags;
}

struct TemplateCase {
  const char* name;
  std::u32string nameTemplate;
  std::string source;
  TagFields tags;
  std::string expectedName;
  std::string expectedNote;
};

void PrintTo(const TemplateCase& param, std::ostream* os) { *os << param.name; }

class TemplatePreviewTest : public ::testing::TestWithParam<TemplateCase> {};

// The template gives the base name, and the source's extension, as it stands, follows.
TEST_P(TemplatePreviewTest, GivesTheNameAndTellsWhatItLacks) {
  const TemplateCase& c = GetParam();
  FileTable table;
  table.AddListedFile("/music/" + c.source, c.source);
  table.setTags({c.tags});
  RenamingRules rules;
  rules.useTemplate = true;
  rules.nameTemplate = c.nameTemplate;
  RecordingReporter reporter;

  const std::vector<TemplateNote> notes = PreviewRename(table, rules, reporter);

  EXPECT_EQ(table.text(0, kNewNameColumn), c.expectedName);
  if (c.expectedNote.empty()) {
    EXPECT_THAT(notes, IsEmpty());
  } else {
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0].row, 0);
    EXPECT_EQ(notes[0].reason, c.expectedNote);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Template, TemplatePreviewTest,
    Values(TemplateCase{"TrackArtistTitle", U"%track:2% - %artist% - %title%", "track01.MP3",
                        Kino(), "01 - Кино - Группа крови.MP3", ""},
           TemplateCase{"MissingFieldOutsideASection", U"%artist% - %genre%", "a.mp3", Kino(),
                        "Кино - .mp3", "нет тега «Жанр»"},
           TemplateCase{"MissingFieldInsideASection", U"%artist%[ (%genre%)]", "a.mp3", Kino(),
                        "Кино.mp3", ""},
           TemplateCase{"NoTagsKeepTheSourceName", U"%artist% - %title%", "b_1.mp3", TagFields{},
                        "b_1.mp3", "в файле нет тегов: имя осталось прежним"},
           TemplateCase{"NameAndCounterNeedNoTags", U"%n:3% %name%", "b_1.mp3", TagFields{},
                        "001 b_1.mp3", ""},
           TemplateCase{"NothingButTheExtensionKeepsTheName", U"[%genre%]", "c.mp3", Kino(),
                        "c.mp3", "шаблон не дал имени: имя осталось прежним"},
           TemplateCase{"ASlashOfATagCannotMakeAFolder", U"%artist%", "a.mp3",
                        [] {
                          TagFields tags = Kino();
                          tags.artist = "AC/DC";
                          return tags;
                        }(),
                        "AC_DC.mp3", ""}));

class TemplateRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
      table_.AddListedFile(std::string("/music/") + name, name);
    }
    std::vector<TagFields> tags(3, Kino());
    tags[1].title = "Звезда по имени Солнце";
    table_.setTags(std::move(tags));
    rules_.useTemplate = true;
  }
  std::vector<std::string> NewNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < table_.listedCount(); ++row) {
      names.emplace_back(table_.text(row, kNewNameColumn));
    }
    return names;
  }

  FileTable table_;
  RenamingRules rules_;
  RecordingReporter reporter_;
};

TEST_F(TemplateRulesTest, TheOtherRulesWorkOnTheTemplatesName) {
  rules_.nameTemplate = U"%title%";
  rules_.useReplace = true;
  rules_.replaceWhat = U" ";
  rules_.replaceWith = U"_";
  rules_.caseMode = CaseMode::Upper;
  PreviewRename(table_, rules_, reporter_);
  EXPECT_THAT(NewNames(),
              ElementsAre("ГРУППА_КРОВИ.MP3", "ЗВЕЗДА_ПО_ИМЕНИ_СОЛНЦЕ.MP3", "ГРУППА_КРОВИ.MP3"));
}

TEST_F(TemplateRulesTest, TheCounterRunsFromItsStartByItsStepInRowOrder) {
  rules_.nameTemplate = U"%n:2% %title%";
  rules_.counterStart = U"5";
  rules_.counterStep = U"10";
  PreviewRename(table_, rules_, reporter_);
  EXPECT_THAT(NewNames(), ElementsAre("05 Группа крови.mp3", "15 Звезда по имени Солнце.mp3",
                                      "25 Группа крови.mp3"));
}

// A template with a fault, or a counter that is no number, is told before anything changes:
// not a name, not the status line.
TEST_F(TemplateRulesTest, AFaultIsToldBeforeAnyRowChanges) {
  table_.setText(1, kNewNameColumn, "by hand.mp3");
  for (const auto& [nameTemplate, counterStart] :
       {std::pair<std::u32string, std::u32string>{U"%artst%", U"1"},
        {U"[%artist%", U"1"},
        {U"%title%", U"один"}}) {
    rules_.nameTemplate = nameTemplate;
    rules_.counterStart = counterStart;
    EXPECT_THROW(PreviewRename(table_, rules_, reporter_), EngineError) << ToUtf8(nameTemplate);
    EXPECT_THAT(NewNames(), ElementsAre("", "by hand.mp3", ""));
    EXPECT_THAT(reporter_.statuses, IsEmpty());
  }
}

TEST_F(TemplateRulesTest, WithTheTemplateOffTheTagsChangeNothing) {
  rules_.useTemplate = false;
  PreviewRename(table_, rules_, reporter_);
  EXPECT_THAT(NewNames(), ElementsAre("a.mp3", "b.mp3", "c.mp3"));
}

}  // namespace
}  // namespace velmora
