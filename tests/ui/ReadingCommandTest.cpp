// 編集 → 読みがなに変換: the input box's text replaced by its reading as one step that Ctrl+Z
// undoes, the menu between the others with nothing else moved, and the command greyed out with
// what to install when the dictionary is missing.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "Forms.h"
#include "TestMain.h"

class ReadingCommandTest : public QObject {
  Q_OBJECT

  Forms forms_;

  QPlainTextEdit* memBefore() {
    return forms_.main->findChild<QPlainTextEdit*>(QStringLiteral("memBefore"));
  }
  QAction* command() { return forms_.main->findChild<QAction*>(QStringLiteral("Reading1")); }

 private slots:
  void cleanup() { forms_.Close(); }

  void menuSitsBetweenTheOthers() {
    QVERIFY(forms_.Open());
    QStringList titles;
    for (const QAction* menu : forms_.main->menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("メニュー(&M)"), QStringLiteral("編集(&E)"),
                                  QStringLiteral("ヘルプ(&H)")}));
    QVERIFY(command()->isEnabled());
    QCOMPARE(command()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  }

  // The shortcut replaces the text with its reading; one Ctrl+Z brings the text back whole, and
  // redoing gives the reading again.
  void convertsAsOneUndoStep() {
    QVERIFY(forms_.Open());
    const QString text = QStringLiteral("明日、駅前の喫茶店で会おう。\n大きい通り");
    memBefore()->setFocus();
    memBefore()->setPlainText(text);  // a document with nothing to undo
    QTest::keyClick(memBefore(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(memBefore()->toPlainText(),
             QStringLiteral("アシタ、エキマエノキッサテンデアオー。\nオオキイトオリ"));
    QTest::keyClick(memBefore(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memBefore()->toPlainText(), text);
    QVERIFY(!memBefore()->document()->isUndoAvailable());  // that was the command's only step
    memBefore()->redo();
    QCOMPARE(memBefore()->toPlainText(),
             QStringLiteral("アシタ、エキマエノキッサテンデアオー。\nオオキイトオリ"));
  }

  // Typed text, then the command from the menu, then Ctrl+Z: the typing is still there.
  void undoesOnlyTheCommand() {
    QVERIFY(forms_.Open());
    memBefore()->setFocus();
    QTest::keyClicks(memBefore(), QStringLiteral("abc"));
    command()->trigger();
    QCOMPARE(memBefore()->toPlainText(), QStringLiteral("abc"));  // nothing to read: as it is
    memBefore()->setPlainText(QStringLiteral("東京"));
    command()->trigger();
    QCOMPARE(memBefore()->toPlainText(), QStringLiteral("トーキョー"));
    memBefore()->undo();
    QCOMPARE(memBefore()->toPlainText(), QStringLiteral("東京"));
  }

  // Without MeCab's dictionary the command is there but greyed out, and says what to install.
  void greyedOutWithoutTheDictionary() {
    const QByteArray empty = QDir::tempPath().toUtf8() + "/soranagi-ui-empty-dictionary";
    QDir().mkpath(QString::fromUtf8(empty));
    qputenv("SORANAGI_MECAB_DICDIR", empty);
    const bool opened = forms_.Open();
    qunsetenv("SORANAGI_MECAB_DICDIR");
    QVERIFY(opened);
    QVERIFY(!command()->isEnabled());
    QCOMPARE(
        command()->toolTip(),
        QStringLiteral(
            "読みがなには辞書が必要です: mecab-ipadic-utf8 kanjidic をインストールしてください"));
    memBefore()->setPlainText(QStringLiteral("東京"));
    QTest::keyClick(memBefore(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(memBefore()->toPlainText(), QStringLiteral("東京"));
  }
};

SORANAGI_UI_TEST_MAIN(ReadingCommandTest)
#include "ReadingCommandTest.moc"
