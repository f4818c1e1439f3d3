// soranagi-cli's command line, end to end: the names it takes and the errors it explains.
#include <gtest/gtest.h>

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

class Utf8Name : public testing::TestWithParam<std::string> {};
class Cp932Name : public testing::TestWithParam<std::string> {};

TEST_P(Utf8Name, ReadsAndWritesUtf8) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-e", "--encoding", GetParam()},
        {"-e", "--encoding=" + GetParam()}}) {
    const ProcessResult result = RunCli(kEnglish, arguments, kUtf8Kana);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kUtf8Cipher);
  }
}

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

TEST(EncodingName, ServesBrailleInAnySpellingOfUtf8) {
  const ProcessResult result = RunCli(kEnglish, {"-e", "--braille", "--encoding", "UTF8", "ア"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "⠁\n");
}

class UnknownEncodingName : public testing::TestWithParam<std::string> {};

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

}  // namespace
