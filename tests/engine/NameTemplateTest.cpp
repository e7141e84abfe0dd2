#include "engine/NameTemplate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {
namespace {

using ::testing::Values;

// One file's values as a tag reader gives them.
TemplateValues Kino() {
  return {.artist = "Кино",
          .title = "Группа крови",
          .album = "Звезда по имени Солнце",
          .albumArtist = "Виктор Цой",
          .track = "3/12",
          .disc = "1/2",
          .year = "1988",
          .genre = "Rock",
          .name = "03 kino",
          .counter = 7};
}

// The values with no tag at all.
TemplateValues Untagged() { return {.name = "03 kino", .counter = 7}; }

NameTemplate Parsed(const std::string& text) {
  TemplateParse parse = NameTemplate::Parse(text);
  if (const TemplateError* error = std::get_if<TemplateError>(&parse)) {
    ADD_FAILURE() << "«" << text << "» is refused: " << error->message;
    return std::get<NameTemplate>(NameTemplate::Parse(""));
  }
  return std::get<NameTemplate>(std::move(parse));
}

std::vector<TemplateField> AsVector(const MissingFields& missing) {
  return std::vector<TemplateField>(missing.begin(), missing.end());
}

struct EvaluationCase {
  std::string text;
  TemplateValues values;
  std::string name;
  std::vector<TemplateField> missing;
};

void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class TemplateEvaluation : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(TemplateEvaluation, GivesTheNameAndWhatItMisses) {
  const NameTemplate nameTemplate = Parsed(GetParam().text);
  const NameTemplate::Evaluation evaluation = nameTemplate.Evaluate(GetParam().values);
  EXPECT_EQ(evaluation.name, GetParam().name);
  EXPECT_EQ(AsVector(evaluation.missing), GetParam().missing);
}

// The same into a string that held another name.
TEST_P(TemplateEvaluation, ReplacesWhatTheStringHeld) {
  const NameTemplate nameTemplate = Parsed(GetParam().text);
  std::string name = "прежнее имя, длиннее нового";
  const MissingFields missing = nameTemplate.Evaluate(GetParam().values, name);
  EXPECT_EQ(name, GetParam().name);
  EXPECT_EQ(AsVector(missing), GetParam().missing);
}

TemplateValues With(TemplateValues values, std::string_view TemplateValues::*field,
                    std::string_view value) {
  values.*field = value;
  return values;
}

TemplateValues WithCounter(std::int64_t counter) {
  TemplateValues values = Kino();
  values.counter = counter;
  return values;
}

using TV = TemplateValues;
using enum TemplateField;

INSTANTIATE_TEST_SUITE_P(
    Fields, TemplateEvaluation,
    Values(EvaluationCase{"%artist%", Kino(), "Кино", {}},
           EvaluationCase{"%title%", Kino(), "Группа крови", {}},
           EvaluationCase{"%album%", Kino(), "Звезда по имени Солнце", {}},
           EvaluationCase{"%albumartist%", Kino(), "Виктор Цой", {}},
           EvaluationCase{"%track%", Kino(), "3", {}},
           EvaluationCase{"%track%", With(Kino(), &TV::track, "7"), "7", {}},
           EvaluationCase{"%disc%", Kino(), "1", {}}, EvaluationCase{"%year%", Kino(), "1988", {}},
           EvaluationCase{"%genre%", Kino(), "Rock", {}},
           EvaluationCase{"%name%", Kino(), "03 kino", {}}, EvaluationCase{"%n%", Kino(), "7", {}},
           EvaluationCase{"%n%", WithCounter(-12), "-12", {}},
           EvaluationCase{"%track% - %artist% - %title%", Kino(), "3 - Кино - Группа крови", {}},
           EvaluationCase{"%title%%artist%", Kino(), "Группа кровиКино", {}},
           EvaluationCase{
               "Сборник — %artist% «%title%»", Kino(), "Сборник — Кино «Группа крови»", {}},
           EvaluationCase{"", Kino(), "", {}}, EvaluationCase{"%%", Kino(), "%", {}},
           EvaluationCase{"100%% %title%", Kino(), "100% Группа крови", {}},
           EvaluationCase{"%%%n%%%", Kino(), "%7%", {}},
           EvaluationCase{"%%artist%%", Kino(), "%artist%", {}}));

// A number field at a width takes its leading digits; one with none stands as it is.
INSTANTIATE_TEST_SUITE_P(
    Widths, TemplateEvaluation,
    Values(EvaluationCase{"%track:2%", Kino(), "03", {}},
           EvaluationCase{"%track:3%", With(Kino(), &TV::track, "7"), "007", {}},
           EvaluationCase{"%track:9%", Kino(), "000000003", {}},
           EvaluationCase{"%track:1%", With(Kino(), &TV::track, "12/12"), "12", {}},
           EvaluationCase{"%track:2%", With(Kino(), &TV::track, "123"), "123", {}},
           EvaluationCase{"%track:2%", With(Kino(), &TV::track, "7a"), "07", {}},
           EvaluationCase{"%track:2%", With(Kino(), &TV::track, "A1"), "A1", {}},
           EvaluationCase{"%track:2%", With(Kino(), &TV::track, "/12"), "", {kTrack}},
           EvaluationCase{"%disc:2%", Kino(), "01", {}},
           EvaluationCase{"%year:4%", With(Kino(), &TV::year, "1988-05-03"), "1988", {}},
           EvaluationCase{"%year%", With(Kino(), &TV::year, "1988-05-03"), "1988-05-03", {}},
           EvaluationCase{"%n:3%", Kino(), "007", {}},
           EvaluationCase{"%n:3%", WithCounter(1234), "1234", {}},
           EvaluationCase{"%n:3%", WithCounter(-5), "-5", {}}));

// A section goes when a field directly inside it is empty; an empty field outside every
// section is reported, once each, in the template's order.
INSTANTIATE_TEST_SUITE_P(
    Sections, TemplateEvaluation,
    Values(EvaluationCase{"%artist%[ - %album%]", Kino(), "Кино - Звезда по имени Солнце", {}},
           EvaluationCase{"%artist%[ - %album%]", With(Kino(), &TV::album, ""), "Кино", {}},
           // The text after a section left out stays.
           EvaluationCase{"%title%[ (%album%)] - %artist%",
                          With(Kino(), &TV::album, ""),
                          "Группа крови - Кино",
                          {}},
           EvaluationCase{"[%album% x]y%title%", With(Kino(), &TV::album, ""), "yГруппа крови", {}},
           EvaluationCase{"[%track:2%. ]%title%", Untagged(), "", {kTitle}},
           EvaluationCase{"[%artist% - %title%]", With(Kino(), &TV::title, ""), "", {}},
           EvaluationCase{"[Сборник]", Untagged(), "Сборник", {}},
           EvaluationCase{"[]%n%", Kino(), "7", {}},
           EvaluationCase{"%title%[ (%album%[, %year%])]",
                          With(Kino(), &TV::year, ""),
                          "Группа крови (Звезда по имени Солнце)",
                          {}},
           EvaluationCase{
               "%title%[ (%album%[, %year%])]", With(Kino(), &TV::album, ""), "Группа крови", {}},
           EvaluationCase{"%title%[ (%album%[, %year%])]",
                          Kino(),
                          "Группа крови (Звезда по имени Солнце, 1988)",
                          {}},
           EvaluationCase{"[%album% ]%album%", With(Kino(), &TV::album, ""), "", {kAlbum}},
           EvaluationCase{"%artist% - %title% - %artist%", Untagged(), " -  - ", {kArtist, kTitle}},
           EvaluationCase{"%genre%[%year%]%title%%genre%", Untagged(), "", {kGenre, kTitle}},
           EvaluationCase{"%n:2% %name%", Untagged(), "07 03 kino", {}}));

// A value's character that no name may hold becomes "_"; the template's own text stays as
// typed, and a value's byte that is not UTF-8 reads as U+FFFD.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Characters, TemplateEvaluation,
    Values(EvaluationCase{"%title%",
                          With(Kino(), &TV::title, "a\\b/c:d*e?f\"g<h>i|j"),
                          "a_b_c_d_e_f_g_h_i_j",
                          {}},
           EvaluationCase{
               "%artist%", With(Kino(), &TV::artist, "Кино\tи\x1Fещё"), "Кино_и_ещё", {}},
           EvaluationCase{"%n%: %title%?", Kino(), "7: Группа крови?", {}},
           EvaluationCase{"%name%", With(Kino(), &TV::name, "a\xFF"), "a\uFFFD", {}}));
#else
INSTANTIATE_TEST_SUITE_P(
    Characters, TemplateEvaluation,
    Values(EvaluationCase{"%title%", With(Kino(), &TV::title, "AC/DC: Live?"), "AC_DC: Live?", {}},
           EvaluationCase{
               "%title%", With(Kino(), &TV::title, std::string_view("a\0b", 3)), "a_b", {}},
           EvaluationCase{"%title%", With(Kino(), &TV::title, "a\\b*c|d\te"), "a\\b*c|d\te", {}},
           EvaluationCase{"%artist%/%title%", Kino(), "Кино/Группа крови", {}},
           EvaluationCase{"%track%", With(Kino(), &TV::track, "3\xD0"), "3\uFFFD", {}},
           EvaluationCase{"%name%",
                          With(Kino(), &TV::name, "\xC4\xE5\xED\xFC"),
                          "\uFFFD\uFFFD\uFFFD\uFFFD",
                          {}}));
#endif

struct ErrorCase {
  std::string text;
  std::string message;
  std::size_t position;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class TemplateRefusal : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TemplateRefusal, SaysWhatIsWrongAndWhere) {
  const TemplateParse parse = NameTemplate::Parse(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<TemplateError>(parse));
  EXPECT_EQ(std::get<TemplateError>(parse),
            (TemplateError{GetParam().message, GetParam().position}));
}

// Positions count characters, Cyrillic ones as one each.
INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateRefusal,
    Values(ErrorCase{"%artst%", "Неизвестное поле «%artst%» в шаблоне", 1},
           ErrorCase{"Трек %Artist%", "Неизвестное поле «%Artist%» в шаблоне", 6},
           ErrorCase{"%artist %title%", "Неизвестное поле «%artist %» в шаблоне", 1},
           ErrorCase{"%%%a\tb%", "Неизвестное поле «%a\\tb%» в шаблоне", 3},
           ErrorCase{"%a\xFF%", "Неизвестное поле «%a\uFFFD%» в шаблоне", 1},
           ErrorCase{"Песня %artist",
                     "Поле в позиции 7 не закрыто знаком «%»; сам знак процента пишется как «%%»",
                     7},
           ErrorCase{"%",
                     "Поле в позиции 1 не закрыто знаком «%»; сам знак процента пишется как «%%»",
                     1},
           ErrorCase{"%artist% [%album%", "Скобка «[» в позиции 10 не закрыта", 10},
           ErrorCase{"[[%album%]", "Скобка «[» в позиции 1 не закрыта", 1},
           ErrorCase{"Год] %year%", "Перед скобкой «]» в позиции 4 нет открывающей «[»", 4},
           ErrorCase{"[%year%]]", "Перед скобкой «]» в позиции 9 нет открывающей «[»", 9},
           ErrorCase{"%track:0%",
                     "Ширина в поле «%track:0%» в позиции 1 должна быть числом от 1 до 9", 1},
           ErrorCase{"%track:10%",
                     "Ширина в поле «%track:10%» в позиции 1 должна быть числом от 1 до 9", 1},
           ErrorCase{"№ %n:%", "Ширина в поле «%n:%» в позиции 3 должна быть числом от 1 до 9", 3},
           ErrorCase{"%disc:x%",
                     "Ширина в поле «%disc:x%» в позиции 1 должна быть числом от 1 до 9", 1},
           ErrorCase{"%artist:2%",
                     "Поле «%artist:2%» в позиции 1 не числовое: ширину можно задать только "
                     "полям «%track%», «%disc%», «%year%» и «%n%»",
                     1}));

struct UsesTagsCase {
  std::string text;
  bool usesTags;
};

void PrintTo(const UsesTagsCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class TemplateTags : public ::testing::TestWithParam<UsesTagsCase> {};

TEST_P(TemplateTags, AreReadOnlyWhenAFieldNeedsThem) {
  EXPECT_EQ(Parsed(GetParam().text).UsesTags(), GetParam().usesTags);
}

INSTANTIATE_TEST_SUITE_P(Fields, TemplateTags,
                         Values(UsesTagsCase{"", false}, UsesTagsCase{"Песня", false},
                                UsesTagsCase{"%n:3% %name%", false},
                                UsesTagsCase{"%%artist%%", false}, UsesTagsCase{"%artist%", true},
                                UsesTagsCase{"%name%[ %year%]", true},
                                UsesTagsCase{"%track:2%", true}, UsesTagsCase{"%genre%", true}));

struct FieldNameCase {
  TemplateField field;
  std::string token;
  std::string name;
  std::string missingText;
};

void PrintTo(const FieldNameCase& c, std::ostream* os) { *os << c.token; }

class TemplateFieldNaming : public ::testing::TestWithParam<FieldNameCase> {};

// The menu lists each field in its place with its Russian name, and its token is the field.
TEST_P(TemplateFieldNaming, NamesTheFieldForTheMenuAndTheRow) {
  const FieldNameCase& c = GetParam();
  const TemplateFieldName& entry = TemplateFieldNames()[static_cast<std::size_t>(c.field)];
  EXPECT_EQ(entry.field, c.field);
  EXPECT_EQ(entry.token, c.token);
  EXPECT_EQ(entry.name, c.name);
  EXPECT_EQ(MissingFieldText(c.field), c.missingText);

  const MissingFields missing = Parsed(c.token).Evaluate(TemplateValues{}).missing;
  if (c.field == kCounter) {
    EXPECT_TRUE(missing.empty());
  } else {
    EXPECT_EQ(AsVector(missing), std::vector<TemplateField>{c.field});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, TemplateFieldNaming,
    Values(FieldNameCase{kArtist, "%artist%", "Исполнитель", "нет тега «Исполнитель»"},
           FieldNameCase{kTitle, "%title%", "Название", "нет тега «Название»"},
           FieldNameCase{kAlbum, "%album%", "Альбом", "нет тега «Альбом»"},
           FieldNameCase{kAlbumArtist, "%albumartist%", "Исполнитель альбома",
                         "нет тега «Исполнитель альбома»"},
           FieldNameCase{kTrack, "%track%", "Номер дорожки", "нет тега «Номер дорожки»"},
           FieldNameCase{kDisc, "%disc%", "Номер диска", "нет тега «Номер диска»"},
           FieldNameCase{kYear, "%year%", "Год", "нет тега «Год»"},
           FieldNameCase{kGenre, "%genre%", "Жанр", "нет тега «Жанр»"},
           FieldNameCase{kName, "%name%", "Имя файла", "нет тега «Имя файла»"},
           FieldNameCase{kCounter, "%n%", "Счётчик", "нет тега «Счётчик»"}));

}  // namespace
}  // namespace velmora
