// soranagi-cli's command line, end to end: the names it takes and the errors it explains.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"

namespace {

// ア in UTF-8 and in code page 932, and what it encrypts to in each: the name's meaning shows in
// which bytes the converter reads and writes.
const std::string kUtf8Kana = "ア\n";
const std::string kUtf8Cipher = "南、\n";
const std::string kCp932Kana = "\x83\x41\n";
const std::string kCp932Cipher = "\x93\xEC\x81\x41\n";

// Each parameter is an encoding name. The two suites differ in the bytes they feed and expect.
class Utf8Name : public testing::TestWithParam<std::string> {};
class Cp932Name : public testing::TestWithParam<std::string> {};

// Each name is tried in both spellings of a long option's value: as the next argument, and after
// "=".
TEST_P(Utf8Name, ReadsAndWritesUtf8) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-e", "--encoding", GetParam()},
        {"-e", "--encoding=" + GetParam()}}) {
    const ProcessResult result = RunCli(kEnglish, arguments, kUtf8Kana);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kUtf8Cipher);
  }
}

// The same kana goes in as code page 932 bytes, and the cipher must come back in code page 932.
// The name therefore has to change what is read and what is written.
TEST_P(Cp932Name, ReadsAndWritesCodePage932) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-e", "--encoding", GetParam()},
        {"-e", "--encoding=" + GetParam()}}) {
    const ProcessResult result = RunCli(kEnglish, arguments, kCp932Kana);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kCp932Cipher);
  }
}

// The names iconv takes, in any case.
INSTANTIATE_TEST_SUITE_P(EveryName, Utf8Name,
                         testing::Values("utf-8", "UTF-8", "Utf-8", "utf8", "UTF8"));
INSTANTIATE_TEST_SUITE_P(EveryName, Cp932Name,
                         testing::Values("cp932", "CP932", "windows-31j", "WINDOWS-31J",
                                         "Windows-31J", "sjis", "SJIS", "shift_jis", "Shift_JIS",
                                         "SHIFT_JIS", "shift-jis", "SHIFT-JIS"));

// The encoding is spelt "UTF8" and --braille is still accepted, so its check compares the encoding
// that the name resolves to, not the text "utf-8". The TEXT is an argument, and its conversion
// ends with a line break.
TEST(EncodingName, ServesBrailleInAnySpellingOfUtf8) {
  const ProcessResult result = RunCli(kEnglish, {"-e", "--braille", "--encoding", "UTF8", "ア"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "⠁\n");
}

class UnknownEncodingName : public testing::TestWithParam<std::string> {};

// Only the start of the line is compared, because the rest lists the known encodings (see the
// Values cases). For the empty name the quotes are empty: "unknown encoding ''".
TEST_P(UnknownEncodingName, IsAUsageError) {
  const ProcessResult result = RunCli(kEnglish, {"-e", "--encoding", GetParam()}, kUtf8Kana);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("soranagi-cli: unknown encoding '" + GetParam() + "'", 0), 0u)
      << result.err;
}

// Near misses are refused rather than guessed at.
INSTANTIATE_TEST_SUITE_P(NearMisses, UnknownEncodingName,
                         testing::Values("", "utf_8", "utf-16", "utf-8 ", "cp-932", "shiftjis",
                                         "euc-jp", "latin-1"));

struct UsageCase {
  std::vector<std::string> arguments;
  std::string english;   // the first line of standard error after "soranagi-cli: "
  std::string japanese;  // the same under a Japanese locale
};

// Each argument is put in quotes so that an empty argument, or one with spaces or control bytes,
// can be seen in the report.
void PrintTo(const UsageCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << '\'' << argument << "' ";
}

class UsageError : public testing::TestWithParam<UsageCase> {};

// lineEnd + 1 is where the usage must start. If err has no line break, npos + 1 wraps to 0 and the
// usage is compared with the start of err, which begins "soranagi-cli: ", so the case still fails.
TEST_P(UsageError, NamesTheProblemInOnePrintableLineThenTheUsage) {
  struct Language {
    const std::vector<std::string>& environment;
    std::string reason;
    std::string usage;
  };
  for (const Language& language :
       {Language{kEnglish, GetParam().english, "usage: soranagi-cli "},
        Language{kJapanese, GetParam().japanese, "使い方: soranagi-cli "}}) {
    const ProcessResult result = RunCli(language.environment, GetParam().arguments, kUtf8Kana);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::size_t lineEnd = result.err.find('\n');
    EXPECT_EQ(result.err.substr(0, lineEnd), "soranagi-cli: " + language.reason);
    EXPECT_EQ(result.err.compare(lineEnd + 1, language.usage.size(), language.usage), 0)
        << result.err;
    // Every byte below 0x20 other than LF is refused, which covers tab, CR and ESC. UTF-8 bytes of
    // Japanese text are 0x80 or above and pass.
    for (const char c : result.err)
      EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << result.err;
  }
}

// "-ex" bundles short options, and the unknown one is named alone as '-x'. A long name may be cut
// short while the cut is unique: "--ciph" and "--wh" are named in full. "--enc" and "--e" begin
// both --encrypt and --encoding, so they are refused whether or not a value follows. "--=x" has an
// empty name. "-ア" is taken as a TEXT that was not put after "--".
INSTANTIATE_TEST_SUITE_P(
    Options, UsageError,
    testing::Values(
        UsageCase{{"-e", "-x"}, "unknown option '-x'", "'-x' というオプションはありません"},
        UsageCase{{"-ex"}, "unknown option '-x'", "'-x' というオプションはありません"},
        UsageCase{{"-e", "--frobnicate"},
                  "unknown option '--frobnicate'",
                  "'--frobnicate' というオプションはありません"},
        UsageCase{{"-e", "--frob=3"},
                  "unknown option '--frob=3'",
                  "'--frob=3' というオプションはありません"},
        UsageCase{{"-e", "--=x"}, "unknown option '--=x'", "'--=x' というオプションはありません"},
        UsageCase{{"--enc=utf8", "-e"},
                  "option '--enc' is ambiguous (possibilities: --encrypt, --encoding)",
                  "オプション '--enc' はあいまいです (候補: --encrypt, --encoding)"},
        UsageCase{{"--enc", "utf8", "-e"},
                  "option '--enc' is ambiguous (possibilities: --encrypt, --encoding)",
                  "オプション '--enc' はあいまいです (候補: --encrypt, --encoding)"},
        UsageCase{{"-d", "--e"},
                  "option '--e' is ambiguous (possibilities: --encrypt, --encoding)",
                  "オプション '--e' はあいまいです (候補: --encrypt, --encoding)"},
        UsageCase{{"-e", "-c"}, "option '-c' needs a value", "オプション '-c' には値が必要です"},
        UsageCase{{"-ec"}, "option '-c' needs a value", "オプション '-c' には値が必要です"},
        UsageCase{{"-e", "--ciph"},
                  "option '--cipher' needs a value",
                  "オプション '--cipher' には値が必要です"},
        UsageCase{{"-e", "--encoding"},
                  "option '--encoding' needs a value",
                  "オプション '--encoding' には値が必要です"},
        UsageCase{{"-e", "--whole=x"},
                  "option '--whole' takes no value",
                  "オプション '--whole' は値をとりません"},
        UsageCase{{"-e", "--wh=x"},
                  "option '--whole' takes no value",
                  "オプション '--whole' は値をとりません"},
        UsageCase{{"--encrypt=x"},
                  "option '--encrypt' takes no value",
                  "オプション '--encrypt' は値をとりません"},
        UsageCase{{"-e", "--braille="},
                  "option '--braille' takes no value",
                  "オプション '--braille' は値をとりません"},
        UsageCase{
            {"--help=x"}, "option '--help' takes no value", "オプション '--help' は値をとりません"},
        UsageCase{{"-e", "-ア"},
                  "a TEXT that begins with '-' goes after '--'",
                  "'-' で始まるテキストは '--' の後に置いてください"}));

// A repeated option with a different value is a conflict. Both values are quoted as the user typed
// them: 'UTF8' is not turned into utf-8.
INSTANTIATE_TEST_SUITE_P(
    Values, UsageError,
    testing::Values(
        UsageCase{{"-e", "-c", "enigma"},
                  "unknown cipher 'enigma' (known ciphers: nisendoka, soroban)",
                  "'enigma' という暗号はありません (使える暗号: nisendoka, soroban)"},
        UsageCase{{"-e", "--encoding", "latin-1"},
                  "unknown encoding 'latin-1' (known encodings: utf-8, utf8, cp932, windows-31j, "
                  "sjis, shift_jis, shift-jis)",
                  "'latin-1' という文字コードはありません (使える文字コード: utf-8, utf8, cp932, "
                  "windows-31j, sjis, shift_jis, shift-jis)"},
        UsageCase{{"-c", "soroban", "-e", "--cipher=nisendoka"},
                  "conflicting values for --cipher: 'soroban' and 'nisendoka'",
                  "--cipher に食い違う値が指定されています: 'soroban' と 'nisendoka'"},
        UsageCase{{"-e", "--encoding", "UTF8", "--encoding=sjis"},
                  "conflicting values for --encoding: 'UTF8' and 'sjis'",
                  "--encoding に食い違う値が指定されています: 'UTF8' と 'sjis'"}));

// The missing -e or -d is reported when there are no arguments at all, and also when there is a
// cipher and a TEXT.
INSTANTIATE_TEST_SUITE_P(
    Combinations, UsageError,
    testing::Values(
        UsageCase{
            {}, "give -e (encrypt) or -d (decrypt)", "-e (暗号化) か -d (復号) を指定してください"},
        UsageCase{{"-c", "soroban", "あ"},
                  "give -e (encrypt) or -d (decrypt)",
                  "-e (暗号化) か -d (復号) を指定してください"},
        UsageCase{{"-e", "-d"},
                  "-e (encrypt) and -d (decrypt) cannot be given together",
                  "-e (暗号化) と -d (復号) は同時に指定できません"},
        UsageCase{{"-de"},
                  "-e (encrypt) and -d (decrypt) cannot be given together",
                  "-e (暗号化) と -d (復号) は同時に指定できません"},
        UsageCase{{"--encrypt", "-e", "--decrypt"},
                  "-e (encrypt) and -d (decrypt) cannot be given together",
                  "-e (暗号化) と -d (復号) は同時に指定できません"},
        UsageCase{{"-e", "--braille", "-c", "soroban"},
                  "--braille goes with the nisendoka cipher only",
                  "--braille は nisendoka の暗号でしか使えません"},
        UsageCase{
            {"-e", "--braille", "--encoding", "cp932"},
            "--braille needs --encoding utf-8: braille patterns exist only in Unicode",
            "--braille には --encoding utf-8 が必要です (点字パターンは Unicode にしかありません)"},
        UsageCase{{"-e", "--whole", "ア"},
                  "--whole converts standard input and takes no TEXT",
                  "--whole は標準入力を変換するので、テキストの引数はとりません"}));

// Whatever the user typed is shown, but never a control byte or a byte that is not UTF-8, which
// would act on the terminal.
INSTANTIATE_TEST_SUITE_P(
    Unprintable, UsageError,
    testing::Values(
        UsageCase{
            {"-e", "-\x01"}, "unknown option '-\\x01'", "'-\\x01' というオプションはありません"},
        UsageCase{{"-e", "--fo\x1B[2Jo"},
                  "unknown option '--fo\\x1B[2Jo'",
                  "'--fo\\x1B[2Jo' というオプションはありません"},
        UsageCase{{"-e", "--\r\n\t"},
                  "unknown option '--\\r\\n\\t'",
                  "'--\\r\\n\\t' というオプションはありません"},
        UsageCase{{"-e", "-c", "\xFF\xC2\x85ア"},
                  "unknown cipher '\\xFF\\xC2\\x85ア' (known ciphers: nisendoka, soroban)",
                  "'\\xFF\\xC2\\x85ア' という暗号はありません (使える暗号: nisendoka, soroban)"}));

// out is the whole of standard output that is expected. RunCli gets no input here, so the --whole
// case converts nothing and writes nothing.
struct AcceptedCase {
  std::vector<std::string> arguments;
  std::string out;
};

class AcceptedCommandLine : public testing::TestWithParam<AcceptedCase> {};

// Without -c, ア encrypts to 南、, as it does under -c NISENDOKA, so nisendoka is the cipher used
// when none is named. "--enco", "--encr" and "--ci" are unique prefixes and are accepted.
TEST_P(AcceptedCommandLine, Converts) {
  const ProcessResult result = RunCli(kEnglish, GetParam().arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().out);
}

// Saying the same thing twice is no error, however it is spelt.
INSTANTIATE_TEST_SUITE_P(
    Repeated, AcceptedCommandLine,
    testing::Values(AcceptedCase{{"-e", "-e", "ア"}, "南、\n"},
                    AcceptedCase{{"-dd", "--decrypt", "南、"}, "ア\n"},
                    AcceptedCase{{"-c", "soroban", "--cipher=soroban", "-e", "あ"}, "11\n"},
                    AcceptedCase{{"-e", "--encoding", "utf8", "--encoding=UTF-8", "ア"}, "南、\n"},
                    AcceptedCase{{"-e", "--whole", "--whole", "--braille", "--braille"}, ""},
                    AcceptedCase{{"--enco", "utf-8", "--encr", "--ci", "soroban", "あ"}, "11\n"}));

// Cipher names are taken in any case, as encoding names are.
INSTANTIATE_TEST_SUITE_P(
    CipherNameInAnyCase, AcceptedCommandLine,
    testing::Values(AcceptedCase{{"--cipher=SOROBAN", "-e", "あ"}, "11\n"},
                    AcceptedCase{{"-c", "Soroban", "-e", "あ"}, "11\n"},
                    AcceptedCase{{"-c", "NISENDOKA", "-e", "ア"}, "南、\n"},
                    AcceptedCase{{"-c", "soroban", "--cipher=SoRoBaN", "-e", "あ"}, "11\n"}));

}  // namespace
