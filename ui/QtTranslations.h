#pragma once

class QCoreApplication;
class QLocale;

// Qt's own texts (the text boxes' context menu, the command line's help) in the language of the
// given locale, where Qt's translations for it are installed; in English otherwise.
void InstallQtTranslations(QCoreApplication& application, const QLocale& locale);
