#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void UsageError(const QString& message) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
               qPrintable(QCoreApplication::applicationName()), qPrintable(message),
               qPrintable(QCoreApplication::applicationName()));
  std::exit(2);
}

}  // namespace

void ReadCommandLine(const QCoreApplication& application) {
  QCoreApplication::setApplicationVersion(QStringLiteral(SORANAGI_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Encrypts and decrypts kana with the 二銭銅貨 and 算盤が恋を語る話 ciphers, in a window.\n"
      "soranagi-cli does the same from the command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(application.arguments())) UsageError(parser.errorText());
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  if (!parser.positionalArguments().isEmpty())
    UsageError(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
}
