#include "ui/Messages.h"

#include <libintl.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

#include "cli/MessageCatalogue.h"

void OpenMessageCatalogue() {
  bindtextdomain(SORANAGI_TEXT_DOMAIN, LocaleDirectory().c_str());
  // Qt's strings are Unicode whatever the locale's encoding.
  bind_textdomain_codeset(SORANAGI_TEXT_DOMAIN, "UTF-8");
}

// Marks a text for the catalogue where it is looked up later.
#define Translated_(text) text

QString Translated(const char* message) {
  return QString::fromUtf8(dgettext(SORANAGI_TEXT_DOMAIN, message));
}

namespace {

// Qt's texts of the help that its own translations leave in English, marked here for the
// catalogue.
[[maybe_unused]] const char* const kQtHelpTexts[] = {
    Translated_("Displays help on commandline options."),
    Translated_("Displays help including Qt specific options."),
};

class CatalogueTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (std::strcmp(context, "QCommandLineParser") != 0) return {};
    const char* translated = dgettext(SORANAGI_TEXT_DOMAIN, sourceText);
    return translated == sourceText ? QString() : QString::fromUtf8(translated);
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

void InstallCommandLineTranslations(QCoreApplication& application) {
  QCoreApplication::installTranslator(new CatalogueTranslator(&application));
}
