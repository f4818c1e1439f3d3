#pragma once

#include <string>
#include <vector>

#include "tests/cli/RunProcess.h"

// The locales the converter speaks in: its own English, and Japanese from its catalogue.
inline const std::vector<std::string> kEnglish = {"LC_ALL=C.UTF-8"};
inline const std::vector<std::string> kJapanese = {"LC_ALL=ja_JP.UTF-8"};

// Runs soranagi-cli with only the given environment variables, so that neither the locale of
// whoever runs the tests nor anything else of theirs changes what it says.
ProcessResult RunCli(const std::vector<std::string>& environment,
                     const std::vector<std::string>& arguments, const std::string& input = "");
