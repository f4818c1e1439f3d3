/*
 * Reads the window program's arguments with Qt's parser. The version is set first, so that
 * --version has something to print. Only the help and version options are added, so any other
 * option fails the parse, and any positional text is refused.
 */
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "ui/Messages.h"

namespace {

// Prints "name: message" and a pointer to --help on standard error, then ends the process with
// status 2 without returning.
[[noreturn]] void UsageError(const QString& message) {
  const QString name = QCoreApplication::applicationName();
  std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(message),
               qPrintable(Translated("Try '%1 --help' for more information.").arg(name)));
  std::exit(2);
}

}  // namespace

void ReadCommandLine(const QCoreApplication& application) {
  QCoreApplication::setApplicationVersion(QStringLiteral(SORANAGI_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Translated("Encrypts and decrypts kana with the 二銭銅貨 and 算盤が恋を語る話 ciphers, in a "
                 "window.\nsoranagi-cli does the same from the command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // parse reports failure instead of ending the program itself, so an unknown option ends through
  // UsageError with status 2.
  if (!parser.parse(application.arguments())) UsageError(parser.errorText());
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  if (!parser.positionalArguments().isEmpty())
    UsageError(Translated("unexpected argument '%1'").arg(parser.positionalArguments().first()));
}
