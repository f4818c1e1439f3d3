#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cipher/clConvCodeNisendoka.h"
#include "cipher/clConvCodeSoroban.h"
#include "tests/EngineRuns.h"
#include "tests/ReferenceCiphers.h"
#include "tests/ReferenceText.h"
#include "tests/Sjis.h"

// The reference conversions on cases worked out by hand, above all the pieces they skip; the
// engine must give the same. Places are byte offsets in the code page 932 input, before trimming.
namespace {

using engine::Direction;
using reference::Conversion;
using reference::Piece;

enum class Operation { kSorobanEncrypt, kSorobanDecrypt, kNisendokaEncrypt, kNisendokaDecrypt };

struct Case {
  Operation operation;
  const char* input;   // UTF-8
  const char* output;  // UTF-8
  bool result;
  std::vector<Piece> skipped;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.input << '"';
}

Conversion ReferenceOf(Operation operation, const std::string& input) {
  const std::string delimiter = Sjis("、");
  switch (operation) {
    case Operation::kSorobanEncrypt: return reference::SorobanEncrypt(input);
    case Operation::kSorobanDecrypt: return reference::SorobanDecrypt(input);
    case Operation::kNisendokaEncrypt: return reference::NisendokaEncrypt(input, delimiter);
    case Operation::kNisendokaDecrypt: return reference::NisendokaDecrypt(input, delimiter);
  }
  return {};
}

Conversion EngineOf(Operation operation, const std::string& input) {
  clConvCodeNisendoka nisendoka;
  nisendoka.SetDelimiter(Sjis("、"));
  const clConvCodeSoroban soroban;
  const bool isSoroban =
      operation == Operation::kSorobanEncrypt || operation == Operation::kSorobanDecrypt;
  const bool encrypts =
      operation == Operation::kSorobanEncrypt || operation == Operation::kNisendokaEncrypt;
  return engine::Run(isSoroban ? static_cast<const clConvCode&>(soroban) : nisendoka,
                     encrypts ? Direction::kEncrypt : Direction::kDecrypt, input);
}

class ReferenceCaseTest : public testing::TestWithParam<Case> {};

TEST_P(ReferenceCaseTest, SkipsThesePieces) {
  const Case& c = GetParam();
  const std::string input = Sjis(c.input);
  const Conversion expected{Sjis(c.output), c.result, c.skipped};
  EXPECT_EQ(ReferenceOf(c.operation, input), expected);
  EXPECT_EQ(EngineOf(c.operation, input), expected);
}

constexpr auto kSE = Operation::kSorobanEncrypt;
constexpr auto kSD = Operation::kSorobanDecrypt;
constexpr auto kNE = Operation::kNisendokaEncrypt;
constexpr auto kND = Operation::kNisendokaDecrypt;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceCaseTest,
    testing::Values(
        // The abacus cipher: two-byte pieces, the last one a single byte.
        Case{kSE, "あいう", "111213", true, {}}, Case{kSE, "がっこう", "432513", false, {{0, 2}}},
        // Trimmed spaces count in the places; an inner space shifts the pieces behind it.
        Case{kSE, "  あ い", "11", false, {{4, 2}, {6, 1}}},
        Case{kSE, "あ\r\n", "11", false, {{2, 2}}}, Case{kSD, "1112131", "あいう", false, {{6, 1}}},
        Case{kSD, " 1103 ", "あ", false, {{3, 2}}}, Case{kSD, "１１", "", false, {{0, 2}, {2, 2}}},
        // The chant cipher's encryption: units of two bytes, four for a contracted pair.
        Case{kNE, "ア\r\nイ", "南、南無、", false, {{2, 2}}},
        Case{kNE, "アャイ", "南無、", false, {{0, 4}}},
        Case{kNE, "キャ ア", "弥、南仏、", false, {{4, 2}, {6, 1}}},
        Case{kNE, "aア", "", false, {{0, 2}, {2, 1}}}, Case{kNE, "  ア　", "南、", false, {{4, 2}}},
        // The chant cipher's decryption: a token; a prefix token with the token it used up; a
        // prefix token at the end.
        Case{kND, "南、X、無、", "アッ", false, {{4, 1}}},
        Case{kND, "南、　、無、", "アッ", false, {{4, 2}}},
        Case{kND, "南、無、阿、弥、陀、仏、", "アッワ", false, {{12, 6}, {20, 2}}},
        Case{kND, "陀、南、", "", false, {{0, 6}}},
        Case{kND, "陀\r\n\r\n陀 南仏", "カ", false, {{0, 8}}},
        Case{kND, " 南、陀 ", "ア", false, {{5, 2}}},
        Case{kND, "無仏、南X無", "イ", false, {{0, 4}}}));

struct SplitCase {
  const char* text;  // UTF-8
  const char* delimiter;
  std::vector<std::size_t> offsets;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" at \"" << c.delimiter << '"';
}

class ReferenceSplitTest : public testing::TestWithParam<SplitCase> {};

// Where each piece begins in the text: the places that the chant cipher's decryption reports.
TEST_P(ReferenceSplitTest, GivesWhereEveryPieceBegins) {
  std::vector<std::size_t> offsets;
  const std::string text = Sjis(GetParam().text);
  for (const reference::Token& token : reference::SplitTokens(text, Sjis(GetParam().delimiter))) {
    EXPECT_EQ(text.substr(token.offset, token.text.size()), token.text);
    offsets.push_back(token.offset);
  }
  EXPECT_EQ(offsets, GetParam().offsets);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceSplitTest,
                         testing::Values(SplitCase{"南、無、阿", "、", {0, 4, 8}},
                                         SplitCase{"、、南 \t無", "、", {4, 8}},
                                         // Replaced twice at the same place.
                                         SplitCase{"南 、、無", " 、", {0, 7}},
                                         SplitCase{"南、、、無", "、、", {0, 6}},
                                         SplitCase{"南 無", "", {0, 3}}));

}  // namespace
