// soranagi-cli where the user's text meets the engine, end to end: every place is named in the
// text as the user wrote it, the same in line mode and with --whole, in both encodings; the
// quoted piece is the user's own bytes; messages are in the locale's character set, under a
// UTF-8 locale in English and Japanese, under an EUC-JP locale made for the test, and under C.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"

namespace {

// A piece as standard error shows it: under a UTF-8 locale, under EUC-JP and under C, the last two
// where they differ from the first.
struct Report {
  std::string place;  // <stdin>:LINE:COLUMN or <arg>:N:COLUMN
  std::string utf8;
  std::string eucJp = {};
  std::string ascii = {};
};

struct Case {
  std::string input;  // as printf escapes
  std::vector<std::string> arguments;
  std::string out;
  std::vector<Report> reports;
  int status;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "printf '" << c.input << "' | soranagi-cli";
  for (const std::string& argument : c.arguments) *os << ' ' << argument;
}

std::string Printf(const std::string& escapes) {
  return RunProcess("/usr/bin/printf", {escapes}).out;
}

std::string EucJp(const std::string& utf8) {
  const ProcessResult converted =
      RunProcess("/usr/bin/iconv", {"-f", "UTF-8", "-t", "EUC-JP"}, utf8);
  EXPECT_EQ(converted.status, 0) << utf8;
  return converted.out;
}

// The locales, each with what it says of a piece and how it shows it.
struct Language {
  const char* name;
  std::vector<std::string> environment;
  std::string message;
  std::string Report::*piece;
  bool eucJp;
};

class UsersText : public testing::TestWithParam<Case> {
 protected:
  // A Japanese locale in EUC-JP, made where only these tests look.
  static void SetUpTestSuite() {
    directory_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("soranagi-locale-" + std::to_string(getpid())));
    std::filesystem::create_directories(*directory_);
    const ProcessResult made =
        RunProcess("/usr/bin/localedef",
                   {"-i", "ja_JP", "-f", "EUC-JP", (*directory_ / "ja_JP.EUC-JP").string()});
    ASSERT_EQ(made.status, 0) << "localedef could not make ja_JP.EUC-JP (the locales package "
                                 "holds its sources): "
                              << made.err;
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*directory_);
    delete directory_;
  }

  static std::vector<Language> Languages() {
    return {
        {"English", kEnglish, "contains characters that cannot be converted", &Report::utf8, false},
        {"Japanese", kJapanese, "変換できない文字が含まれています", &Report::utf8, false},
        {"Japanese in EUC-JP",
         {"LOCPATH=" + directory_->string(), "LC_ALL=ja_JP.EUC-JP"},
         "変換できない文字が含まれています",
         &Report::eucJp,
         true},
        {"C", {"LC_ALL=C"}, "contains characters that cannot be converted", &Report::ascii, false},
    };
  }

  static std::filesystem::path* directory_;
};

std::filesystem::path* UsersText::directory_ = nullptr;

TEST_P(UsersText, NamesEveryPieceAsTheUserWroteIt) {
  const Case& c = GetParam();
  const std::string input = Printf(c.input);
  for (const Language& language : Languages()) {
    SCOPED_TRACE(language.name);
    const ProcessResult result = RunCli(language.environment, c.arguments, input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
    std::string expected;
    for (const Report& report : c.reports) {
      const std::string& piece =
          (report.*language.piece).empty() ? report.utf8 : report.*language.piece;
      expected +=
          "soranagi-cli: " + report.place + ": " + language.message + ": \"" + piece + "\"\n";
    }
    EXPECT_EQ(result.err, language.eucJp ? EucJp(expected) : expected);
    if (language.piece == &Report::ascii) {
      for (const char byte : result.err) ASSERT_GE(byte, 0) << "not ASCII: " << result.err;
    }
  }
}

const std::vector<std::string> kSorobanEncrypt = {"-c", "soroban", "-e"};
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The commands of the report that this behaviour answers, each as it was given.
INSTANTIATE_TEST_SUITE_P(
    TheReportedCommands, UsersText,
    testing::Values(
        // A lone CR at the very end is a final line break: it ends the text and the output.
        Case{"あ\\r", {"--whole", "-c", "soroban", "-e"}, "11\r", {}, 0},
        // The CR that --whole puts before an LF was never the user's; a final LF is no piece.
        Case{"a\\n", With(kSorobanEncrypt, {"--whole"}), "\n", {{"<stdin>:1:1", "a"}}, 1},
        // A stray byte is shown as that byte, not as the 〓 that stood for it.
        Case{"あ\\xffい\\n", kSorobanEncrypt, "1112\n", {{"<stdin>:1:2", "\\xFF"}}, 1},
        // A kana and its combining mark are the user's two characters; the mark is not in EUC-JP.
        Case{"か\\xe3\\x82\\x99あが\\n",
             kSorobanEncrypt,
             "11\n",
             {{"<stdin>:1:1", "か\u3099", "か\\xE3\\x82\\x99", "\\xE3\\x81\\x8B\\xE3\\x82\\x99"},
              {"<stdin>:1:4", "が", "", "\\xE3\\x81\\x8C"}},
             1},
        // A lone CR ends no line, in line mode as with --whole: 漢 is on line 1 at column 4 in
        // both. In line mode the CR stays and shifts the frame; --whole gives the engine CR LF.
        Case{"あ\\rい漢\\n",
             kSorobanEncrypt,
             "11\n",
             {{"<stdin>:1:2", "\\rい漢", "", "\\r\\xE3\\x81\\x84\\xE6\\xBC\\xA2"}},
             1},
        Case{"あ\\rい漢\\n",
             With(kSorobanEncrypt, {"--whole"}),
             "1112\n",
             {{"<stdin>:1:2", "\\r"}, {"<stdin>:1:4", "漢", "", "\\xE6\\xBC\\xA2"}},
             1},
        // A final line break ends the text, and the output ends with it.
        Case{"キャンプ\\n", {"-e", "--whole"}, "弥、南仏、阿陀仏、仏、南阿弥仏、\n", {}, 0},
        Case{"", {"-e", "漢"}, "\n", {{"<arg>:1:1", "漢", "", "\\xE6\\xBC\\xA2"}}, 1},
        Case{"", {"--cipher=SOROBAN", "-e", "あ"}, "11\n", {}, 0}));

INSTANTIATE_TEST_SUITE_P(
    BothEncodingsAndModes, UsersText,
    testing::Values(
        // Code page 932 as written, a stray byte too, which shifts the frame: the piece in the
        // user's bytes where the locale lacks it.
        Case{"\\x82\\xa0\\xff\\x82\\xa2\\n",
             With(kSorobanEncrypt, {"--encoding", "cp932"}),
             "11\n",
             {{"<stdin>:1:2", "\\xFFい", "", "\\xFF\\x82\\xA2"}},
             1},
        Case{"\\x82\\xa0\\r\\x82\\xa2\\x8a\\xbf\\n",
             With(kSorobanEncrypt, {"--encoding", "cp932"}),
             "11\n",
             {{"<stdin>:1:2", "\\rい漢", "", "\\r\\x82\\xA2\\x8A\\xBF"}},
             1},
        Case{"\\x82\\xa0\\r\\x82\\xa2\\x8a\\xbf\\n",
             With(kSorobanEncrypt, {"--encoding", "cp932", "--whole"}),
             "1112\n",
             {{"<stdin>:1:2", "\\r"}, {"<stdin>:1:4", "漢", "", "\\x8A\\xBF"}},
             1},
        // Inside the text, line breaks are CR LF in both encodings, and a failed one is the
        // user's LF, the last column of its line.
        Case{"ア\\nイ\\n", {"-e", "--whole"}, "南、南無、\n", {{"<stdin>:1:2", "\\n"}}, 1},
        Case{"\\x83\\x41\\n\\x83\\x43\\n",
             {"-e", "--whole", "--encoding", "cp932"},
             "\x93\xEC\x81\x41\x93\xEC\x96\xB3\x81\x41\n",
             {{"<stdin>:1:2", "\\n"}},
             1},
        Case{"\\x82\\xa0\\n\\x8a\\xbf\\n",
             With(kSorobanEncrypt, {"--encoding", "cp932", "--whole"}),
             "11\n",
             {{"<stdin>:1:2", "\\n漢", "", "\\n\\x8A\\xBF"}},
             1},
        // Every final line break, in both encodings, and none.
        Case{"ア\\r\\n", {"-e", "--whole"}, "南、\r\n", {}, 0},
        Case{
            "\\x83\\x41\\r", {"-e", "--whole", "--encoding", "cp932"}, "\x93\xEC\x81\x41\r", {}, 0},
        Case{"\\n", {"-e", "--whole"}, "\n", {}, 0},
        Case{"\\r\\r", {"-e", "--whole"}, "\r", {{"<stdin>:1:1", "\\r"}}, 1},
        // Pieces that touch are one; a character that EUC-JP lacks is shown by its bytes there.
        Case{"a漢\\nb字c\\xf0\\x9f\\x98\\x80\\n",
             With(kSorobanEncrypt, {"--whole"}),
             "\n",
             {{"<stdin>:1:1", "a漢\\nb字c😀", "a漢\\nb字c\\xF0\\x9F\\x98\\x80",
               "a\\xE6\\xBC\\xA2\\nb\\xE5\\xAD\\x97c\\xF0\\x9F\\x98\\x80"}},
             1},
        // A TEXT is placed by its number and the character in it, line feeds included.
        Case{"",
             {"-c", "soroban", "-e", "あ\nが"},
             "11\n",
             {{"<arg>:1:2", "\\nが", "", "\\n\\xE3\\x81\\x8C"}},
             1},
        // Braille is read as it is written.
        Case{"", {"-d", "--braille", "⠁x⠂"}, "アッ\n", {{"<arg>:1:2", "x"}}, 1},
        Case{"⠁\\n⠂\\xff⠃\\n",
             {"-d", "--braille", "--whole"},
             "アッイ\n",
             {{"<stdin>:2:2", "\\xFF"}},
             1}));

// What was converted before the converter ran out of memory is written before it says so: the
// command of the report, a line of 120 MB under a limit of 100 MB of address space.
// AddressSanitizer reserves more address space than any such limit leaves, and its operator new
// ends the program rather than throw, so not under it.
TEST(UsersTextLimits, WritesWhatWasConvertedBeforeMemoryRanOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a limit on address space and AddressSanitizer do not go together";
#endif
  const ProcessResult result = RunProcess(
      "/bin/sh", {"-c",
                  "( printf 'あ\\n'; head -c 120000000 /dev/zero | tr '\\0' a ) 2>/dev/null | "
                  "( ulimit -v 100000; exec env -i LC_ALL=C.UTF-8 \"$0\" -c soroban -e )",
                  SORANAGI_CLI});
  EXPECT_EQ(result.out, "11\n");
  EXPECT_EQ(result.err, "soranagi-cli: the input is too large to hold in memory\n");
  EXPECT_EQ(result.status, 3);
}

}  // namespace
