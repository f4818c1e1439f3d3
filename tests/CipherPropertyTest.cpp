#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cipher/NisendokaCodeTable.h"
#include "cipher/SorobanCodeTable.h"
#include "cipher/clConvCodeNisendoka.h"
#include "cipher/clConvCodeSoroban.h"
#include "tests/EngineRuns.h"
#include "tests/ReferenceCiphers.h"
#include "tests/Sjis.h"

// The four operations and the conversion command against the reference conversions (output,
// result and skipped pieces) on generated texts: random bytes, table kana among other characters,
// and cipher text with damage; the chant cipher with delimiters of one to six bytes and longer.
namespace {

using engine::Direction;
using reference::Conversion;

// Makes the texts; the same seed gives the same texts on every run.
class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  std::string Bytes(std::size_t maxSize) {
    std::string bytes(Below(maxSize + 1), '\0');
    for (char& b : bytes) b = static_cast<char>(Below(256));
    return bytes;
  }

  const std::string& Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

  std::string Atoms(const std::vector<std::string>& atoms, std::size_t maxAtoms) {
    std::string text;
    for (std::size_t n = Below(maxAtoms + 1); n > 0; --n) text += Pick(atoms);
    return text;
  }

  // Up to three one-byte spaces at either end, sometimes.
  std::string Padded(std::string text) {
    if (Below(3) != 0) return text;
    return std::string(Below(4), ' ') + text + std::string(Below(4), ' ');
  }

  // One to three edits at random places: a byte dropped, changed or put in, an atom put in, or the
  // end cut off.
  std::string Damaged(std::string text, const std::vector<std::string>& atoms) {
    for (std::size_t edits = 1 + Below(3); edits > 0; --edits) {
      const std::size_t at = Below(text.size() + 1);
      switch (Below(5)) {
        case 0: text.erase(at, 1); break;
        case 1:
          if (at < text.size()) text[at] = static_cast<char>(Below(256));
          break;
        case 2: text.insert(at, 1, static_cast<char>(Below(256))); break;
        case 3: text.insert(at, Pick(atoms)); break;
        case 4: text.resize(at); break;
      }
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

template <class Entry>
std::vector<std::string> TableTexts(const Entry* row) {
  std::vector<std::string> texts;
  for (; !row->kana.empty(); ++row) texts.emplace_back(row->kana.view());
  return texts;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Characters that no table holds or that shift the two-byte reading, among the table kana.
std::vector<std::string> Junk() {
  std::vector<std::string> junk = {"a", " ", "\r\n", "\n", "\t", "1", "\x82", "\x83", "\x81"};
  for (const char* c :
       {"ャ", "ゃ", "ョ", "ゅ", "ヴ", "ヵ", "ー", "、", "南", "　", "ｱ", "〓", "ａ"})
    junk.push_back(Sjis(c));
  return junk;
}

// Numbers with and without a row, single digits and what is not a digit.
std::vector<std::string> DigitAtoms() {
  std::vector<std::string> atoms;
  for (int n = 0; n < 100; ++n)
    atoms.push_back({static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)});
  for (const char* other : {"1", "0", " ", "\r\n", "a", "\x82"}) atoms.push_back(other);
  atoms.push_back(Sjis("１"));
  return atoms;
}

// Every written cell, and what stands between cells or confuses their reading.
std::vector<std::string> ChantAtoms(const std::string& delimiter) {
  const std::vector<std::string> chant = {Sjis("南"), Sjis("無"), Sjis("阿"),
                                          Sjis("弥"), Sjis("陀"), Sjis("仏")};
  std::vector<std::string> atoms;
  for (unsigned cell = 0; cell < 0x40; ++cell) {
    std::string written;
    for (unsigned dot = 0; dot < 6; ++dot)
      if (cell & (1u << dot)) written += chant[dot];
    atoms.push_back(written);
  }
  for (int i = 0; i < 12; ++i) atoms.push_back(delimiter);
  atoms.push_back(delimiter.substr(0, 1));
  for (const char* other : {"、", " ", "\r\n", "\t", "/", "X", "　", "ヶ", "ｳ", "\x96", "\xB3"})
    atoms.push_back(Sjis(other));
  return atoms;
}

// The usual one; one to six bytes, across the width of a written cell with its delimiter; the
// empty one and the space, with which decryption cuts at white space only; one that begins with a
// space, one that is white space, one that is a chant character, one with a NUL; and one longer
// than any written cell.
std::vector<std::string> Delimiters() {
  std::string longest;
  for (int i = 0; i < 25; ++i) longest += Sjis("、") + "-+";
  return {
      Sjis("、"), "/", Sjis("、") + "/", Sjis("、、"), Sjis("、、") + "/", Sjis("、、、"),
      "",         " ", Sjis(" 、"),      "\t",         Sjis("南"),         std::string("\0/", 2),
      longest};
}

// Collects what differs, so that a broken scan reports a few inputs and not thousands.
class Mismatches {
 public:
  void Check(const Conversion& actual, const Conversion& expected, const std::string& input,
             const std::string& delimiter = "") {
    if (actual == expected) return;
    if (++count_ <= 5)
      ADD_FAILURE() << "input " << testing::PrintToString(input) << " delimiter "
                    << testing::PrintToString(delimiter) << ":\n     got " << actual
                    << "\nexpected " << expected;
  }
  ~Mismatches() { EXPECT_EQ(count_, 0) << "inputs on which the engine and the reference differ"; }

 private:
  int count_ = 0;
};

clConvCodeNisendoka ChantCipher(const std::string& delimiter) {
  clConvCodeNisendoka cipher;
  cipher.SetDelimiter(delimiter);
  return cipher;
}

constexpr int kRuns = 3000;

TEST(CipherPropertyTest, SorobanEncryptsAsTheReference) {
  Generator generate(11);
  const std::vector<std::string> atoms = Joined(TableTexts(SorobanCodeTable), Junk());
  const clConvCodeSoroban cipher;
  Mismatches mismatches;
  for (int i = 0; i < kRuns; ++i) {
    const std::string input =
        generate.Padded(i % 4 == 0 ? generate.Bytes(40) : generate.Atoms(atoms, 30));
    mismatches.Check(engine::Run(cipher, Direction::kEncrypt, input),
                     reference::SorobanEncrypt(input), input);
  }
}

TEST(CipherPropertyTest, SorobanDecryptsAsTheReference) {
  Generator generate(12);
  const std::vector<std::string> kana = TableTexts(SorobanCodeTable);
  const std::vector<std::string> digits = DigitAtoms();
  const clConvCodeSoroban cipher;
  Mismatches mismatches;
  for (int i = 0; i < kRuns; ++i) {
    std::string input;
    switch (i % 3) {
      case 0: input = generate.Bytes(40); break;
      case 1: input = generate.Atoms(digits, 30); break;
      case 2:
        input =
            generate.Damaged(reference::SorobanEncrypt(generate.Atoms(kana, 30)).output, digits);
        break;
    }
    input = generate.Padded(input);
    mismatches.Check(engine::Run(cipher, Direction::kDecrypt, input),
                     reference::SorobanDecrypt(input), input);
  }
}

TEST(CipherPropertyTest, NisendokaEncryptsAsTheReference) {
  Generator generate(13);
  const std::vector<std::string> kana = TableTexts(NisendokaCodeTable);
  const std::vector<std::string> atoms = Joined(kana, Junk());
  Mismatches mismatches;
  for (const std::string& delimiter : Delimiters()) {
    const clConvCodeNisendoka cipher = ChantCipher(delimiter);
    const auto check = [&](const std::string& input) {
      mismatches.Check(engine::Run(cipher, Direction::kEncrypt, input),
                       reference::NisendokaEncrypt(input, delimiter), input, delimiter);
    };
    // Every table text alone, the one with all six dots among them.
    for (const std::string& text : kana) check(text);
    for (int i = 0; i < kRuns / 4; ++i)
      check(generate.Padded(i % 4 == 0 ? generate.Bytes(40) : generate.Atoms(atoms, 30)));
    // More cells than a block of output takes.
    check(generate.Atoms(kana, 12000));
  }
}

TEST(CipherPropertyTest, NisendokaGivesTheCellsOfTheReference) {
  Generator generate(16);
  const std::vector<std::string> kana = TableTexts(NisendokaCodeTable);
  const std::vector<std::string> atoms = Joined(kana, Junk());
  const clConvCodeNisendoka cipher;
  int mismatches = 0;
  for (int i = 0; i < kRuns; ++i) {
    const std::string input = generate.Padded(
        i % 4 == 0 ? generate.Bytes(40) : generate.Atoms(atoms, i == 0 ? 12000 : 30));
    const reference::CellConversion cells = engine::RunCells(cipher, input);
    const reference::CellConversion expected = reference::NisendokaEncryptCells(input);
    if (cells != expected && ++mismatches <= 5)
      ADD_FAILURE() << "input " << testing::PrintToString(input) << ":\n     got " << cells
                    << "\nexpected " << expected;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(CipherPropertyTest, NisendokaDecryptsAsTheReference) {
  Generator generate(14);
  const std::vector<std::string> kana = TableTexts(NisendokaCodeTable);
  Mismatches mismatches;
  for (const std::string& delimiter : Delimiters()) {
    const clConvCodeNisendoka cipher = ChantCipher(delimiter);
    const std::vector<std::string> atoms = ChantAtoms(delimiter);
    for (int i = 0; i < kRuns / 4; ++i) {
      std::string input;
      switch (i % 3) {
        case 0: input = generate.Bytes(40); break;
        case 1: input = generate.Atoms(atoms, 30); break;
        case 2:
          input = generate.Damaged(
              reference::NisendokaEncrypt(generate.Atoms(kana, 20), delimiter).output, atoms);
          break;
      }
      input = generate.Padded(input);
      mismatches.Check(engine::Run(cipher, Direction::kDecrypt, input),
                       reference::NisendokaDecrypt(input, delimiter), input, delimiter);
    }
  }
}

TEST(CipherPropertyTest, ExecuteConversionRunsAsTheReference) {
  Generator generate(15);
  const std::vector<std::string> atoms = Joined(
      Joined(TableTexts(NisendokaCodeTable), ChantAtoms(Sjis("、"))), Joined(DigitAtoms(), Junk()));
  Mismatches mismatches;
  for (int i = 0; i < kRuns; ++i) {
    const int kind = static_cast<int>(generate.Below(4)) - 1;
    const int direction = static_cast<int>(generate.Below(4)) - 1;
    const std::string input = generate.Padded(generate.Atoms(atoms, 20));
    mismatches.Check(engine::RunCommand(kind, direction, input),
                     reference::ExecuteConversion(kind, direction, input), input,
                     "kind " + std::to_string(kind) + " direction " + std::to_string(direction));
  }
}

// Encrypt(s, s) and Decrypt(s, s), the output the input itself, give what they give with a copy of
// the input: short texts, where the output fits in the string's own room, and long ones, where it
// grows and moves many times over.
TEST(CipherPropertyTest, TheOutputMayBeTheInputItself) {
  Generator generate(16);
  const clConvCodeSoroban soroban;
  clConvCodeNisendoka nisendoka;
  nisendoka.SetDelimiter(Sjis("、"));
  const std::vector<std::string> atoms =
      Joined(Joined(TableTexts(NisendokaCodeTable), TableTexts(SorobanCodeTable)),
             Joined(ChantAtoms(Sjis("、")), DigitAtoms()));
  for (int i = 0; i < 200; ++i) {
    const std::string input = generate.Atoms(atoms, i % 2 == 0 ? 4 : 2000);
    for (const clConvCode* cipher :
         {static_cast<const clConvCode*>(&soroban), static_cast<const clConvCode*>(&nisendoka)}) {
      for (const bool encrypts : {true, false}) {
        std::string expected = input;
        const std::string copy = input;
        const bool expectedResult =
            encrypts ? cipher->Encrypt(copy, expected) : cipher->Decrypt(copy, expected);
        std::string same = input;
        const bool result = encrypts ? cipher->Encrypt(same, same) : cipher->Decrypt(same, same);
        EXPECT_EQ(result, expectedResult);
        EXPECT_EQ(same, expected) << Utf8(input);
      }
    }
  }
}

}  // namespace
