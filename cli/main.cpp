#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "cli/Gettext.h"
#include "cli/MessageCatalogue.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Run.h"

namespace {

// The answer to --help or --version: a failure to write it is reported as for a conversion.
int Answer(const std::string& text) {
  if (std::fputs(InLocale(text).c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
    return kExitConverted;
  Complain(Format(_("cannot write the output: %s"), FromLocale(std::strerror(errno)).c_str()));
  return kExitInputOutput;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  bindtextdomain(SORANAGI_TEXT_DOMAIN, LocaleDirectory().c_str());
  textdomain(SORANAGI_TEXT_DOMAIN);
  // Messages are put together in UTF-8 and written in the locale's character set (Messages.h).
  bind_textdomain_codeset(SORANAGI_TEXT_DOMAIN, "UTF-8");

  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  switch (parsed.action) {
    case ParsedCommandLine::Action::kHelp: return Answer(Help());
    case ParsedCommandLine::Action::kVersion: return Answer("soranagi-cli " SORANAGI_VERSION "\n");
    case ParsedCommandLine::Action::kUsageError:
      Complain(parsed.error);
      std::fputs(InLocale(Usage()).c_str(), stderr);
      return kExitUsage;
    case ParsedCommandLine::Action::kConvert: break;
  }
  try {
    return RunConverter(parsed.options);
  } catch (const std::exception& error) {
    Complain(error.what());
    return kExitInputOutput;
  }
}
