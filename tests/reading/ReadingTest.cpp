// Readings as braille transcription writes them: one row for each rule, then sentences; the
// pieces that lead back to the text's own characters; and no reader without a dictionary.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "reading/Reading.h"

namespace {

Reader& TheReader() {
  static const OpenedReader opened = OpenReader();
  if (!opened.reader) ADD_FAILURE() << "no dictionary: install " << kReadingPackages;
  return *opened.reader;
}

struct Row {
  const char* text;
  const char* reading;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.text;
}

class Conventions : public testing::TestWithParam<Row> {};

TEST_P(Conventions, ReadsAsBrailleWrites) {
  EXPECT_EQ(TheReader().Read(GetParam().text).text, GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Conventions,
    testing::Values(
        // The long vowels of on readings: O and U with ウ.
        Row{"学校", "ガッコー"}, Row{"東京", "トーキョー"}, Row{"数字", "スージ"},
        Row{"硫酸", "リューサン"}, Row{"正直堂", "ショージキドー"},
        // エイ stays.
        Row{"先生", "センセイ"}, Row{"経営", "ケイエイ"},
        // Native words as spelled: オオ, the ウ that ends a verb, a ウ that starts a kanji.
        Row{"大きい", "オオキイ"}, Row{"通り", "トオリ"}, Row{"狼", "オオカミ"},
        Row{"言う", "イウ"}, Row{"思う", "オモウ"}, Row{"湖", "ミズウミ"},
        // A native word's う that lengthens the vowel, and the volitional う.
        Row{"弟", "オトート"}, Row{"今日", "キョー"}, Row{"行こう", "イコー"},
        // ヂ and ヅ where spelled.
        Row{"手作り", "テヅクリ"}, Row{"鼻血", "ハナヂ"}, Row{"地面", "ジメン"},
        // The particles は, へ and を.
        Row{"私は", "ワタシワ"}, Row{"東京へ", "トーキョーエ"}, Row{"本を", "ホンヲ"},
        Row{"はなとへや", "ハナトヘヤ"},  // not particles
        // Kana and loanwords as written, hiragana in katakana.
        Row{"コンピューター", "コンピューター"}, Row{"ひらがな", "ヒラガナ"},
        // Punctuation kept, spaces dropped, what has no reading left as it is.
        Row{"はい。いいえ、", "ハイ。イイエ、"},
        Row{"東京 大阪　京都", "トーキョーオオサカキョート"}, Row{"ABCの歌", "ABCノウタ"},
        Row{"ＡＢＣと１２３", "ＡＢＣト１２３"},
        Row{"あ\xffい", "ア\xffイ"},  // a byte not UTF-8 Row{"1年", "1ネン"},
        // Numbers in kanji, and those read as one word.
        Row{"二千二十六", "ニセンニジューロク"}, Row{"三百", "サンビャク"}, Row{"二十日", "ハツカ"},
        Row{"十二日", "ジューニニチ"}, Row{"一人", "ヒトリ"},
        // A numeral and its counter: ッ before some rows, and パ for ハ after it.
        Row{"一杯", "イッパイ"}, Row{"六本", "ロッポン"}, Row{"十回", "ジュッカイ"},
        Row{"一ヶ月", "イッカゲツ"}, Row{"六歳", "ロクサイ"}, Row{"一台", "イチダイ"},
        // Line breaks kept as they are; empty text.
        Row{"東京\r\n大阪\n", "トーキョー\r\nオオサカ\n"}, Row{"", ""}));

INSTANTIATE_TEST_SUITE_P(
    Sentences, Conventions,
    testing::Values(Row{"明日、駅前の喫茶店で会おう。", "アシタ、エキマエノキッサテンデアオー。"},
                    Row{"弟は中学校に通っている。", "オトートワチューガッコーニカヨッテイル。"},
                    Row{"鼻血が出たので、手作りのマスクをした。",
                        "ハナヂガデタノデ、テヅクリノマスクヲシタ。"},
                    Row{"二十日に京都へ旅行しましょう。", "ハツカニキョートエリョコーシマショー。"},
                    Row{"狼が遠くで吠えた。", "オオカミガトオクデホエタ。"}));

// Every piece of the reading names the characters of the text it came from; kana piece by
// piece, a word of kanji as a whole; the spaces have none.
TEST(Pieces, LeadBackToTheText) {
  const std::string text = "学校 がAい";
  const Reading reading = TheReader().Read(text);
  ASSERT_EQ(reading.text, "ガッコーガAイ");
  std::string pieces;
  std::size_t end = 0;
  for (const Reading::Piece& piece : reading.pieces) {
    EXPECT_EQ(piece.readingBegin, end);
    end = piece.readingEnd;
    pieces += reading.text.substr(piece.readingBegin, piece.readingEnd - piece.readingBegin) + "=" +
              text.substr(piece.sourceBegin, piece.sourceEnd - piece.sourceBegin) + " ";
  }
  EXPECT_EQ(end, reading.text.size());
  EXPECT_EQ(pieces, "ガッコー=学校 ガ=が A=A イ=い ");
  EXPECT_EQ(&reading.PieceAt(0), &reading.pieces[0]);
  EXPECT_EQ(&reading.PieceAt(std::string("ガッコー").size()), &reading.pieces[1]);
}

// Without the dictionaries, where the environment points, there is no reader, and it says why.
TEST(Dictionaries, MissingOnesGiveNoReader) {
  const std::filesystem::path empty =
      std::filesystem::path(testing::TempDir()) / "soranagi-empty-dictionary";
  std::filesystem::create_directories(empty);
  for (const char* variable : {"SORANAGI_MECAB_DICDIR", "SORANAGI_KANJIDIC"}) {
    const char* before = getenv(variable);
    const std::string kept = before != nullptr ? before : "";
    setenv(variable, empty.c_str(), 1);
    const OpenedReader opened = OpenReader();
    EXPECT_EQ(opened.reader, nullptr) << variable;
    EXPECT_EQ(opened.missing, ReaderMissing::kDictionary) << variable;
    if (before != nullptr)
      setenv(variable, kept.c_str(), 1);
    else
      unsetenv(variable);
  }
}

}  // namespace
