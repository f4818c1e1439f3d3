// soranagi-cli --reading-only and --reading end to end, in both encodings: the readings written,
// the readings encrypted, the failures named by the input's own characters, and one line with
// status 2 when the dictionary is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"

namespace {

// Code page 932 bytes of the kana and kanji that the cases use.
const std::string kCp932Tokyo = "\x93\x8C\x8B\x9E";                                 // 東京
const std::string kCp932TokyoReading = "\x83\x67\x81\x5B\x83\x4C\x83\x87\x81\x5B";  // トーキョー
const std::string kCp932School = "\x8A\x77\x8D\x5A";                                // 学校

std::string Complaint(const std::string& place, const std::string& piece) {
  return "soranagi-cli: " + place + ": contains characters that cannot be converted: \"" + piece +
         "\"\n";
}

struct Case {
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void PrintTo(const Case& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << argument << ' ';
  *os << "with input \"" << c.input << '"';
}

class ReadingCase : public testing::TestWithParam<Case> {};

TEST_P(ReadingCase, WritesAndComplainsAsExpected) {
  const Case& c = GetParam();
  const ProcessResult result = RunCli(kEnglish, c.arguments, c.input);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    ReadingOnly, ReadingCase,
    testing::Values(
        Case{{"--reading-only", "明日、駅前の喫茶店で会おう。", "大きい通り"},
             "",
             "アシタ、エキマエノキッサテンデアオー。\nオオキイトオリ\n",
             "",
             0},
        // Every line on its own, its line break kept; spaces dropped.
        Case{{"--reading-only"}, "東京 タワー\r\n鼻血\n", "トーキョータワー\r\nハナヂ\n", "", 0},
        Case{{"--reading-only", "--whole"}, "今日は\n晴れ", "キョーワ\nハレ", "", 0},
        Case{{"--reading-only", "--encoding", "cp932"},
             kCp932Tokyo + "\n",
             kCp932TokyoReading + "\n",
             "",
             0},
        Case{{"--reading-only", "--encoding", "cp932", kCp932Tokyo},
             "",
             kCp932TokyoReading + "\n",
             "",
             0}));

INSTANTIATE_TEST_SUITE_P(
    Reading, ReadingCase,
    testing::Values(
        // The reading of 正直堂 is ショージキドー, and that is what is encrypted.
        Case{{"-e", "--reading", "正直堂"},
             "",
             "弥、無弥陀仏、無陀、陀、南無陀仏、南無仏、陀、無阿弥陀、無陀、\n",
             "",
             0},
        Case{{"-c", "soroban", "-e", "--reading"}, "いろは\nほん\n", "129561\n6500\n", "", 0},
        // A failure in the reading names the characters that the user wrote: the word of kanji
        // once, however many of its kana failed, with the pieces that touch it; a kana on its own.
        Case{{"-c", "soroban", "-e", "--reading", "学校で", "がっこう"},
             "",
             "4325\n4325\n",
             Complaint("<arg>:1:1", "学校で") + Complaint("<arg>:2:1", "が") +
                 Complaint("<arg>:2:4", "う"),
             1},
        Case{{"-c", "soroban", "-e", "--reading"},
             "あ\n学校\n",
             "11\n4325\n",
             Complaint("<stdin>:2:1", "学校"),
             1},
        Case{{"-c", "soroban", "-e", "--reading", "--encoding", "cp932"},
             "\x82\xA0\n" + kCp932School + "\n",
             "11\n4325\n",
             Complaint("<stdin>:2:1", "学校"),
             1},
        // As a whole, the line break fails where the user wrote it.
        Case{{"-c", "soroban", "-e", "--reading", "--whole"},
             "いろは\n東京",
             "1295614522",
             Complaint("<stdin>:1:4", "\\n東京"),
             1}));

const std::string kUsage =
    "usage: soranagi-cli [-c nisendoka|soroban] (-e|-d) [--encoding utf-8|cp932]\n"
    "                    [--whole] [--braille] [--reading] [TEXT ...]\n"
    "       soranagi-cli --reading-only [--encoding utf-8|cp932] [--whole] [TEXT ...]\n";

INSTANTIATE_TEST_SUITE_P(
    Usage, ReadingCase,
    testing::Values(
        Case{{"-d", "--reading", "x"},
             "",
             "",
             "soranagi-cli: --reading goes with -e (encrypt) only\n" + kUsage,
             2},
        Case{
            {"--reading-only", "-e", "x"},
            "",
            "",
            "soranagi-cli: --reading-only converts nothing and takes no -c, -e, -d or --braille\n" +
                kUsage,
            2},
        Case{{"--reading", "--reading-only", "x"},
             "",
             "",
             "soranagi-cli: --reading and --reading-only cannot be given together\n" + kUsage,
             2}));

// Without MeCab's dictionary (an empty one named) or without KANJIDIC, one line says what to
// install, nothing is written, and the status is 2.
TEST(MissingDictionary, OneLineAndStatusTwo) {
  const std::filesystem::path empty =
      std::filesystem::path(testing::TempDir()) / "soranagi-cli-empty-dictionary";
  std::filesystem::create_directories(empty);
  const std::string expected =
      "soranagi-cli: readings need MeCab's dictionary and KANJIDIC: install the packages "
      "mecab-ipadic-utf8 kanjidic\n";
  for (const std::string variable : {"SORANAGI_MECAB_DICDIR=", "SORANAGI_KANJIDIC="}) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--reading-only", "東京"},
          std::vector<std::string>{"-e", "--reading"}}) {
      const ProcessResult result =
          RunCli({"LC_ALL=C.UTF-8", variable + empty.string()}, arguments, "東京\n");
      EXPECT_EQ(result.status, 2) << variable;
      EXPECT_EQ(result.out, "") << variable;
      EXPECT_EQ(result.err, expected) << variable;
    }
  }
  const ProcessResult japanese =
      RunCli({"LC_ALL=ja_JP.UTF-8", "SORANAGI_MECAB_DICDIR=" + empty.string()},
             {"--reading-only", "東京"});
  EXPECT_EQ(japanese.status, 2);
  EXPECT_EQ(japanese.err,
            "soranagi-cli: 読みがなには MeCab の辞書と KANJIDIC が必要です: パッケージ "
            "mecab-ipadic-utf8 kanjidic をインストールしてください\n");
}

}  // namespace
