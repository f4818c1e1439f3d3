#include "codepage/Cp932.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "tests/GeneratedText.h"
#include "tests/ReferenceCp932.h"

namespace {

struct Case {
  std::string utf8;
  std::string cp932;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << testing::PrintToString(c.utf8);
}

class FromUtf8Test : public testing::TestWithParam<Case> {};
class ToUtf8Test : public testing::TestWithParam<Case> {};

TEST_P(FromUtf8Test, GivesTheCodePageBytes) {
  EXPECT_EQ(cp932::FromUtf8(GetParam().utf8), GetParam().cp932);
}

TEST_P(ToUtf8Test, GivesTheUtf8Text) {
  EXPECT_EQ(cp932::ToUtf8(GetParam().cp932), GetParam().utf8);
}

const std::string kGeta = "\x81\xAC";       // 〓
const std::string kReplacement = "\uFFFD";  // in UTF-8

INSTANTIATE_TEST_SUITE_P(
    Cases, FromUtf8Test,
    testing::Values(
        Case{"", ""}, Case{"a~\\", "a~\\"}, Case{"アあ、", "\x83\x41\x82\xA0\x81\x41"},
        // Microsoft's mappings, the NEC special characters and the IBM extensions.
        Case{"～", "\x81\x60"}, Case{"－", "\x81\x7C"}, Case{"∥", "\x81\x61"},
        Case{"￢", "\x81\xCA"}, Case{"①", "\x87\x40"}, Case{"纊", "\xFA\x5C"},
        Case{"髙", "\xFB\xFC"},
        // Half-width katakana keep their one byte.
        Case{"ｱｳ", "\xB1\xB3"},
        // A character that code page 932 lacks, or writes only as a look-alike byte, is 〓.
        Case{"😀", kGeta}, Case{"ゔ", kGeta}, Case{"¥", kGeta}, Case{"‾", kGeta},
        // So is every byte that is not valid UTF-8.
        Case{"\x80", kGeta}, Case{"\xE3\x82", kGeta + kGeta},
        Case{"\xFF"
             "a",
             kGeta + "a"},
        Case{"\xE3\x82"
             "ア",
             kGeta + kGeta + "\x83\x41"},
        // A replacement keeps the two-byte frame of every later kana.
        Case{"a😀ア", "a" + kGeta + "\x83\x41"},
        // A combining sound mark joins the kana before it.
        Case{"か\u3099", "\x82\xAA"}, Case{"は\u309A", "\x82\xCF"}, Case{"ウ\u3099", "\x83\x94"},
        Case{"\u3099あ", kGeta + "\x82\xA0"}, Case{"あ\u3099", "\x82\xA0" + kGeta},
        Case{"う\u3099", kGeta}));

INSTANTIATE_TEST_SUITE_P(
    Cases, ToUtf8Test,
    testing::Values(Case{"", ""}, Case{"a~\\", "a~\\"}, Case{"アあ、", "\x83\x41\x82\xA0\x81\x41"},
                    Case{"～", "\x81\x60"}, Case{"－", "\x81\x7C"}, Case{"①", "\x87\x40"},
                    Case{"纊", "\xFA\x5C"}, Case{"纊", "\xED\x40"}, Case{"ｱ", "\xB1"},
                    Case{"〓", kGeta},
                    // A byte that starts no character is U+FFFD, and what follows still reads.
                    Case{kReplacement, "\x80"}, Case{kReplacement, "\xA0"},
                    Case{kReplacement, "\xFD"}, Case{"a" + kReplacement + "ア", "a\x80\x83\x41"},
                    Case{kReplacement, "\x81"}, Case{kReplacement + " ", "\x81 "}));

TEST(CodePointsTest, DecodeAndEncodeUtf8) {
  EXPECT_EQ(cp932::DecodeUtf8("aア😀"), U"aア😀");
  EXPECT_EQ(cp932::DecodeUtf8("\x80"
                              "a\xE3\x82"),
            U"〓a〓〓");
  EXPECT_EQ(cp932::EncodeUtf8(U"aア😀"), "aア😀");
  EXPECT_EQ(cp932::EncodeUtf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}, U'b'}),
            "a" + kReplacement + kReplacement + "b");
}

// Every character of code page 932 comes back in its width: one byte for ASCII and the half-width
// katakana, two for the rest, so that a text keeps its frame.
TEST(CodePageRoundTripTest, KeepsTheWidthOfEveryCharacter) {
  int characters = 0;
  for (unsigned b = 0; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = cp932::ToUtf8(one);
    if (utf8 == kReplacement) continue;
    ++characters;
    EXPECT_EQ(cp932::FromUtf8(utf8), one) << b;
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string two = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string utf8 = cp932::ToUtf8(two);
      if (utf8.find(kReplacement) != std::string::npos) continue;
      ++characters;
      // Some characters have two codes; either way the code decodes to the same character.
      const std::string back = cp932::FromUtf8(utf8);
      ASSERT_EQ(back.size(), 2u) << std::hex << lead << ' ' << trail;
      EXPECT_EQ(cp932::ToUtf8(back), utf8) << std::hex << lead << ' ' << trail;
    }
  }
  EXPECT_GT(characters, 7000);
}

// A long text is converted in pieces; a character to replace in a later piece changes that piece
// only.
TEST(CodePageLongTextTest, ReplacesInsideALongText) {
  std::string utf8, cp932;
  for (int i = 0; i < 5000; ++i) {
    utf8 += "ア";
    cp932 += "\x83\x41";
  }
  EXPECT_EQ(cp932::FromUtf8(utf8 + "¥ア😀a"), cp932 + kGeta + "\x83\x41" + kGeta + "a");
  EXPECT_EQ(cp932::ToUtf8(cp932 + "\x80"
                                  "a"),
            utf8 + kReplacement + "a");
}

// The bridge against the reference bridge, which does the same on iconv piece by piece and char by
// char, on generated texts.
class Cp932ReferenceTest : public testing::Test {
 protected:
  // What an output already holds, which an appending conversion must keep in front of its own.
  const std::string kEarlierText = "earlier \x83\x41";

  // Each conversion, and the same appended to text, against the reference.
  void CheckFromUtf8(const std::string& utf8) {
    Check("FromUtf8", utf8, cp932::FromUtf8(utf8), reference::FromUtf8(utf8));
    std::string appended = kEarlierText;
    cp932::AppendFromUtf8(utf8, appended);
    Check("AppendFromUtf8", utf8, appended, kEarlierText + reference::FromUtf8(utf8));
  }
  void CheckToUtf8(const std::string& cp932) {
    Check("ToUtf8", cp932, cp932::ToUtf8(cp932), reference::ToUtf8(cp932));
    std::string appended = kEarlierText;
    cp932::AppendToUtf8(cp932, appended);
    Check("AppendToUtf8", cp932, appended, kEarlierText + reference::ToUtf8(cp932));
  }
  // Reports a few texts on which the bridge and the reference differ, not thousands.
  void Check(const char* operation, const std::string& text, const std::string& actual,
             const std::string& expected) {
    if (actual != expected && ++failures_ <= 5)
      ADD_FAILURE() << operation << " of " << testing::PrintToString(text) << " gives "
                    << testing::PrintToString(actual) << ", the reference "
                    << testing::PrintToString(expected);
  }
  ~Cp932ReferenceTest() override { EXPECT_EQ(failures_, 0); }

  // A text of up to `pieces` pieces made by `piece`, of random kinds and values.
  template <class Piece>
  std::string Generate(Piece piece, std::size_t pieces) {
    std::string text;
    for (auto n = std::uniform_int_distribution<std::size_t>(0, pieces)(random_); n > 0; --n)
      text += piece(static_cast<std::uint8_t>(random_()), static_cast<std::uint32_t>(random_()));
    return text;
  }
  std::string RandomBytes(std::size_t maxSize) {
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, maxSize)(random_), '\0');
    for (char& b : bytes) b = static_cast<char>(random_());
    return bytes;
  }

  std::mt19937 random_{932};
  int failures_ = 0;
};

TEST_F(Cp932ReferenceTest, FromUtf8OnRandomBytesAndGeneratedCharacters) {
  for (int i = 0; i < 3000; ++i) {
    CheckFromUtf8(RandomBytes(40));
    CheckFromUtf8(Generate(generated::Utf8Piece, 20));
  }
  // Longer than a piece that the reference converts in one call.
  CheckFromUtf8(Generate(generated::Utf8Piece, 20000));
}

// In runs of 128, so that a difference is found near its place.
TEST_F(Cp932ReferenceTest, FromUtf8OnEveryCharacterOfTheBmp) {
  std::string run;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    run += generated::Utf8Pattern(c);  // the surrogates as the ill-formed bytes they make
    if (c % 128 == 127) CheckFromUtf8(std::exchange(run, {}));
  }
}

// Stray bytes grow into two bytes each, so a run of kana after enough of them finds less room
// than it would need; the conversion makes more before it writes on.
TEST_F(Cp932ReferenceTest, FromUtf8WhereStrayBytesUseUpTheRoom) {
  for (int stray = 0; stray < 400; stray += 7)
    for (int kana = 1; kana < 300; kana += 13) {
      std::string utf8(static_cast<std::size_t>(stray), '\xFF');
      for (int i = 0; i < kana; ++i) utf8 += "ア";
      CheckFromUtf8(utf8);
    }
}

TEST_F(Cp932ReferenceTest, FromUtf8OnEveryKanaWithSoundMarks) {
  const std::string voiced = generated::Utf8Pattern(0x3099),
                    semiVoiced = generated::Utf8Pattern(0x309A);
  for (char32_t c = 0x3040; c <= 0x30FF; ++c) {
    const std::string kana = generated::Utf8Pattern(c);
    for (const std::string& marks : {voiced, semiVoiced, voiced + voiced, voiced + semiVoiced})
      CheckFromUtf8(kana + marks + "a" + marks);
  }
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) CheckFromUtf8(generated::Utf8Pattern(c) + voiced);
}

TEST_F(Cp932ReferenceTest, ToUtf8OnEveryOneAndTwoByteSequence) {
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    std::string all;
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      const std::string two = {static_cast<char>(lead), static_cast<char>(trail)};
      all += two;
      if (lead >= 0x80) CheckToUtf8(two);
    }
    CheckToUtf8(std::string(1, static_cast<char>(lead)));
    CheckToUtf8(all);
  }
}

// UTF-16 for the text boxes: what the reference's UTF-8 reads as.
TEST(CodePageToUtf16Test, GivesTheReferencesCharacters) {
  for (unsigned lead = 0; lead < 0x100; ++lead) {
    std::string all;
    for (unsigned trail = 0; trail < 0x100; ++trail)
      all += {static_cast<char>(lead), static_cast<char>(trail)};
    std::u16string utf16 = u"earlier";
    cp932::AppendToUtf16(all, utf16);
    EXPECT_EQ(utf16,
              u"earlier" + reference::EncodeUtf16(reference::DecodeUtf8(reference::ToUtf8(all))))
        << lead;
  }
}

TEST_F(Cp932ReferenceTest, ToUtf8OnRandomBytesAndGeneratedCharacters) {
  for (int i = 0; i < 3000; ++i) {
    CheckToUtf8(RandomBytes(40));
    CheckToUtf8(Generate(generated::Cp932Piece, 20));
  }
  CheckToUtf8(Generate(generated::Cp932Piece, 20000));
}

TEST_F(Cp932ReferenceTest, CodePointsOnGeneratedCharacters) {
  for (int i = 0; i < 3000; ++i) {
    const std::string utf8 = Generate(generated::Utf8Piece, 20);
    EXPECT_EQ(cp932::DecodeUtf8(utf8), reference::DecodeUtf8(utf8)) << testing::PrintToString(utf8);
    const std::u32string text = reference::DecodeUtf8(utf8) + char32_t(random_() % 0x120000);
    EXPECT_EQ(cp932::EncodeUtf8(text), reference::EncodeUtf8(text));
  }
}

}  // namespace
