// soranagi-cli end to end: the real program, its outputs and its exit status.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"

namespace {

// Every piece that could not be converted is reported with its place, whatever the language.
bool ReportsAFailure(const std::string& err) {
  return err.find("soranagi-cli: <") != std::string::npos;
}

// In a UTF-8 locale, where the pieces are shown as they were written; whoever runs the tests may
// have none.
ProcessResult Cli(const std::vector<std::string>& arguments, const std::string& input = "") {
  return RunCli(kEnglish, arguments, input);
}

struct Case {
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  int status;
};

void PrintTo(const Case& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << argument << ' ';
  *os << "with input \"" << c.input << '"';
}

class ConverterCase : public testing::TestWithParam<Case> {};

TEST_P(ConverterCase, WritesTheConversionAndExitsWithItsStatus) {
  const Case& c = GetParam();
  const ProcessResult result = Cli(c.arguments, c.input);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.status, c.status) << result.err;
  EXPECT_EQ(ReportsAFailure(result.err), c.status == 1) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ConverterCase,
    testing::Values(
        Case{{"-e", "キャンプ。"}, "", "弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、\n", 0},
        Case{{"--cipher", "nisendoka", "--decrypt", "南、"}, "", "ア\n", 0},
        Case{{"-c", "soroban", "-e", "あいう", "わをん"}, "", "111213\n010500\n", 0},
        Case{{"-c", "soroban", "-d", "111213"}, "", "あいう\n", 0},
        // What fails is skipped, the rest of that text and every other text still come out.
        Case{{"-c", "soroban", "-e", "がっこう", "あ"}, "", "432513\n11\n", 1},
        Case{{"-e", "--", "-ア"}, "", "\n", 1}));

INSTANTIATE_TEST_SUITE_P(
    Lines, ConverterCase,
    testing::Values(
        // Every output line ends as its input line did.
        Case{{"-c", "soroban", "-e"}, "あい\r\nうえ\nお", "1112\r\n1314\n15", 0},
        Case{{"-c", "soroban", "-e"}, "あ\n\nい\n", "11\n\n12\n", 0},
        Case{{"-c", "soroban", "-e"}, "", "", 0},
        // A CR that is not before a LF stays in its line and fails there alone.
        Case{{"-c", "soroban", "-e"}, "あ\rい\nう\n", "11\n13\n", 1},
        Case{{"-d"}, "南、無、\r\n陀、南仏、\n", "アッ\r\nガ\n", 0}));

INSTANTIATE_TEST_SUITE_P(
    Whole, ConverterCase,
    testing::Values(
        // As the window converts: line breaks inside the text are part of it; a final one ends
        // the text, and the output ends with it, as in line mode.
        Case{{"-d", "--whole"}, "南、\r\n無、\r\n", "アッ\r\n", 0},
        Case{{"-c", "soroban", "-e", "--whole"}, "あい\r\nう", "111213", 1},
        Case{{"-c", "soroban", "-d", "--whole"}, "1112\n", "あい\n", 0},
        Case{{"-c", "soroban", "-e", "--whole"}, "あ\r", "11\r", 0},
        Case{{"-e", "--whole"}, "", "", 0}, Case{{"-e", "--whole"}, "\n", "\n", 0},
        // Every line break inside is the window's CR LF, whichever the text had, in both
        // encodings.
        Case{{"-e", "--whole"}, "ア\nイ\n", "南、南無、\n", 1},
        Case{{"-e", "--whole"}, "ア\r\nイ", "南、南無、", 1},
        Case{{"-e", "--whole"}, "ア\rイ", "南、南無、", 1},
        Case{{"-e", "--whole", "--encoding", "cp932"},
             "\x83\x41\n\x83\x43",
             "\x93\xEC\x81\x41\x93\xEC\x96\xB3\x81\x41",
             1}));

INSTANTIATE_TEST_SUITE_P(
    Utf8, ConverterCase,
    testing::Values(
        // A stray byte or a character that code page 932 lacks fails alone; the kana after it
        // keep their frame.
        Case{{"-e"}, "ア\x80イ\n", "南、南無、\n", 1}, Case{{"-e"}, "ア😀イ\n", "南、南無、\n", 1},
        Case{{"-c", "soroban", "-e"}, "あ¥い\n", "1112\n", 1},
        Case{{"-c", "soroban", "-e"}, "\xE3\x82い\n", "12\n", 1},
        // A combining voiced or semi-voiced mark joins the kana before it.
        Case{{"-e"}, "カ\u3099\n", "陀、南仏、\n", 0},
        Case{{"-e"}, "ハ\u309A\n", "仏、南阿仏、\n", 0},
        // Microsoft's code page 932: the wave dash of Windows and the full-width minus.
        Case{{"-c", "soroban", "-d"}, "11～11－\n", "ああ\n", 1}));

INSTANTIATE_TEST_SUITE_P(Braille, ConverterCase,
                         testing::Values(Case{{"-e", "--braille", "キャンプ。"}, "", "⠈⠡⠴⠠⠭⠲\n", 0},
                                         Case{{"-d", "--braille", "⠈⠡⠴⠠⠭⠲"}, "", "キャンプ。\n", 0},
                                         // White space and the blank pattern only separate; any
                                         // other character is a cell that cannot be read.
                                         Case{{"-d", "--braille", "⠁ ⠂\t⠀⠁"}, "", "アッア\n", 0},
                                         Case{{"-d", "--braille", "⠁x⠂"}, "", "アッ\n", 1},
                                         Case{{"-d", "--braille", "⠐"}, "", "\n", 1},
                                         Case{{"-e", "--braille", "がっ"}, "", "⠐⠡⠂\n", 0},
                                         Case{{"-e", "--braille"}, "ア\r\nヴ\n", "⠁\r\n\n", 1}));

struct PlaceCase {
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> places;  // each "NAME:LINE:COLUMN: ... PIECE", in order
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << argument << ' ';
  *os << "with input \"" << c.input << '"';
}

class ConverterPlaces : public testing::TestWithParam<PlaceCase> {};

// The report names each skipped piece by line and column in characters, and shows the piece.
TEST_P(ConverterPlaces, NameEverySkippedPiece) {
  const PlaceCase& c = GetParam();
  const ProcessResult result = Cli(c.arguments, c.input);
  EXPECT_EQ(result.status, 1);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = result.err.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(result.err.substr(start, end - start));
  ASSERT_EQ(lines.size(), c.places.size()) << result.err;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& place = c.places[i];
    const std::size_t gap = place.find(" ... ");
    EXPECT_EQ(lines[i].rfind("soranagi-cli: " + place.substr(0, gap), 0), 0u) << lines[i];
    EXPECT_TRUE(lines[i].ends_with(place.substr(gap + 5))) << lines[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ConverterPlaces,
    testing::Values(
        // A one-byte character shifts the frame: every later piece straddles two characters, and
        // the pieces, which touch, are the characters they straddle, told as one.
        PlaceCase{{"-c", "soroban", "-e"}, "あ\nあaい\n", {"<stdin>:2:2: ... \"aい\""}},
        // A contracted pair without a row is one piece; so is a prefix cell at the end.
        PlaceCase{{"-e"}, "アャイ\n", {"<stdin>:1:1: ... \"アャ\""}},
        PlaceCase{{"-d"}, "南、\n弥、\n", {"<stdin>:2:1: ... \"弥\""}},
        // A prefix with a main cell that has no row with it: both tokens, from the prefix on.
        PlaceCase{{"-d"}, "南、陀、南、\n", {"<stdin>:1:3: ... \"陀、南\""}},
        // A full-width space among cells is a token of its own; a tab is escaped.
        PlaceCase{{"-d"}, "南、　、無、\n", {"<stdin>:1:3: ... \"　\""}},
        PlaceCase{{"-c", "soroban", "-d"}, "11\t2\n", {"<stdin>:1:3: ... \"\\t2\""}},
        // --whole counts lines over the whole input as line mode does; a line break that fails
        // is the user's LF, not the CR LF that the engine was given.
        PlaceCase{{"-c", "soroban", "-e", "--whole"},
                  "あい\nうが\n",
                  {"<stdin>:1:3: ... \"\\n\"", "<stdin>:2:2: ... \"が\""}},
        // A TEXT argument is placed by its number.
        PlaceCase{{"-c", "soroban", "-d", "11", "1", "1299"},
                  "",
                  {"<arg>:2:1: ... \"1\"", "<arg>:3:3: ... \"99\""}},
        // Braille is placed in its own characters.
        PlaceCase{{"-d", "--braille", "⠁x⠂"}, "", {"<arg>:1:2: ... \"x\""}}));

TEST(Converter, ListsTheFirstTwentyFailuresAndCountsTheRest) {
  std::string input;
  for (int i = 0; i < 1000; ++i) input += "が\n";
  const ProcessResult result = Cli({"-c", "soroban", "-e"}, input);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, std::string(1000, '\n'));
  EXPECT_NE(result.err.find("<stdin>:20:1:"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("<stdin>:21:1:"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("980"), std::string::npos) << result.err;
  EXPECT_LT(result.err.size(), 3000u);
}

TEST(Converter, PassesCodePage932ThroughUntouched) {
  // ア and イ in code page 932, and back: 南、南無、
  const ProcessResult encrypted = Cli({"--encoding", "cp932", "-e"}, "\x83\x41\x83\x43\n");
  EXPECT_EQ(encrypted.status, 0);
  EXPECT_EQ(encrypted.out, "\x93\xEC\x81\x41\x93\xEC\x96\xB3\x81\x41\n");

  // A one-byte character shifts the frame, as it does in the window.
  const ProcessResult shifted = Cli({"--encoding=cp932", "-e", "--whole"}, "a\x83\x41");
  EXPECT_EQ(shifted.status, 1);
  EXPECT_EQ(shifted.out, "");
}

}  // namespace
