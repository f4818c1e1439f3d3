/*
 * Runs soranagi-cli under env -i, which starts from an empty environment: the NAME=VALUE variables
 * come first, then the program, then its arguments.
 */
#include "tests/cli/RunCli.h"

ProcessResult RunCli(const std::vector<std::string>& environment,
                     const std::vector<std::string>& arguments, const std::string& input) {
  std::vector<std::string> command{"-i"};
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back(SORANAGI_CLI);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProcess("/usr/bin/env", command, input);
}
