#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CaseMapping.h"
#include "engine/Reporter.h"
#include "platform/Utf8Codec.h"

namespace velmora {
namespace {

using ::testing::Values;
using ::testing::ValuesIn;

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

// A name that is not UTF-8 reads as Windows-1252 only when more of its words mix high bytes
// with ASCII letters than consist of two or more high bytes alone.
INSTANTIATE_TEST_SUITE_P(Votes, DecodeFileNameTest,
                         Values(DecodeCase{"Voyage \xE0 Paris", U"Voyage а Paris"},
                                DecodeCase{"Bj\xF6rk \xC4\xE5\xED\xFC", U"Bjцrk День"},
                                DecodeCase{"Bj\xF6rk J\xF3ga \xC4\xE5\xED\xFC", U"Björk Jóga Äåíü"},
                                DecodeCase{"Kino\x96\xC3\xF0\xF3\xEF\xEF\xE0", U"Kino–Группа"},
                                DecodeCase{"Guns N\x92 Roses \x96 Don\x92t Cry",
                                           U"Guns N’ Roses – Don’t Cry"},
                                DecodeCase{"\xBFQui\xE9n", U"¿Quién"}));

// Artist and title names as old Windows disks hold them: Russian and Ukrainian in
// Windows-1251, German, French, Scandinavian, Spanish and others in Windows-1252.
const std::vector<DecodeCase> kWindows1251Names = {
    {"\xCA\xE8\xED\xEE - \xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8", U"Кино - Группа крови"},
    {"\xCA\xE8\xED\xEE - \xC7\xE2\xE5\xE7\xE4\xE0 \xEF\xEE \xE8\xEC\xE5\xED\xE8 "
     "\xD1\xEE\xEB\xED\xF6\xE5",
     U"Кино - Звезда по имени Солнце"},
    {"\xC4\xC4\xD2 - \xD7\xF2\xEE \xF2\xE0\xEA\xEE\xE5 \xEE\xF1\xE5\xED\xFC",
     U"ДДТ - Что такое осень"},
    {"\xC0\xEA\xE2\xE0\xF0\xE8\xF3\xEC - \xC3\xEE\xF0\xEE\xE4 \xE7\xEE\xEB\xEE\xF2\xEE\xE9",
     U"Аквариум - Город золотой"},
    {"\xC0\xEB\xEB\xE0 \xCF\xF3\xE3\xE0\xF7\xB8\xE2\xE0 - \xCC\xE8\xEB\xEB\xE8\xEE\xED "
     "\xE0\xEB\xFB\xF5 \xF0\xEE\xE7",
     U"Алла Пугачёва - Миллион алых роз"},
    {"\xC7\xE5\xEC\xF4\xE8\xF0\xE0 - \xD5\xEE\xF7\xE5\xF8\xFC", U"Земфира - Хочешь"},
    {"\xCB\xE5\xED\xE8\xED\xE3\xF0\xE0\xE4 - \xC2 \xCF\xE8\xF2\xE5\xF0\xE5 \xEF\xE8\xF2\xFC",
     U"Ленинград - В Питере пить"},
    {"\xD1\xEF\xEB\xE8\xED - \xC2\xFB\xF5\xEE\xE4\xE0 \xED\xE5\xF2", U"Сплин - Выхода нет"},
    {"\xC0\xF0\xE8\xFF - \xC1\xE5\xF1\xEF\xE5\xF7\xED\xFB\xE9 \xE0\xED\xE3\xE5\xEB",
     U"Ария - Беспечный ангел"},
    {"\xCC\xF3\xEC\xE8\xE9 \xD2\xF0\xEE\xEB\xEB\xFC - \xC2\xEB\xE0\xE4\xE8\xE2\xEE\xF1\xF2\xEE\xEA "
     "2000",
     U"Мумий Тролль - Владивосток 2000"},
    {"\xC1\xE8-2 - \xCF\xEE\xEB\xEA\xEE\xE2\xED\xE8\xEA\xF3 \xED\xE8\xEA\xF2\xEE \xED\xE5 "
     "\xEF\xE8\xF8\xE5\xF2",
     U"Би-2 - Полковнику никто не пишет"},
    {"\xCA\xEE\xF0\xEE\xEB\xFC \xE8 \xD8\xF3\xF2 - \xCB\xE5\xF1\xED\xE8\xEA",
     U"Король и Шут - Лесник"},
    {"\xCB\xFE\xE1\xFD - \xCA\xEE\xED\xFC", U"Любэ - Конь"},
    {"\xCC\xE0\xF8\xE8\xED\xE0 \xE2\xF0\xE5\xEC\xE5\xED\xE8 - \xCF\xEE\xE2\xEE\xF0\xEE\xF2",
     U"Машина времени - Поворот"},
    {"\xCD\xE0\xF3\xF2\xE8\xEB\xF3\xF1 \xCF\xEE\xEC\xEF\xE8\xEB\xE8\xF3\xF1 - "
     "\xCF\xF0\xEE\xE3\xF3\xEB\xEA\xE8 \xEF\xEE \xE2\xEE\xE4\xE5",
     U"Наутилус Помпилиус - Прогулки по воде"},
    {"\xC2\xE8\xF1\xEE\xEA\xEE\xF1\xED\xFB\xE9 \xE3\xEE\xE4 - \xD2\xE8\xF5\xE8\xE9 "
     "\xEE\xE3\xEE\xED\xB8\xEA",
     U"Високосный год - Тихий огонёк"},
    {"t.A.T.u. - \xDF \xF1\xEE\xF8\xEB\xE0 \xF1 \xF3\xEC\xE0", U"t.A.T.u. - Я сошла с ума"},
    {"\xCC\xE0\xEAS\xE8\xEC - \xC7\xED\xE0\xE5\xF8\xFC \xEB\xE8 \xF2\xFB",
     U"МакSим - Знаешь ли ты"},
    {"\xD7\xC0\xC9\xD4 - \xCE\xD0\xC0\xCD\xC6\xC5\xC2\xCE\xC5 "
     "\xCD\xC0\xD1\xD2\xD0\xCE\xC5\xCD\xC8\xC5",
     U"ЧАЙФ - ОРАНЖЕВОЕ НАСТРОЕНИЕ"},
    {"\xC2\xFF\xF7\xE5\xF1\xEB\xE0\xE2 \xC1\xF3\xF2\xF3\xF1\xEE\xE2 - \xDF \xF5\xEE\xF7\xF3 "
     "\xE1\xFB\xF2\xFC \xF1 \xF2\xEE\xE1\xEE\xE9",
     U"Вячеслав Бутусов - Я хочу быть с тобой"},
    {"\xA8\xEB\xEA\xE0 - \xCF\xF0\xEE\xE2\xE0\xED\xF1", U"Ёлка - Прованс"},
    {"01. \xCA\xE8\xED\xEE - \xCA\xF3\xEA\xF3\xF8\xEA\xE0.mp3", U"01. Кино - Кукушка.mp3"},
    {"\xC2\xEB\xE0\xE4\xE8\xEC\xE8\xF0 \xC2\xFB\xF1\xEE\xF6\xEA\xE8\xE9 - \xCA\xEE\xED\xE8 "
     "\xEF\xF0\xE8\xE2\xE5\xF0\xE5\xE4\xEB\xE8\xE2\xFB\xE5",
     U"Владимир Высоцкий - Кони привередливые"},
    {"\xC3\xF0\xE8\xE3\xEE\xF0\xE8\xE9 \xCB\xE5\xEF\xF1 - \xD0\xFE\xEC\xEA\xE0 "
     "\xE2\xEE\xE4\xEA\xE8 \xED\xE0 \xF1\xF2\xEE\xEB\xE5",
     U"Григорий Лепс - Рюмка водки на столе"},
    {"\xCE\xEA\xE5\xE0\xED \xC5\xEB\xFC\xE7\xE8 - \xCE\xE1\xB3\xE9\xEC\xE8",
     U"Океан Ельзи - Обійми"},
    {"\xCE\xEA\xE5\xE0\xED \xC5\xEB\xFC\xE7\xE8 - \xC1\xE5\xE7 \xE1\xEE\xFE",
     U"Океан Ельзи - Без бою"},
    {"\xD1\xEA\xF0\xFF\xE1\xB3\xED - \xD1\xF2\xE0\xF0\xB3 \xF4\xEE\xF2\xEE\xE3\xF0\xE0\xF4\xB3\xBF",
     U"Скрябін - Старі фотографії"},
    {"\xC4\xE0\xF5\xE0\xC1\xF0\xE0\xF5\xE0 - \xC3\xE0\xEB\xFF \xF5\xEE\xE4\xE8\xEB\xE0",
     U"ДахаБраха - Галя ходила"},
    {"\xD0\xF3\xF1\xEB\xE0\xED\xE0 - \xC4\xE8\xEA\xB3 \xF2\xE0\xED\xF6\xB3",
     U"Руслана - Дикі танці"},
    {"\xD2\xB3\xED\xE0 \xCA\xE0\xF0\xEE\xEB\xFC - \xCD\xE0\xEC\xE0\xEB\xFE\xFE \xF2\xEE\xE1\xB3 "
     "\xE7\xEE\xF0\xB3",
     U"Тіна Кароль - Намалюю тобі зорі"},
    {"\xCF\xEB\xE0\xF7 \xAA\xF0\xE5\xEC\xB3\xBF - \xC2\xEE\xED\xE0", U"Плач Єремії - Вона"},
    {"Kalush - \xD1\xF2\xE5\xF4\xE0\xED\xB3\xFF", U"Kalush - Стефанія"},
    {"\xA5\xF0\xE8\xED\xE4\xE6\xEE\xEB\xE8 - \xD0\xE0\xE7\xEE\xEC \xED\xE0\xF1 "
     "\xE1\xE0\xE3\xE0\xF2\xEE",
     U"Ґринджоли - Разом нас багато"},
    {"\xC2\xEE\xEF\xEB\xB3 \xC2\xB3\xE4\xEE\xEF\xEB\xFF\xF1\xEE\xE2\xE0 - \xC2\xE5\xF1\xED\xE0",
     U"Воплі Відоплясова - Весна"},
    {"\xC1\xF3\xEC\xE1\xEE\xEA\xF1 - \xC2\xE0\xF5\xF2\xE5\xF0\xE0\xEC", U"Бумбокс - Вахтерам"},
    {"\xC4\xE6\xE0\xEC\xE0\xEB\xE0 - 1944", U"Джамала - 1944"},
};

const std::vector<DecodeCase> kWindows1252Names = {
    {"Mot\xF6rhead - Ace of Spades", U"Motörhead - Ace of Spades"},
    {"MOT\xD6RHEAD - OVERKILL", U"MOTÖRHEAD - OVERKILL"},
    {"Die \xC4rzte - M\xE4nner sind Schweine", U"Die Ärzte - Männer sind Schweine"},
    {"Herbert Gr\xF6nemeyer - M\xE4nner", U"Herbert Grönemeyer - Männer"},
    {"Rammstein - Wei\xDF"
     "es Fleisch",
     U"Rammstein - Weißes Fleisch"},
    {"Kraftwerk - Ohm S\xFC\xDF Ohm", U"Kraftwerk - Ohm Süß Ohm"},
    {"Udo J\xFCrgens - Griechischer Wein", U"Udo Jürgens - Griechischer Wein"},
    {"B\xF6hse Onkelz - Nur die Besten sterben jung",
     U"Böhse Onkelz - Nur die Besten sterben jung"},
    {"Wir sind Helden - M\xFCssen nur wollen", U"Wir sind Helden - Müssen nur wollen"},
    {"M\xF6tley Cr\xFC"
     "e - Kickstart My Heart",
     U"Mötley Crüe - Kickstart My Heart"},
    {"C\xE9line Dion - Pour que tu m'aimes encore", U"Céline Dion - Pour que tu m'aimes encore"},
    {"\xC9"
     "dith Piaf - Non, je ne regrette rien",
     U"Édith Piaf - Non, je ne regrette rien"},
    {"Myl\xE8ne Farmer - D\xE9senchant\xE9"
     "e",
     U"Mylène Farmer - Désenchantée"},
    {"Fran\xE7oise Hardy - Tous les gar\xE7ons et les filles",
     U"Françoise Hardy - Tous les garçons et les filles"},
    {"Joe Dassin - L'\xE9t\xE9 indien", U"Joe Dassin - L'été indien"},
    {"Indochine - J'ai demand\xE9 \xE0 la lune", U"Indochine - J'ai demandé à la lune"},
    {"Ma\xEEtre Gims - Bella", U"Maître Gims - Bella"},
    {"Serge Gainsbourg - Je t'aime\x85 moi non plus",
     U"Serge Gainsbourg - Je t'aime… moi non plus"},
    {"Noir D\xE9sir - Le vent nous portera", U"Noir Désir - Le vent nous portera"},
    {"Plastic Bertrand - \xC7"
     "a plane pour moi",
     U"Plastic Bertrand - Ça plane pour moi"},
    {"Bj\xF6rk - J\xF3ga", U"Björk - Jóga"},
    {"Sigur R\xF3s - Hopp\xEDpolla", U"Sigur Rós - Hoppípolla"},
    {"Sigur R\xF3s - \xC1g\xE6tis byrjun", U"Sigur Rós - Ágætis byrjun"},
    {"R\xF6yksopp - Eple", U"Röyksopp - Eple"},
    {"M\xF8 - Final Song", U"Mø - Final Song"},
    {"Lars Winnerb\xE4"
     "ck - \xD6ver gr\xE4nsen",
     U"Lars Winnerbäck - Över gränsen"},
    {"Kaizers Orchestra - Kontroll p\xE5 kontinentet",
     U"Kaizers Orchestra - Kontroll på kontinentet"},
    {"\xC5ge Aleksandersen - Lys og varme", U"Åge Aleksandersen - Lys og varme"},
    {"\xD3lafur Arnalds - \xDE\xFA ert j\xF6r\xF0in", U"Ólafur Arnalds - Þú ert jörðin"},
    {"Bo Kaspers Orkester - M\xE4nniskor som du", U"Bo Kaspers Orkester - Människor som du"},
    {"Peggy Lee - Ma\xF1"
     "ana",
     U"Peggy Lee - Mañana"},
    {"Manu Chao - Me gustas t\xFA", U"Manu Chao - Me gustas tú"},
    {"Shakira - Ojos as\xED", U"Shakira - Ojos así"},
    {"Shakira - \xBF"
     "D\xF3nde est\xE1s coraz\xF3n",
     U"Shakira - ¿Dónde estás corazón"},
    {"Man\xE1 - Oye mi amor", U"Maná - Oye mi amor"},
    {"H\xE9roes del Silencio - Entre dos tierras", U"Héroes del Silencio - Entre dos tierras"},
    {"Alejandro Sanz - Coraz\xF3n part\xEDo", U"Alejandro Sanz - Corazón partío"},
    {"Julio Iglesias - Soy un truh\xE1n, soy un se\xF1or",
     U"Julio Iglesias - Soy un truhán, soy un señor"},
    {"Ricky Martin - Mar\xED"
     "a",
     U"Ricky Martin - María"},
    {"Soda Stereo - De m\xFAsica ligera", U"Soda Stereo - De música ligera"},
    {"Beyonc\xE9 \x96 Halo", U"Beyoncé – Halo"},
    {"Jo\xE3o Gilberto - Garota de Ipanema", U"João Gilberto - Garota de Ipanema"},
    {"Ces\xE1ria \xC9vora - Sodade", U"Cesária Évora - Sodade"},
    {"Eros Ramazzotti - Pi\xF9 bella cosa", U"Eros Ramazzotti - Più bella cosa"},
};

INSTANTIATE_TEST_SUITE_P(Windows1251Names, DecodeFileNameTest, ValuesIn(kWindows1251Names));
INSTANTIATE_TEST_SUITE_P(Windows1252Names, DecodeFileNameTest, ValuesIn(kWindows1252Names));

// Czech names in Windows-1250, a known failure: they read as Windows-1252, which has á é í ó ú ý
// š ž at the same bytes but shows č ě ř ů as è ì ø ù. Each case holds what is shown; the comment
// gives the name meant where the two differ.
const std::vector<DecodeCase> kWindows1250Names = {
    {"Karel Gott - B\xFDt st\xE1le ml\xE1"
     "d",
     U"Karel Gott - Být stále mlád"},
    {"\xC8"
     "echomor - Mezi horami",
     U"Èechomor - Mezi horami"},  // Čechomor - Mezi horami
    {"Lucie - \xC8"
     "ern\xED and\xECl\xE9",
     U"Lucie - Èerní andìlé"},  // Lucie - Černí andělé
    {"Hana Zagorov\xE1 - Duhov\xE1 v\xEDla", U"Hana Zagorová - Duhová víla"},
    {"Anton\xEDn Dvo\xF8\xE1k - Rusalka", U"Antonín Dvoøák - Rusalka"},  // Antonín Dvořák - Rusalka
    {"Marta Kubi\x9Aov\xE1 - Modlitba pro Martu", U"Marta Kubišová - Modlitba pro Martu"},
    {"Olympic - \x8E"
     "elva",
     U"Olympic - Želva"},
    {"Jarom\xEDr Nohavica - T\xEC\x9A\xEDnsk\xE1",
     U"Jaromír Nohavica - Tìšínská"},  // Jaromír Nohavica - Těšínská
    {"Kab\xE1t - Pohoda", U"Kabát - Pohoda"},
    {"Michal David - D\xECti r\xE1je", U"Michal David - Dìti ráje"},  // Michal David - Děti ráje
    {"Leo\x9A Jan\xE1\xE8"
     "ek - Jen\xF9"
     "fa",
     U"Leoš Janáèek - Jenùfa"},  // Leoš Janáček - Jenůfa
};

INSTANTIATE_TEST_SUITE_P(Windows1250NamesReadAsWindows1252, DecodeFileNameTest,
                         ValuesIn(kWindows1250Names));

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
        DecodeCase{"/home/M\xC3\xBAsica/Bj\xF6rk - J\xF3ga.mp3", U"/home/Música/Björk - Jóga.mp3"},
        DecodeCase{"/Bj\xF6rk/\xCF\xE5\xF1\xED\xFF.mp3", U"/Björk/Песня.mp3"},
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

// One byte above 0x7F anywhere, at any length a vectorised loop may split differently, makes
// a text not ASCII.
TEST(Ascii, OneByteAbove0x7FAnywhereMakesATextNotAscii) {
  for (const std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 48u, 80u}) {
    const std::string ascii(length, '\x7F');
    EXPECT_TRUE(IsAscii(ascii)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string text = ascii;
      text[at] = '\x80';
      EXPECT_FALSE(IsAscii(text)) << length << " " << at;
    }
  }
}

// The two-byte characters of Cyrillic take a shorter way than the rest; both must agree
// with the standard's ranges.
TEST(Utf8, TellsValidFromIllFormedBytes) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Песня_01.mp3", true},
      {"\xC2\x80\xDF\xBF", true},
      {"Ёж \xE2\x82\xAC \xF0\x9D\x84\x9E", true},
      {"Песн\xD1", false},
      {"\xC0\xAF", false},
      {"\xC1\xBF", false},
      {"\xD0\x41", false},
      {"\xD0\xD0\x9F", false},
      {"\x80", false},
      {"\xED\xA0\x80", false},
      {"\xCF\xE5\xF1\xED\xFF.mp3", false},
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(IsUtf8(bytes), valid) << bytes;
}

// A sequence placed at every position of names of many lengths is judged as a walk over the
// code points judges it.
TEST(Utf8, AgreesWithAWalkOverTheCodePointsWhereverASequenceStands) {
  const std::vector<std::string> sequences = {
      "\x80",         "\xBF",         "\xC0\x80",         "\xC1\xBF",        "\xC2",
      "\xDF",         "\xFF",         "\xD0\x41",         "\xD0\xD0\x9F",    "ё",
      "\xE2\x82\xAC", "\xED\xA0\x80", "\xF0\x9D\x84\x9E", "\xF4\x90\x80\x80"};
  const auto walkFindsUtf8 = [](const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
      if (utf8::NextCodePoint(data, i, bytes.size()) == utf8::kIllFormed) return false;
    }
    return true;
  };
  const std::string filler = "aжbзcиd";
  for (std::size_t length = 12; length <= 72; ++length) {
    for (const std::string& sequence : sequences) {
      for (std::size_t at = 0; at + sequence.size() <= length; ++at) {
        std::string name;
        while (name.size() < length) name += filler;
        name.replace(at, sequence.size(), sequence);
        name.resize(length);
        ASSERT_EQ(IsUtf8(name), walkFindsUtf8(name)) << length << " " << at << " " << sequence;
      }
    }
  }
}

TEST(CaseMapping, MapsCyrillicAndLatinOneToOne) {
  Text text = U"Ёж ß straße ǅ";
  std::transform(text.begin(), text.end(), text.begin(), ToUpper);
  EXPECT_EQ(text, U"ЁЖ ß STRAßE Ǆ");
  std::transform(text.begin(), text.end(), text.begin(), ToLower);
  EXPECT_EQ(text, U"ёж ß straße ǆ");
}

// The byte form of the rename steps relies on it.
TEST(CaseMapping, KeepsAsciiWithinAscii) {
  for (char32_t c = 0; c < 0x80; ++c) {
    EXPECT_LT(ToUpper(c), 0x80U) << static_cast<unsigned>(c);
    EXPECT_LT(ToLower(c), 0x80U) << static_cast<unsigned>(c);
  }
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
