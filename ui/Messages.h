#pragma once

#include <QString>

class QCoreApplication;

// The window program's own messages (its command line's), written in English and translated
// through the same gettext catalogue as soranagi-cli's, in the language of the locale.

// Finds the catalogue; before the first message.
void OpenMessageCatalogue();

// The message in the locale's language, where the catalogue has it.
QString Translated(const char* message);

// Installs a translator that gives Qt's own texts of the command line's help from the catalogue,
// where Qt's translations lack them; before Qt's own translator, which it comes after.
void InstallCommandLineTranslations(QCoreApplication& application);
