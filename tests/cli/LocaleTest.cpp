// soranagi-cli speaks the language of the locale it runs in: English, or Japanese from the
// catalogue that the build puts where the program looks for it.
#include <gtest/gtest.h>
#include <locale.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"

namespace {

// A missing locale would make every Japanese case below fail for a reason that is not the
// converter's: say so once, plainly.
TEST(Locale, JapaneseIsInstalled) {
  // newlocale gives null when the system has no such locale, so this check tells a missing
  // ja_JP.UTF-8 apart from a fault in the converter; only a locale that newlocale did create is
  // handed back to freelocale.
  const locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", nullptr);
  EXPECT_NE(japanese, nullptr) << "no ja_JP.UTF-8 locale: run scripts/install-deps.sh";
  if (japanese != nullptr) freelocale(japanese);
}

// The options that the help explains, in both languages.
const char* const kOptionNames[] = {"-c, --cipher", "-e, --encrypt", "-d, --decrypt",
                                    "--encoding",   "--whole",       "--braille",
                                    "-h, --help",   "-V, --version"};

// rfind(prefix, 0) searches backwards from position 0, so it can only match there: it gives 0
// exactly when the help opens with the usage line, and npos otherwise. The "\n" and runs of spaces
// inside the expected pieces fix where the help breaks its lines and how far it indents the lines
// it continues, so rewrapping the help text breaks these cases.
TEST(Locale, HelpInEnglish) {
  const ProcessResult help = RunCli(kEnglish, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: soranagi-cli [-c nisendoka|soroban] (-e|-d)", 0), 0u)
      << help.out;
  // The option names stay the same in the Japanese help, so this list serves both languages.
  for (const char* name : kOptionNames) EXPECT_NE(help.out.find(name), std::string::npos) << name;
  for (const char* text :
       {"a TEXT is always the text itself, never a\nfile name",
        "every\n                         LF, CR LF and lone CR in it becomes CR LF",
        "a final line break ends\n                         the text", "<stdin>:LINE:COLUMN",
        "as wc -l counts them", "Exit status:", "  3  reading or writing failed"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

TEST(Locale, HelpInJapanese) {
  const ProcessResult help = RunCli(kJapanese, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("使い方: soranagi-cli [-c nisendoka|soroban] (-e|-d)", 0), 0u)
      << help.out;
  for (const char* name : kOptionNames) EXPECT_NE(help.out.find(name), std::string::npos) << name;
  for (const char* text :
       {"ファイル名とはみなしません", "単独の CR はすべて CR LF", "最後の改行はテキストを終え",
        "<stdin>:行:桁", "終了ステータス:", "  3  読み書きに失敗した"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  // An English sentence left in the Japanese help is caught by the common word " the ". The spaces
  // around it keep words such as "other" from matching.
  EXPECT_EQ(help.out.find(" the "), std::string::npos) << "English left in:\n" << help.out;
}

// find('\n') == size() - 1 holds when the only line break is the last byte, so the version is one
// line. For an empty output, size() - 1 wraps to npos, which find also returns. The prefix check
// on the line above is what catches an empty version.
TEST(Locale, VersionIsTheSameInEveryLanguage) {
  for (const std::vector<std::string>& environment : {kEnglish, kJapanese}) {
    const ProcessResult version = RunCli(environment, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("soranagi-cli ", 0), 0u) << version.out;
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << version.out;
  }
}

// environment is a list of NAME=value strings that RunCli is given, and japanese says which
// language the first line of standard error must be in.
struct EnvironmentCase {
  std::vector<std::string> environment;
  bool japanese;
};

// GoogleTest finds this overload when it names a parameter in a report. An empty environment
// prints nothing.
void PrintTo(const EnvironmentCase& c, std::ostream* os) {
  for (const std::string& variable : c.environment) *os << variable << ' ';
}

class LanguageOfTheEnvironment : public testing::TestWithParam<EnvironmentCase> {};

// -e with -d is a usage error that stops before any input is read, so only the choice of messages
// is tested. Only the first line is compared, because the usage follows it. If err holds no line
// break, find gives npos and substr takes all of err.
TEST_P(LanguageOfTheEnvironment, ChoosesTheMessages) {
  const ProcessResult result = RunCli(GetParam().environment, {"-e", "-d"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
            GetParam().japanese ? "soranagi-cli: -e (暗号化) と -d (復号) は同時に指定できません"
                                : "soranagi-cli: -e (encrypt) and -d (decrypt) cannot be given "
                                  "together");
}

// The locale is taken as every program takes it: LC_ALL over LC_MESSAGES over LANG, then
// LANGUAGE's list of languages, unless the locale is C.
INSTANTIATE_TEST_SUITE_P(
    Variables, LanguageOfTheEnvironment,
    testing::Values(EnvironmentCase{{}, false}, EnvironmentCase{{"LANG=ja_JP.UTF-8"}, true},
                    EnvironmentCase{{"LC_ALL=ja_JP.UTF-8", "LANG=C.UTF-8"}, true},
                    EnvironmentCase{{"LC_ALL=C.UTF-8", "LANG=ja_JP.UTF-8"}, false},
                    EnvironmentCase{{"LANG=C.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, true},
                    EnvironmentCase{{"LC_ALL=C", "LANGUAGE=ja"}, false},
                    EnvironmentCase{{"LANG=ja_JP.UTF-8", "LANGUAGE=en"}, false},
                    EnvironmentCase{{"LANG=ja_JP.UTF-8", "LANGUAGE=fr:ja"}, true}));

// env -i starts the shell with no variables but the language's own. The shell gets the program as
// $0 and the option as $1, so neither is quoted into the script. Its redirect sends standard
// output to /dev/full, where every write fails. Only the message's prefix is compared: the
// system's description of the error that follows it is left unchecked.
TEST(Locale, HelpThatCannotBeWrittenIsReportedInTheLanguage) {
  struct Language {
    // A reference is enough, since kEnglish and kJapanese outlive the loop.
    const std::vector<std::string>& environment;
    std::string message;
  };
  for (const Language& language : {Language{kEnglish, "soranagi-cli: cannot write the output: "},
                                   Language{kJapanese, "soranagi-cli: 出力を書けません: "}}) {
    for (const char* option : {"--help", "--version"}) {
      // "-i" must come first so that env drops the test's own environment before it adds the
      // NAME=value entries that follow it.
      std::vector<std::string> command{"-i"};
      command.insert(command.end(), language.environment.begin(), language.environment.end());
      command.insert(command.end(),
                     {"/bin/sh", "-c", "exec \"$0\" \"$1\" > /dev/full", SORANAGI_CLI, option});
      const ProcessResult result = RunProcess("/usr/bin/env", command);
      EXPECT_EQ(result.status, 3) << option;
      EXPECT_EQ(result.err.rfind(language.message, 0), 0u) << result.err;
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
  }
}

// What could not be converted is named with its place, in the words of the locale.
struct FailureCase {
  std::vector<std::string> arguments;
  std::string input;
  // These are substrings that err is searched for, not the whole of err, so the third case can
  // name only its count of unnamed places.
  std::string english;  // lines that standard error must hold
  std::string japanese;
};

// Only the arguments are printed. The first and third cases print the same, so GoogleTest's index
// is what tells them apart.
void PrintTo(const FailureCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << argument << ' ';
}

class FailureReport : public testing::TestWithParam<FailureCase> {};

// Status 1 marks a conversion failure. standard output is compared across the two languages,
// because only the messages may depend on the locale.
TEST_P(FailureReport, SpeaksTheLanguageOfTheLocale) {
  const ProcessResult english = RunCli(kEnglish, GetParam().arguments, GetParam().input);
  EXPECT_EQ(english.status, 1);
  EXPECT_NE(english.err.find(GetParam().english), std::string::npos) << english.err;

  const ProcessResult japanese = RunCli(kJapanese, GetParam().arguments, GetParam().input);
  EXPECT_EQ(japanese.status, 1);
  EXPECT_NE(japanese.err.find(GetParam().japanese), std::string::npos) << japanese.err;
  EXPECT_EQ(japanese.out, english.out);
}

// Joins count copies of line. A count of 0 or less gives an empty string.
std::string Lines(const std::string& line, int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += line;
  return lines;
}

// <stdin>:LINE:COLUMN counts the lines of standard input. In <arg>:N:COLUMN, N counts the TEXT
// arguments, so the second argument "1" is <arg>:2:1. The third case has 25 failing lines, and the
// report names some of them and ends with "and 5 more" for the rest.
INSTANTIATE_TEST_SUITE_P(
    Places, FailureReport,
    testing::Values(
        FailureCase{
            {"-c", "soroban", "-e"},
            "あ\nが\n",
            "soranagi-cli: <stdin>:2:1: contains characters that cannot be converted: \"が\"\n",
            "soranagi-cli: <stdin>:2:1: 変換できない文字が含まれています: \"が\"\n"},
        FailureCase{
            {"-c", "soroban", "-d", "11", "1"},
            "",
            "soranagi-cli: <arg>:2:1: contains characters that cannot be converted: \"1\"\n",
            "soranagi-cli: <arg>:2:1: 変換できない文字が含まれています: \"1\"\n"},
        FailureCase{{"-c", "soroban", "-e"}, Lines("が\n", 25), "and 5 more", "ほか 5 件"}));

}  // namespace
