#include "codepage/UserText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/GeneratedText.h"
#include "tests/ReferenceCp932.h"

namespace {

using cp932::EngineRange;
using cp932::LineBreaks;
using cp932::UserPlaces;
using cp932::UserRange;
using cp932::UserText;

const std::string kGeta = "\x81\xAC";  // 〓

TEST(UserTextTest, MakesTheEngineBytesFromEachEncoding) {
  EXPECT_EQ(UserText::FromUtf8("あ\xFFい\n", LineBreaks::kAsWritten).Engine(),
            "\x82\xA0" + kGeta + "\x82\xA2\n");
  EXPECT_EQ(UserText::FromUtf8("か\u3099a\r\nb\rc\n", LineBreaks::kAsWritten).Engine(),
            "\x82\xAA"
            "a\r\nb\rc\n");
  EXPECT_EQ(UserText::FromUtf8("a\nb\rc\r\nd\n\n", LineBreaks::kCrLf).Engine(),
            "a\r\nb\r\nc\r\nd\r\n\r\n");
  EXPECT_EQ(UserText::FromUtf16(u"ア\u2029イ\u2028ウ\nエ\r\nオ\rか\u3099😀\xD800").Engine(),
            "\x83\x41\r\n\x83\x43\r\n\x83\x45\r\n\x83\x47\r\n\x83\x49\r\n\x82\xAA" + kGeta + kGeta);
  EXPECT_EQ(UserText::FromCp932("\x82\xA0\n\r\xFF", LineBreaks::kCrLf).Engine(),
            "\x82\xA0\r\n\r\n\xFF");
  // Code page 932 as it is is the user's own bytes, not a copy.
  const std::string cp932 = "\x82\xA0\n\r\xFF";
  const UserText asWritten = UserText::FromCp932(cp932, LineBreaks::kAsWritten);
  EXPECT_EQ(asWritten.Engine().data(), cp932.data());
  EXPECT_EQ(asWritten.Engine().size(), cp932.size());
  // So are bytes whose line breaks are CR LF already.
  const std::string crLf = "\x82\xA0\r\n\x82\xA2\r\n";
  EXPECT_EQ(UserText::FromCp932(crLf, LineBreaks::kCrLf).Engine().data(), crLf.data());
}

struct FindCase {
  const char* name;
  UserText text;
  EngineRange range;
  UserRange expected;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.name;
}

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsTheUsersCharacters) {
  UserPlaces places(GetParam().text);
  const UserRange found = places.Find(GetParam().range.begin, GetParam().range.end);
  const UserRange& expected = GetParam().expected;
  EXPECT_EQ(found.begin, expected.begin);
  EXPECT_EQ(found.end, expected.end);
  EXPECT_EQ(found.line, expected.line);
  EXPECT_EQ(found.column, expected.column);
  EXPECT_EQ(found.character, expected.character);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    testing::Values(
        // 〓 in place of a stray byte is that byte.
        FindCase{"stray byte",
                 UserText::FromUtf8("あ\xFFい\n", LineBreaks::kAsWritten),
                 {2, 4},
                 {3, 4, 1, 2, 2}},
        // A kana composed with its mark is both; the column counts what the user wrote.
        FindCase{"composed kana",
                 UserText::FromUtf8("か\u3099あが\n", LineBreaks::kAsWritten),
                 {4, 6},
                 {9, 12, 1, 4, 4}},
        FindCase{"kana and its mark",
                 UserText::FromUtf8("か\u3099あ", LineBreaks::kAsWritten),
                 {0, 2},
                 {0, 6, 1, 1, 1}},
        // A lone CR does not end a line, whether it stays or becomes CR LF.
        FindCase{"lone CR kept",
                 UserText::FromUtf8("あ\rい漢\n", LineBreaks::kAsWritten),
                 {5, 7},
                 {7, 10, 1, 4, 4}},
        FindCase{"lone CR made CR LF",
                 UserText::FromUtf8("あ\rい漢", LineBreaks::kCrLf),
                 {6, 8},
                 {7, 10, 1, 4, 4}},
        // The CR inserted before an LF is the LF's; the LF is the last column of its line.
        FindCase{
            "inserted CR", UserText::FromUtf8("a\nb", LineBreaks::kCrLf), {1, 2}, {1, 2, 1, 2, 2}},
        FindCase{
            "CR LF", UserText::FromUtf8("a\r\nb漢", LineBreaks::kCrLf), {1, 3}, {1, 3, 1, 2, 2}},
        FindCase{"after CR LF",
                 UserText::FromUtf8("a\r\nb漢", LineBreaks::kCrLf),
                 {4, 6},
                 {4, 7, 2, 2, 5}},
        // A range that begins or ends inside a character takes all of it.
        FindCase{"shifted frame",
                 UserText::FromCp932("a\x82\xA0\x82\xA2", LineBreaks::kAsWritten),
                 {0, 2},
                 {0, 3, 1, 1, 1}},
        FindCase{"shifted frame later",
                 UserText::FromCp932("a\x82\xA0\x82\xA2", LineBreaks::kAsWritten),
                 {2, 4},
                 {1, 5, 1, 2, 2}},
        // UTF-8 that a reader of its own takes: its own bytes, by UTF-8 characters.
        FindCase{"UTF-8 as it is", UserText::FromUtf8AsItIs("⠁\n⠂\xFF⠃"), {7, 8}, {7, 8, 2, 2, 4}},
        FindCase{"UTF-8 as it is, inside a character",
                 UserText::FromUtf8AsItIs("⠁\n⠂\xFF⠃"),
                 {5, 9},
                 {4, 11, 2, 1, 3}},
        FindCase{"code page 932 LF made CR LF",
                 UserText::FromCp932("\x82\xA0\n\x8A\xBF", LineBreaks::kCrLf),
                 {4, 6},
                 {3, 5, 2, 1, 3}},
        // UTF-16: the text box's line breaks end lines; a character beyond the BMP is two units.
        FindCase{"UTF-16", UserText::FromUtf16(u"ア漢\u2029😀イ"), {6, 8}, {3, 5, 2, 1, 4}},
        FindCase{"UTF-16 line break", UserText::FromUtf16(u"ア\u2028イ"), {2, 3}, {1, 2, 1, 2, 2}},
        FindCase{
            "UTF-16 lone surrogate", UserText::FromUtf16(u"ア\xDC00\n"), {2, 4}, {1, 2, 1, 2, 2}}));

// Where each character of the user's text begins and the line and column it is at, counted
// plainly from the length of each character.
struct Start {
  std::size_t line, column;
};
template <class Length, class EndsLine>
std::vector<Start> StartsOf(std::size_t size, Length length, EndsLine endsLine) {
  std::vector<Start> starts(size + 1, Start{0, 0});
  Start place{1, 1};
  for (std::size_t pos = 0; pos < size;) {
    starts[pos] = place;
    const bool ends = endsLine(pos);
    pos += length(pos);
    place = ends ? Start{place.line + 1, 1} : Start{place.line, place.column + 1};
  }
  starts[size] = place;
  return starts;
}

// Every byte of the engine's belongs to one run of the user's characters, the runs follow each
// other through the whole text, and each run alone gives exactly the engine's bytes it stands for;
// each begins at the line and column counted plainly.
template <class Alone>
void CheckPartition(const UserText& text, Alone alone, const std::vector<Start>& starts) {
  UserPlaces places(text);
  const std::string_view engine = text.Engine();
  std::size_t user = 0, character = 1;
  for (std::size_t at = 0; at < engine.size();) {
    const UserRange r = places.Find(at, at + 1);
    ASSERT_EQ(r.begin, user) << "at " << at;
    ASSERT_GT(r.end, r.begin);
    const UserText piece = alone(r.begin, r.end);
    const std::size_t size = piece.Engine().size();
    ASSERT_EQ(engine.substr(at, size), piece.Engine()) << "at " << at;
    EXPECT_EQ(r.line, starts[r.begin].line);
    EXPECT_EQ(r.column, starts[r.begin].column);
    EXPECT_EQ(r.character, character);
    const UserRange last = places.Find(at + size - 1, at + size);
    EXPECT_EQ(last.begin, r.begin);
    EXPECT_EQ(last.end, r.end);
    const UserRange whole = places.Find(at, at + size);
    EXPECT_EQ(whole.end, r.end);
    at += size;
    for (; user < r.end; ++user) character += starts[user].line != 0;
  }
  EXPECT_EQ(user, text.Size());
}

class UserTextPropertyTest : public testing::Test {
 protected:
  std::string Generate(std::string (*piece)(std::uint8_t, std::uint32_t), std::size_t pieces) {
    std::string text;
    for (auto n = std::uniform_int_distribution<std::size_t>(0, pieces)(random_); n > 0; --n) {
      // Line breaks and sound marks often, as they are what the way back must get right.
      switch (random_() % 8) {
        case 0: text += "\n"; break;
        case 1: text += "\r"; break;
        case 2: text += piece == generated::Utf8Piece ? "\u3099" : "\x82\xA9"; break;
        default:
          text +=
              piece(static_cast<std::uint8_t>(random_()), static_cast<std::uint32_t>(random_()));
      }
    }
    return text;
  }
  std::mt19937 random_{14};
};

// One code point of valid UTF-8 or one stray byte, as iconv reads it.
std::size_t Utf8Length(std::string_view utf8, std::size_t pos) {
  const std::u32string first = reference::DecodeUtf8(utf8.substr(pos, 4)).substr(0, 1);
  const std::string encoded = reference::EncodeUtf8(first);
  return utf8.substr(pos, encoded.size()) == encoded ? encoded.size() : 1;
}

TEST_F(UserTextPropertyTest, EveryEngineByteLeadsBackToTheUsersCharacters) {
  for (int i = 0; i < 300; ++i) {
    const std::string utf8 = Generate(generated::Utf8Piece, 30);
    const std::string cp932 = Generate(generated::Cp932Piece, 30);
    const std::u16string utf16 = reference::EncodeUtf16(reference::DecodeUtf8(utf8)) +
                                 u"\u2029\xD800"
                                 u"a\u2028";
    SCOPED_TRACE(testing::PrintToString(utf8) + " " + testing::PrintToString(cp932));
    const auto utf8Starts = StartsOf(
        utf8.size(), [&](std::size_t pos) { return Utf8Length(utf8, pos); },
        [&](std::size_t pos) { return utf8[pos] == '\n'; });
    // A two-byte character is one that iconv reads as one.
    const auto cp932Starts = StartsOf(
        cp932.size(),
        [&](std::size_t pos) {
          const std::string two = reference::ToUtf8(cp932.substr(pos, 2));
          return pos + 1 < cp932.size() && reference::DecodeUtf8(two).size() == 1 && two != "\uFFFD"
                     ? 2
                     : 1;
        },
        [&](std::size_t pos) { return cp932[pos] == '\n'; });
    const auto utf16Starts = StartsOf(
        utf16.size(),
        [&](std::size_t pos) {
          return utf16[pos] >= 0xD800 && utf16[pos] < 0xDC00 && pos + 1 < utf16.size() &&
                         utf16[pos + 1] >= 0xDC00 && utf16[pos + 1] < 0xE000
                     ? 2
                     : 1;
        },
        [&](std::size_t pos) {
          return utf16[pos] == '\n' || utf16[pos] == 0x2028 || utf16[pos] == 0x2029;
        });
    for (const LineBreaks breaks : {LineBreaks::kAsWritten, LineBreaks::kCrLf}) {
      CheckPartition(
          UserText::FromUtf8(utf8, breaks),
          [&](std::size_t b, std::size_t e) {
            return UserText::FromUtf8(std::string_view(utf8).substr(b, e - b), breaks);
          },
          utf8Starts);
      CheckPartition(
          UserText::FromCp932(cp932, breaks),
          [&](std::size_t b, std::size_t e) {
            return UserText::FromCp932(std::string_view(cp932).substr(b, e - b), breaks);
          },
          cp932Starts);
    }
    CheckPartition(
        UserText::FromUtf16(utf16),
        [&](std::size_t b, std::size_t e) {
          return UserText::FromUtf16(std::u16string_view(utf16).substr(b, e - b));
        },
        utf16Starts);
  }
}

// The window's text and the converter's give the engine the same bytes for the same text.
TEST_F(UserTextPropertyTest, Utf16AndUtf8GiveTheSameBytes) {
  for (int i = 0; i < 300; ++i) {
    const std::string utf8 = Generate(generated::Utf8Piece, 30);
    const std::u32string text = reference::DecodeUtf8(utf8);
    EXPECT_EQ(UserText::FromUtf16(reference::EncodeUtf16(text)).Engine(),
              UserText::FromUtf8(reference::EncodeUtf8(text), LineBreaks::kCrLf).Engine());
  }
}

// Ranges far apart, in order and then out of it: the walk goes back to a checkpoint and finds the
// same places again.
TEST(UserPlacesTest, FindsEarlierRangesAgainFromACheckpoint) {
  std::string utf8;
  for (int line = 0; line < 50000; ++line) utf8 += "アア\xFF\n";  // 8 bytes, 7 of the engine's
  const UserText text = UserText::FromUtf8(utf8, LineBreaks::kAsWritten);
  const auto expected = [](std::size_t line) {  // the stray byte of a line
    return UserRange{line * 8 + 6, line * 8 + 7, line + 1, 3, line * 4 + 3};
  };
  UserPlaces places(text);
  for (const std::size_t line : {0, 40000, 12000, 12001, 49999, 3, 30000}) {
    const UserRange r = places.Find(line * 7 + 4, line * 7 + 6);
    EXPECT_EQ(r.begin, expected(line).begin) << line;
    EXPECT_EQ(r.end, expected(line).end) << line;
    EXPECT_EQ(r.line, expected(line).line) << line;
    EXPECT_EQ(r.column, expected(line).column) << line;
    EXPECT_EQ(r.character, expected(line).character) << line;
  }
}

// Pieces that touch, in the engine's bytes or in the user's characters, are one.
TEST(UserRangesOfTest, JoinsPiecesThatTouch) {
  const std::string utf8 = "a漢\nb字c\xFF";
  const UserText text = UserText::FromUtf8(utf8, LineBreaks::kCrLf);
  // a 漢(2) CR LF b 字(2) c 〓(2)
  const std::vector<EngineRange> skipped = {{1, 3}, {3, 5}, {6, 7}, {7, 8}, {9, 11}};
  const std::vector<UserRange> found = cp932::UserRangesOf(text, skipped);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(utf8.substr(found[0].begin, found[0].end - found[0].begin), "漢\n");
  EXPECT_EQ(utf8.substr(found[1].begin, found[1].end - found[1].begin), "字");
  EXPECT_EQ(found[1].line, 2u);
  EXPECT_EQ(found[1].column, 2u);
  EXPECT_EQ(utf8.substr(found[2].begin, found[2].end - found[2].begin), "\xFF");
}

}  // namespace
