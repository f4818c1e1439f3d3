// Qt's own texts follow the locale: the text boxes' context menu in Japanese under a Japanese
// locale, in English where Qt has no translation.
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "TestMain.h"
#include "ui/QtTranslations.h"

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Removes and deletes every translator that is a child of the application, so each row starts
  // without the previous row's translations.
  void cleanup() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  void contextMenu_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("expected");  // the first three items, without access keys
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << QStringList{QStringLiteral("元に戻す"), QStringLiteral("やり直す"),
                                             QStringLiteral("切り取り")};
    // Qt has no translation for the C locale, so its texts stay in English.
    QTest::newRow("the POSIX locale")
        << QLocale::c()
        << QStringList{QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut")};
  }
  void contextMenu() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, expected);
    InstallQtTranslations(*qApp, locale);
    QPlainTextEdit box;
    // The caller owns the menu that createStandardContextMenu returns, so the pointer deletes it
    // at the end of the test.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList seen;
    // Separators are skipped and only the first three items are kept.
    for (const QAction* item : menu->actions())
      if (!item->isSeparator() && seen.size() < 3)
        seen
            << QString(item->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\t.*")));
    QCOMPARE(seen, expected);
  }
};

SORANAGI_UI_TEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
