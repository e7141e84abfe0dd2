#include "engine/NewNamePipeline.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/RenamingRules.h"
#include "engine/Text.h"

namespace velmora {
namespace {

using ::testing::Values;

RenamingRules Replacing(const std::string& what, const std::string& with, bool noRecursion = false,
                        RenamingRules rules = {}) {
  rules.useReplace = true;
  rules.replaceWhat = FromUtf8(what);
  rules.replaceWith = FromUtf8(with);
  rules.noRecursion = noRecursion;
  return rules;
}

RenamingRules Adding(const std::string& prefix, const std::string& suffix,
                     RenamingRules rules = {}) {
  rules.useAddition = true;
  rules.prefix = FromUtf8(prefix);
  rules.suffix = FromUtf8(suffix);
  return rules;
}

RenamingRules Erasing(const std::string& fromStart, const std::string& fromEnd,
                      RenamingRules rules = {}) {
  rules.useErase = true;
  rules.eraseFromStart = FromUtf8(fromStart);
  rules.eraseFromEnd = FromUtf8(fromEnd);
  return rules;
}

RenamingRules Deleting(const std::string& what, RenamingRules rules = {}) {
  rules.useDelete = true;
  rules.deleteWhat = FromUtf8(what);
  return rules;
}

RenamingRules Cased(CaseMode mode, RenamingRules rules = {}) {
  rules.caseMode = mode;
  return rules;
}

RenamingRules Extended(ExtensionMode mode, RenamingRules rules = {}) {
  rules.extensionMode = mode;
  return rules;
}

std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

// Appends the parts in turn. Spelled "a" + Repeated(...), the text would be inserted in front
// of the repeated run, which GCC 12 at -O3 flags with a false -Wrestrict.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

struct Case {
  std::string name;
  RenamingRules rules;
  std::string expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "<" << c.name << ">"; }

class Pipeline : public ::testing::TestWithParam<Case> {};

// A name and rules of ASCII characters also take the byte form, which must agree; so does
// any name under rules that take UTF-8.
TEST_P(Pipeline, BuildsTheExpectedName) {
  const Case& c = GetParam();
  EXPECT_EQ(ToUtf8(BuildNewName(FromUtf8(c.name), c.rules)), c.expected);
  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(c.rules);
  if (asciiRules && (IsAscii(c.name) || asciiRules->TakeUtf8())) {
    EXPECT_EQ(BuildNewName(c.name, *asciiRules), c.expected) << "as bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRuleOff, Pipeline,
                         Values(Case{"song.mp3", {}, "song.mp3"}, Case{"", {}, ""},
                                Case{"ДЕНЬ и ночь.mp3", {}, "ДЕНЬ и ночь.mp3"},
                                Case{"𝄞 Track_01.MP3", {}, "𝄞 Track_01.MP3"}));

INSTANTIATE_TEST_SUITE_P(
    Replace, Pipeline,
    Values(Case{"a_b_c.mp3", Replacing("_", " "), "a b c.mp3"},
           Case{"a_b_c.mp3", Replacing("_", " ", true), "a b_c.mp3"},
           Case{"a_b.mp3", Replacing("_", "__"), Joined({"a", Repeated('_', 1002), "b.mp3"})},
           Case{"a_b.mp3", Replacing("_", "__", true), "a__b.mp3"},
           Case{"a_b.mp3", Replacing("", "x"), "a_b.mp3"}, Case{"", Replacing("_", "x"), ""},
           Case{"a_b_c.mp3", Replacing("_", ""), "abc.mp3"},
           Case{Joined({"x", Repeated('_', 1003), ".mp3"}), Replacing("_", ""), "x__.mp3"},
           Case{"a_b.mp3", Replacing("_", "_"), "a_b.mp3"},
           Case{"Song_SONG.mp3", Replacing("song", "x"), "Song_SONG.mp3"},
           Case{"ab.mp3", Replacing("ab.mp3x", "x"), "ab.mp3"},
           Case{"song.mp3", Replacing("mp3", "MP3"), "song.MP3"},
           Case{"Песня_один_два.mp3", Replacing("_", " "), "Песня один два.mp3"},
           Case{"ДеньДень.mp3", Replacing("ньДе", ""), "День.mp3"},
           Case{"🎵_🎵.mp3", Replacing("🎵", "♪"), "♪_♪.mp3"},
           Case{"a_b.mp3", Replacing("_", "𝄞"), "a𝄞b.mp3"},
           Case{"a_b.mp3", Replacing("_", Repeated('x', 200)),
                Joined({"a", Repeated('x', 200), "b.mp3"})}));

// Each pass searches the whole name again, so text made by one replacement can be taken
// by the next, also when that occurrence starts before the replacement.
INSTANTIATE_TEST_SUITE_P(
    ReplaceOverlaps, Pipeline,
    Values(Case{"aaaa.mp3", Replacing("aa", "a"), "a.mp3"},
           Case{"aaab.mp3", Replacing("ab", "ba"), "baaa.mp3"},
           Case{"aaab.mp3", Replacing("ab", "b"), "b.mp3"},
           Case{"ababcc.mp3", Replacing("abc", "c"), "cc.mp3"},
           Case{"ababa.mp3", Replacing("aba", "ba"), "bba.mp3"},
           Case{"abab.mp3", Replacing("ab", ""), ".mp3"},
           Case{"aa.mp3", Replacing("a", "ba"), Repeated('b', 1001) + "aa.mp3"},
           Case{"aa.mp3", Replacing("a", "ba", true), "baa.mp3"},
           Case{"a.mp3", Replacing("a", "ab"), Joined({"a", Repeated('b', 1001), ".mp3"})},
           Case{"aa.mp3", Replacing("aa", "xaay"),
                Repeated('x', 1001) + "aa" + Repeated('y', 1001) + ".mp3"},
           Case{"ааб.mp3", Replacing("аб", "ба"), "баа.mp3"},
           Case{"𝄞𝄞♪.mp3", Replacing("𝄞♪", "♪"), "♪.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    Addition, Pipeline,
    Values(Case{"song.mp3", Adding("01 ", "_x"), "01 song_x.mp3"},
           Case{"song", Adding("1.", "_x"), "1_x.song"},
           Case{"song", Adding("01 ", "_x"), "_x01 song"},
           Case{"a.b.mp3", Adding("", "_x"), "a.b_x.mp3"},
           Case{"song.mp3", Adding("", ""), "song.mp3"}, Case{"", Adding("01 ", "_x"), "_x01 "},
           Case{"песня.mp3", Adding("Гр - ", " (live)"), "Гр - песня (live).mp3"},
           Case{"𝄞.mp3", Adding("𝄞", "𝄞"), "𝄞𝄞𝄞.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    StepOrder, Pipeline,
    Values(Case{"a_b.mp3", Replacing("_", " ", false, Adding("", "_x")), "a b_x.mp3"},
           Case{"a_b.mp3", Adding("01 ", "", Erasing("3", "0")), "a_b.mp3"},
           Case{"(ab.mp3", Erasing("1", "0", Deleting("(")), "ab.mp3"},
           Case{"sS.mp3", Deleting("S", Cased(CaseMode::Upper)), "S.MP3"},
           Case{"a.b", Cased(CaseMode::Upper, Extended(ExtensionMode::Lower)), "A.mp3"}));

INSTANTIATE_TEST_SUITE_P(Erase, Pipeline,
                         Values(Case{"01 abcdef.mp3", Erasing("3", "2"), "abcd.mp3"},
                                Case{"01 abcdef.mp3", Erasing("0", "0"), "01 abcdef.mp3"},
                                Case{"01 abcdef.mp3", Erasing("-3", "-2"), "01 abcdef.mp3"},
                                Case{"abcdef.mp3", Erasing("0", "6"), ".mp3"},
                                Case{"abcdef.mp3", Erasing("0", "7"), "abcdef.mp3"},
                                Case{"song.mp3", Erasing("100", "0"), ""},
                                Case{"song.mp3", Erasing("8", "0"), ""},
                                Case{"song.mp3", Erasing("7", "0"), "3"},
                                Case{"song.mp3", Erasing("$2", "0x1"), "n.mp3"},
                                Case{"song.mp3", Erasing("2147483647", "2147483647"), ""},
                                Case{"song.mp3", Erasing("-2147483648", "-2147483648"), "song.mp3"},
                                Case{"song.mp3", Erasing("0", "2147483647"), "song.mp3"},
                                Case{"ab", Erasing("0", "1"), "ab"},
                                Case{"", Erasing("5", "5"), ""},
                                Case{"01 Песня.mp3", Erasing("3", "0"), "Песня.mp3"},
                                Case{"Песня.mp3", Erasing("0", "2"), "Пес.mp3"},
                                Case{"𝄞𝄞 song.mp3", Erasing("2", "0"), " song.mp3"},
                                Case{"a𝄞𝄞.mp3", Erasing("0", "2"), "a.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    Delete, Pipeline,
    Values(Case{"a(())b.mp3", Deleting("()"), "ab.mp3"},
           Case{"a(())b.mp3", Deleting(""), "a(())b.mp3"}, Case{"aaa.mp3", Deleting("aa"), "a.mp3"},
           Case{"aabb.mp3", Deleting("ab"), ".mp3"}, Case{"abcabc.mp3", Deleting("bca"), "abc.mp3"},
           Case{"aA.mp3", Deleting("A"), "a.mp3"}, Case{"song.mp3", Deleting("song.mp3"), ""},
           Case{"Песня (live).mp3", Deleting(" (live)"), "Песня.mp3"},
           Case{"𝄞a𝄞.mp3", Deleting("𝄞"), "a.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    Case, Pipeline,
    Values(Case{"song.mp3", Cased(CaseMode::Upper), "SONG.MP3"},
           Case{"день и ночь.mp3", Cased(CaseMode::Upper), "ДЕНЬ И НОЧЬ.MP3"},
           Case{"ДЕНЬ И НОЧЬ.MP3", Cased(CaseMode::Lower), "день и ночь.mp3"},
           Case{"ДЕНЬ И НОЧЬ.mp3", Cased(CaseMode::Sentence), "День и ночь.mp3"},
           Case{"Ab.MP3", Cased(CaseMode::Sentence), "Ab.mp3"},
           Case{"(LIVE).mp3", Cased(CaseMode::Sentence), "(live).mp3"},
           Case{"", Cased(CaseMode::Sentence), ""},
           Case{"my_song-(live) [remix].mp3", Cased(CaseMode::Title), "My_Song-(Live) [Remix].mp3"},
           Case{"a.b.mp3", Cased(CaseMode::Title), "A.B.mp3"},
           Case{"a b_c-d+e@f&g$h%i(j[k.l#m.mp3", Cased(CaseMode::Title),
                "A B_C-D+E@F&G$H%I(J[K.L#M.mp3"},
           Case{"(a)b]c.mp3", Cased(CaseMode::Title), "(A)b]c.mp3"},
           Case{"a__b.mp3", Cased(CaseMode::Title), "A__B.mp3"},
           Case{"01 a1b.mp3", Cased(CaseMode::Title), "01 A1b.mp3"},
           Case{"ab_.mp3", Cased(CaseMode::Title), "Ab_.mp3"},
           Case{"a_b.m_p", Cased(CaseMode::Title), "A_B.m_p"},
           Case{"x_mp3", Cased(CaseMode::Title), "X_mp3"},
           Case{"a_b", Cased(CaseMode::Title), "A_b"},
           Case{"ДЕНЬ_И-НОЧЬ (ЖИВЬЁМ).MP3", Cased(CaseMode::Title), "День_И-Ночь (Живьём).mp3"},
           Case{"𐐀𐐀_𐐀.MP3", Cased(CaseMode::Title), "𐐀𐐨_𐐀.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    Extension, Pipeline,
    Values(Case{"song.mp3", Extended(ExtensionMode::Upper), "song.MP3"},
           Case{"song.MP3", Extended(ExtensionMode::Capitalised), "song.Mp3"},
           Case{"song.mP3", Extended(ExtensionMode::Lower), "song.mp3"},
           Case{"song.mp3", Cased(CaseMode::Upper, Extended(ExtensionMode::Lower)), "SONG.mp3"},
           Case{"songmp3", Extended(ExtensionMode::Upper), "gmp3MP3"},
           Case{"song.mpeg", Extended(ExtensionMode::Lower), "song.gmp3"},
           Case{"song.", Extended(ExtensionMode::Upper), "song.MP3"},
           Case{"a.b", Extended(ExtensionMode::Capitalised), "a.Mp3"},
           Case{"a.b.mp3", Extended(ExtensionMode::Upper), "a.b.MP3"},
           Case{"", Extended(ExtensionMode::Upper), "MP3"},
           Case{"песня.мп3", Extended(ExtensionMode::Upper), "песня.MP3"},
           Case{"ab.𝄞𝄞𝄞", Extended(ExtensionMode::Lower), "ab.mp3"}));

// A straightforward replace: every pass searches from the start and edits in place.
Text ReplaceFromTheStartEachPass(Text name, const Text& what, const Text& with, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    const std::size_t at = what.empty() ? Text::npos : name.find(what);
    if (at == Text::npos) break;
    name.replace(at, what.size(), with);
  }
  return name;
}

std::vector<Text> AllWords(std::size_t minLength, std::size_t maxLength) {
  std::vector<Text> words;
  std::vector<Text> ofLength{Text()};
  for (std::size_t length = 0; length <= maxLength; ++length) {
    if (length >= minLength) words.insert(words.end(), ofLength.begin(), ofLength.end());
    std::vector<Text> longer;
    for (const Text& word : ofLength) {
      longer.push_back(word + U"a");
      longer.push_back(word + U"b");
    }
    ofLength = std::move(longer);
  }
  return words;
}

TEST(ReplaceSearch, MatchesSearchingFromTheStartForEveryShortName) {
  for (const bool noRecursion : {false, true}) {
    for (const Text& what : AllWords(1, 3)) {
      for (const Text& with : AllWords(0, 4)) {
        RenamingRules rules;
        rules.useReplace = true;
        rules.noRecursion = noRecursion;
        rules.replaceWhat = what;
        rules.replaceWith = with;
        const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
        ASSERT_TRUE(asciiRules);
        for (const Text& name : AllWords(0, 5)) {
          const Text expected =
              ReplaceFromTheStartEachPass(name, what, with, noRecursion ? 1 : 1001);
          ASSERT_EQ(BuildNewName(name, rules), expected)
              << ToUtf8(name) << " " << ToUtf8(what) << " -> " << ToUtf8(with) << noRecursion;
          ASSERT_EQ(BuildNewName(ToUtf8(name), *asciiRules), ToUtf8(expected))
              << "as bytes: " << ToUtf8(name) << " " << ToUtf8(what) << " -> " << ToUtf8(with);
        }
      }
    }
  }
}

// More occurrences of a character than the passes: the first 1001 are replaced.
TEST(ReplaceSearch, ACharacterIsReplacedAtMostOnceAPass) {
  RenamingRules rules;
  rules.useReplace = true;
  rules.replaceWhat = U"_";
  for (const Text& with : {Text(), Text(U"+"), Text(U"++")}) {
    rules.replaceWith = with;
    Text expected;
    for (int k = 0; k < 1001; ++k) expected += with;
    ASSERT_EQ(BuildNewName(Text(1003, U'_') + U".mp3", rules), expected + U"__.mp3");
    ASSERT_EQ(BuildNewName(std::string(1003, '_') + ".mp3", *AsciiRules::Of(rules)),
              ToUtf8(expected) + "__.mp3");
  }
}

// Only the texts of the rules in use decide whether the byte form may be taken.
TEST(AsciiRules, ExistWhenEveryTextInUseIsAscii) {
  RenamingRules unused = Cased(CaseMode::Title);
  unused.prefix = U"я";
  unused.replaceWith = U"я";
  unused.deleteWhat = U"я";
  const std::vector<std::pair<RenamingRules, bool>> cases = {
      {{}, true},
      {Replacing("_", " ", false, Adding("01 ", "!")), true},
      {Replacing("_", "я"), false},
      {Replacing("я", "_"), false},
      {Adding("я", ""), false},
      {Adding("", "я"), false},
      {Deleting("я"), false},
      {unused, true},
  };
  for (const auto& [rules, ascii] : cases) {
    EXPECT_EQ(AsciiRules::Of(rules).has_value(), ascii) << ToUtf8(rules.replaceWith);
  }
}

// Bytes of UTF-8 do for a name of any characters only while no step counts characters or
// maps their case.
TEST(AsciiRules, TakeUtf8WhileNoStepCountsOrMapsCharacters) {
  const RenamingRules texts = Replacing("_", " ", false, Adding("01 ", "!", Deleting("-")));
  const std::vector<std::pair<RenamingRules, bool>> cases = {
      {{}, true},
      {texts, true},
      {Erasing("0", "0", texts), false},
      {Cased(CaseMode::Upper, texts), false},
      {Extended(ExtensionMode::Lower, texts), false},
  };
  for (const auto& [rules, takesUtf8] : cases) {
    const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
    ASSERT_TRUE(asciiRules);
    EXPECT_EQ(asciiRules->TakeUtf8(), takesUtf8);
  }
}

struct EraseFailure {
  std::string fromStart;
  std::string fromEnd;
  std::string message;
  std::string cellAfter;
};

void PrintTo(const EraseFailure& c, std::ostream* os) {
  *os << "'" << c.fromStart << "', '" << c.fromEnd << "'";
}

// Which count texts fail is the conversion's own test; here one failing text per count
// shows how far the erasure got: the start count is converted first, the end count once
// the start is erased.
class InvalidEraseCount : public ::testing::TestWithParam<EraseFailure> {};

template <typename Build>
std::string ErrorOf(Build build) {
  try {
    build();
  } catch (const EngineError& error) {
    return error.what();
  }
  return "no error";
}

TEST_P(InvalidEraseCount, ThrowsLeavingTheCellAtTheLastErasure) {
  const EraseFailure& c = GetParam();
  const RenamingRules rules = Erasing(c.fromStart, c.fromEnd);
  Text cell = U"typed.mp3";
  EXPECT_EQ(ErrorOf([&] { BuildNewName(U"01 song.mp3", rules, &cell); }), c.message);
  EXPECT_EQ(ToUtf8(cell), c.cellAfter);

  const std::optional<AsciiRules> asciiRules = AsciiRules::Of(rules);
  ASSERT_TRUE(asciiRules);
  std::string cellAsBytes = "typed.mp3";
  EXPECT_EQ(ErrorOf([&] { BuildNewName("01 song.mp3", *asciiRules, &cellAsBytes); }), c.message);
  EXPECT_EQ(cellAsBytes, c.cellAfter);
}

INSTANTIATE_TEST_SUITE_P(
    StartCount, InvalidEraseCount,
    Values(EraseFailure{"abc", "0", "'abc' is not a valid integer value", "typed.mp3"},
           EraseFailure{"abc", "x", "'abc' is not a valid integer value", "typed.mp3"}));

INSTANTIATE_TEST_SUITE_P(
    EndCount, InvalidEraseCount,
    Values(EraseFailure{"3", "x", "'x' is not a valid integer value", "song.mp3"},
           EraseFailure{"0", "x", "'x' is not a valid integer value", "01 song.mp3"},
           EraseFailure{"100", "x", "'x' is not a valid integer value", ""}));

TEST(EraseStep, WritesTheNameAfterEachErasureIntoTheCell) {
  Text cell = U"typed.mp3";
  EXPECT_EQ(BuildNewName(U"01 abcdef.mp3", Erasing("3", "2", Cased(CaseMode::Upper)), &cell),
            U"ABCD.MP3");
  EXPECT_EQ(cell, U"abcd.mp3");
}

struct ModeIndex {
  int index;
  CaseMode caseMode;
  ExtensionMode extensionMode;
};

class RadioIndex : public ::testing::TestWithParam<ModeIndex> {};

TEST_P(RadioIndex, MapsOntoTheModeOrNone) {
  EXPECT_EQ(CaseModeFromIndex(GetParam().index), GetParam().caseMode);
  EXPECT_EQ(ExtensionModeFromIndex(GetParam().index), GetParam().extensionMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, RadioIndex,
                         Values(ModeIndex{-1, CaseMode::None, ExtensionMode::Keep},
                                ModeIndex{0, CaseMode::None, ExtensionMode::Keep},
                                ModeIndex{1, CaseMode::Upper, ExtensionMode::Upper},
                                ModeIndex{2, CaseMode::Lower, ExtensionMode::Capitalised},
                                ModeIndex{3, CaseMode::Sentence, ExtensionMode::Lower},
                                ModeIndex{4, CaseMode::Title, ExtensionMode::Keep},
                                ModeIndex{5, CaseMode::None, ExtensionMode::Keep},
                                ModeIndex{2147483647, CaseMode::None, ExtensionMode::Keep}));

}  // namespace
}  // namespace velmora
