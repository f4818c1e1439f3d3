#pragma once

#include <string>
#include <vector>

#include "cipher/ConversionCommand.h"

// What the command line asks for.
struct Options {
  int cipherKind = kCipherNisendoka;
  int direction = kDirectionEncrypt;
  bool utf8 = true;                // --encoding utf-8 (the default) or cp932
  bool whole = false;              // all of standard input as one text
  bool braille = false;            // Unicode braille patterns in place of chant characters
  bool reading = false;            // kanji read into kana before encrypting
  bool readingOnly = false;        // the readings written, nothing converted
  std::vector<std::string> texts;  // the TEXT arguments
};

struct ParsedCommandLine {
  enum class Action { kConvert, kHelp, kVersion, kUsageError };
  Action action = Action::kConvert;
  Options options;
  std::string error;  // the one-line reason of a usage error, translated and printable
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

// Translated texts for the user.
std::string Usage();  // the synopsis
std::string Help();   // the synopsis and what every option does
