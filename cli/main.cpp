#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/Gettext.h"
#include "cli/Options.h"
#include "cli/Run.h"

namespace {

// The message catalogues lie where the installation put them relative to the program, and the
// build tree mirrors that; only without /proc is the configured place taken as it is.
std::string LocaleDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return SORANAGI_LOCALEDIR;
  return (program.parent_path() / SORANAGI_LOCALEDIR_FROM_BINDIR).lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  bindtextdomain(SORANAGI_TEXT_DOMAIN, LocaleDirectory().c_str());
  textdomain(SORANAGI_TEXT_DOMAIN);

  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  switch (parsed.action) {
    case ParsedCommandLine::Action::kHelp:
      std::fputs(Help().c_str(), stdout);
      return kExitConverted;
    case ParsedCommandLine::Action::kVersion:
      std::puts("soranagi-cli " SORANAGI_VERSION);
      return kExitConverted;
    case ParsedCommandLine::Action::kUsageError:
      std::fprintf(stderr, "soranagi-cli: %s\n%s", parsed.error.c_str(), Usage().c_str());
      return kExitUsage;
    case ParsedCommandLine::Action::kConvert: break;
  }
  try {
    return RunConverter(parsed.options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soranagi-cli: %s\n", error.what());
    return kExitInputOutput;
  }
}
