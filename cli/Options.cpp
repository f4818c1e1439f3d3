#include "cli/Options.h"

#include <getopt.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/Gettext.h"
#include "cli/Messages.h"

std::string Usage() {
  return _(
      "usage: soranagi-cli [-c nisendoka|soroban] (-e|-d) [--encoding utf-8|cp932]\n"
      "                    [--whole] [--braille] [TEXT ...]\n");
}

std::string Help() {
  return Usage() + "\n" +
         _("Encrypts or decrypts kana with the 二銭銅貨 cipher (nisendoka, the default)\n"
           "or the 算盤が恋を語る話 cipher (soroban). Each TEXT is converted on its own\n"
           "and written on a line of its own; a TEXT is always the text itself, never a\n"
           "file name. Without TEXT, standard input is converted line by line:\n"
           "soranagi-cli -e < FILE converts a file.\n"
           "\n"
           "  -c, --cipher NAME      nisendoka or soroban, in any case\n"
           "  -e, --encrypt          plain text to cipher text\n"
           "  -d, --decrypt          cipher text to plain text\n"
           "      --encoding NAME    utf-8 (the default) or cp932 (Microsoft's code page\n"
           "                         932) for input, TEXT and output; utf8, windows-31j,\n"
           "                         sjis, shift_jis and shift-jis too, in any case\n"
           "      --whole            convert all of standard input as one text: every\n"
           "                         LF, CR LF and lone CR in it becomes CR LF, as the\n"
           "                         window joins its lines; a final line break ends\n"
           "                         the text, and the output ends with it\n"
           "      --braille          nisendoka only: braille patterns (U+2800-U+283F) in\n"
           "                         place of 南無阿弥陀仏; needs utf-8\n"
           "  -h, --help             show this help\n"
           "  -V, --version          show the version\n"
           "\n"
           "What cannot be converted is left out, and standard error names each piece\n"
           "as <stdin>:LINE:COLUMN (or <arg>:N:COLUMN for the N-th TEXT) and shows it\n"
           "as it was written; lines are counted as wc -l counts them, columns in\n"
           "characters from 1.\n"
           "\n"
           "Exit status:\n"
           "  0  everything was converted\n"
           "  1  something could not be converted (the rest is still written, and\n"
           "     standard error says where)\n"
           "  2  usage error\n"
           "  3  reading or writing failed, or the input was too large to hold\n");
}

namespace {

struct Choice {
  std::string_view name;
  int value;
};
constexpr Choice kCiphers[] = {{"nisendoka", kCipherNisendoka}, {"soroban", kCipherSoroban}};
// The names iconv knows them by, in lower case; the value says whether it is UTF-8. Every name of
// code page 932 means Microsoft's variant, which is what Windows writes.
constexpr Choice kEncodings[] = {{"utf-8", true},        {"utf8", true},  {"cp932", false},
                                 {"windows-31j", false}, {"sjis", false}, {"shift_jis", false},
                                 {"shift-jis", false}};

enum LongOnly { kEncoding = 256, kWhole, kBraille };
const option kLongOptions[] = {{"cipher", required_argument, nullptr, 'c'},
                               {"encrypt", no_argument, nullptr, 'e'},
                               {"decrypt", no_argument, nullptr, 'd'},
                               {"encoding", required_argument, nullptr, kEncoding},
                               {"whole", no_argument, nullptr, kWhole},
                               {"braille", no_argument, nullptr, kBraille},
                               {"help", no_argument, nullptr, 'h'},
                               {"version", no_argument, nullptr, 'V'},
                               {nullptr, 0, nullptr, 0}};
constexpr char kShortOptions[] = ":c:edhV";  // ':' first: a missing value is told apart

// The value of the choice that the name names, or nothing.
template <std::size_t N>
std::optional<int> Choose(const Choice (&choices)[N], std::string_view name) {
  for (const Choice& choice : choices)
    if (choice.name == name) return choice.value;
  return std::nullopt;
}

template <std::size_t N>
std::string Names(const Choice (&choices)[N]) {
  std::string names;
  for (const Choice& choice : choices)
    names += (names.empty() ? "" : ", ") + std::string(choice.name);
  return names;
}

// Cipher and encoding names are matched without regard to case, as iconv matches encoding names;
// only ASCII letters fold, so that no locale changes what a name means.
std::string AsciiLowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// "--name" of the long option with that value.
std::string LongName(int value) {
  for (const option* o = kLongOptions; o->name != nullptr; ++o)
    if (o->val == value) return std::string("--") + o->name;
  return {};
}

// Why getopt_long refused the long option ARGUMENT ("--name" or "--name=value"): no option begins
// with the name, several do, or the one it names takes no value.
std::string LongOptionError(std::string_view argument) {
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  std::string candidates;
  const option* match = nullptr;
  int matches = 0;
  for (const option* o = kLongOptions; o->name != nullptr; ++o) {
    if (std::string_view(o->name).substr(0, name.size()) != name) continue;
    candidates += (candidates.empty() ? "--" : ", --") + std::string(o->name);
    match = o;
    ++matches;
    if (o->name == name) {  // an exact name is never ambiguous
      matches = 1;
      break;
    }
  }
  if (matches == 0 || name.empty())
    return Format(_("unknown option '%s'"), Printable(argument).c_str());
  if (matches > 1)
    return Format(_("option '%s' is ambiguous (possibilities: %s)"),
                  Printable(argument.substr(0, name.size() + 2)).c_str(), candidates.c_str());
  return Format(_("option '%s' takes no value"), (std::string("--") + match->name).c_str());
}

// A value that an option was given, kept to tell a repetition from a conflict.
struct Given {
  int value;
  std::string text;
};

// Records the value; the reason of the usage error if the option was given before with another.
std::optional<std::string> Record(std::optional<Given>& given, int value, std::string_view text,
                                  int option) {
  if (given && given->value != value)
    return Format(_("conflicting values for %s: '%s' and '%s'"), LongName(option).c_str(),
                  Printable(given->text).c_str(), Printable(text).c_str());
  given = Given{value, std::string(text)};
  return std::nullopt;
}

ParsedCommandLine UsageError(std::string reason) {
  ParsedCommandLine parsed;
  parsed.action = ParsedCommandLine::Action::kUsageError;
  parsed.error = std::move(reason);
  return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  std::optional<Given> cipher, encoding;
  std::optional<int> direction;  // 'e' or 'd'

  opterr = 0;  // the reasons below replace getopt's own messages
  optind = 0;  // GNU getopt: start afresh, so that parsing can run more than once
  for (int c; (c = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr)) != -1;) {
    switch (c) {
      case 'c': {
        const std::optional<int> kind = Choose(kCiphers, AsciiLowerCase(optarg));
        if (!kind)
          return UsageError(Format(_("unknown cipher '%s' (known ciphers: %s)"),
                                   Printable(optarg).c_str(), Names(kCiphers).c_str()));
        if (auto conflict = Record(cipher, *kind, optarg, c)) return UsageError(*conflict);
        options.cipherKind = *kind;
        break;
      }
      case kEncoding: {
        const std::optional<int> utf8 = Choose(kEncodings, AsciiLowerCase(optarg));
        if (!utf8)
          return UsageError(Format(_("unknown encoding '%s' (known encodings: %s)"),
                                   Printable(optarg).c_str(), Names(kEncodings).c_str()));
        if (auto conflict = Record(encoding, *utf8, optarg, c)) return UsageError(*conflict);
        options.utf8 = *utf8;
        break;
      }
      case 'e':
      case 'd':
        if (direction && *direction != c)
          return UsageError(_("-e (encrypt) and -d (decrypt) cannot be given together"));
        direction = c;
        options.direction = c == 'e' ? kDirectionEncrypt : kDirectionDecrypt;
        break;
      case kWhole: options.whole = true; break;
      case kBraille: options.braille = true; break;
      case 'h': parsed.action = ParsedCommandLine::Action::kHelp; return parsed;
      case 'V': parsed.action = ParsedCommandLine::Action::kVersion; return parsed;
      case ':': {  // a value is missing at the end: the last argument holds the option
        const bool isLong = std::string_view(argv[optind - 1]).starts_with("--");
        const std::string name =
            isLong ? LongName(optopt) : std::string{'-', static_cast<char>(optopt)};
        return UsageError(Format(_("option '%s' needs a value"), name.c_str()));
      }
      default:
        // A long option that getopt_long refused has just been passed over; a short one is in
        // optopt. A byte that is not ASCII is the start of a text written where options go.
        if (optopt == 0 || !LongName(optopt).empty())
          return UsageError(LongOptionError(argv[optind - 1]));
        if ((optopt & 0x80) != 0)
          return UsageError(_("a TEXT that begins with '-' goes after '--'"));
        return UsageError(Format(_("unknown option '%s'"),
                                 Printable(std::string{'-', static_cast<char>(optopt)}).c_str()));
    }
  }
  options.texts.assign(argv + optind, argv + argc);

  if (!direction) return UsageError(_("give -e (encrypt) or -d (decrypt)"));
  if (options.braille && options.cipherKind != kCipherNisendoka)
    return UsageError(_("--braille goes with the nisendoka cipher only"));
  if (options.braille && !options.utf8)
    return UsageError(
        _("--braille needs --encoding utf-8: braille patterns exist only in Unicode"));
  if (options.whole && !options.texts.empty())
    return UsageError(_("--whole converts standard input and takes no TEXT"));
  return parsed;
}
