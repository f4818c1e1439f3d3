#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstdio>

#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Conv.h"
#include "ui/Fversioninfo.h"
#include "ui/Messages.h"
#include "ui/QtTranslations.h"
#include "ui/WindowSystem.h"

namespace {

// Without a display there is no window to open; the command line reads it without one.
int NoDisplay(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  InstallCommandLineTranslations(application);
  InstallQtTranslations(application, QLocale::system());
  ReadCommandLine(application);
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(Translated(
                   "no display to open the window on; soranagi-cli converts without one")));
  return 1;
}

}  // namespace

// The program: the main window and the hidden About window, until the main window is closed.
int main(int argc, char* argv[]) {
  OpenMessageCatalogue();
  if (!DisplayAvailable(argc, argv)) return NoDisplay(argc, argv);
  Application application(argc, argv);
  InstallCommandLineTranslations(application);
  InstallQtTranslations(application, QLocale::system());
  ReadCommandLine(application);
  return application.RunEntry([&application] {
    application.SetTitle(QStringLiteral("ソラナギ？"));
    application.CreateForm(frmConv);
    application.CreateForm(frmVersionInfo);
    frmConv->show();
    Application::exec();
  });
}
