// The main window: its start, the conversions run from it, the failure box and its menu.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusFrame>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QTextEdit>
#include <cstdlib>
#include <memory>

#include "Fonts.h"
#include "Forms.h"
#include "ModalWindows.h"
#include "TestMain.h"
#include "ui/Conv.h"
#include "ui/Fversioninfo.h"
#include "ui/MarkedTextBox.h"

namespace {

const QString kFailure = QStringLiteral("変換できない文字が含まれています");

// Types text as an input method hands it over, the way Japanese text is typed.
void Type(QWidget* widget, const QString& text) {
  QInputMethodEvent typed;
  typed.setCommitString(text);
  QApplication::sendEvent(widget, &typed);
}

}  // namespace

class ConvTest : public QObject {
  Q_OBJECT

  Forms forms_;

  template <class Control>
  Control* Find(const char* name) {
    auto* control = forms_.main->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("the main window has no control %s", name);
    return control;
  }
  MarkedTextBox* memBefore() { return Find<MarkedTextBox>("memBefore"); }
  QPlainTextEdit* memAfter() { return Find<QPlainTextEdit>("memAfter"); }

  // Picks the items as the user does, by clicking them.
  void Choose(int cipherKind, int direction) {
    QTest::mouseClick(Find<QButtonGroup>("rdoKindItems")->button(cipherKind), Qt::LeftButton);
    QTest::mouseClick(Find<QButtonGroup>("rdoDirectItems")->button(direction), Qt::LeftButton);
  }
  // Presses 実行, or does what else starts a conversion, and gives the message boxes that it
  // showed, once the conversion has shown all it shows.
  QList<SeenBox> Execute(const std::function<void()>& whileOpen = {},
                         const std::function<void()>& press = {}) {
    return MessageBoxesDuring(
        [&] {
          QSignalSpy shown(forms_.main.get(), &TfrmConv::conversionShown);
          if (press)
            press();
          else
            QTest::mouseClick(Find<QPushButton>("btnExecute"), Qt::LeftButton);
          if (shown.isEmpty()) shown.wait(120000);
        },
        whileOpen);
  }

 private slots:
  void init() { QVERIFY(forms_.Open()); }
  void cleanup() { forms_.Close(); }

  void startState() {
    QCOMPARE(forms_.main->windowTitle(), QStringLiteral("ソラナギ？"));
    // The outer frame, the platform's thin frame included, is where and as large as laid out.
    QCOMPARE(forms_.main->frameGeometry(), QRect(363, 250, 466, 309));
    QVERIFY(Find<QRadioButton>("rdoKindNisendoka")->isChecked());
    QVERIFY(Find<QRadioButton>("rdoDirectEncrypt")->isChecked());
    QVERIFY(memBefore()->toPlainText().isEmpty());
    QVERIFY(memAfter()->toPlainText().isEmpty());
    QVERIFY(!forms_.main->windowIcon().isNull());
    // The first control in tab order, the selected item of rdoDirect, has the focus.
    QCOMPARE(QApplication::focusWidget(), Find<QRadioButton>("rdoDirectEncrypt"));
  }

  // The controls sit at their places below the menu bar, none cut off by the window's edge, not
  // even when the window is shrunk as far as it goes.
  void controlsWhole_data() {
    QTest::addColumn<QSize>("resizedTo");
    QTest::newRow("as laid out") << QSize();
    QTest::newRow("shrunk") << QSize(120, 80);
  }
  void controlsWhole() {
    QFETCH(QSize, resizedTo);
    if (resizedTo.isValid()) forms_.main->resize(resizedTo);
    QWidget* client = forms_.main->centralWidget();
    QCOMPARE(client->y(), forms_.main->menuBar()->geometry().bottom() + 1);
    QCOMPARE(memBefore()->geometry(), QRect(160, 40, 281, 81));
    QCOMPARE(Find<QPushButton>("btnExecute")->geometry(), QRect(38, 208, 87, 33));
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(forms_.main->rect().contains(control->geometry().translated(client->pos())),
               qPrintable(control->objectName()));
  }

  void tabOrder() {
    const QStringList expected = {QStringLiteral("btnExecute"), QStringLiteral("memBefore"),
                                  QStringLiteral("memAfter"), QStringLiteral("rdoKindNisendoka"),
                                  QStringLiteral("rdoDirectEncrypt")};
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
  }

  // Japanese fallbacks of the laid-out pixel heights where the laid-out fonts are missing.
  void fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("input box") << QStringLiteral("memBefore") << 12 << false;
    QTest::newRow("heading") << QStringLiteral("Label2") << 19 << true;
    QTest::newRow("arrow") << QStringLiteral("Label1") << 35 << true;
    QTest::newRow("execute") << QStringLiteral("btnExecute") << 15 << false;
  }
  void fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const QFontInfo font(forms_.main->findChild<QWidget*>(control)->font());
    QCOMPARE(font.family(), FallbackFamily());
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
  }

  void execute_data() {
    QTest::addColumn<int>("cipherKind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("fails");
    const auto row = [](const char* name, int kind, int direction, const char* input,
                        const char* output, bool fails) {
      QTest::newRow(name) << kind << direction << QString::fromUtf8(input)
                          << QString::fromUtf8(output) << fails;
    };
    row("chant, encrypt", 0, 0, "ア", "南、", false);
    row("chant, encrypt, voiced and contracted", 0, 0, "キャンプ。",
        "弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、", false);
    row("chant, decrypt", 0, 1, "弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、", "キャンプ。", false);
    row("chant, decrypt, cut at the line break", 0, 1, "南、\n", "ア\n", false);
    row("abacus, encrypt", 1, 0, "あいう", "111213", false);
    row("abacus, decrypt", 1, 1, "111213", "あいう", false);
    row("abacus, encrypt, a piece fails", 1, 0, "がっこう", "432513", true);
    row("abacus, encrypt, the line break is kept", 1, 0, "あいう\n", "111213\n", false);
    row("chant, encrypt, the line break is kept", 0, 0, "ア\n", "南、\n", false);
    row("empty, chant, encrypt", 0, 0, "", "", false);
    row("empty, chant, decrypt", 0, 1, "", "", false);
    row("empty, abacus, encrypt", 1, 0, "", "", false);
    row("empty, abacus, decrypt", 1, 1, "", "", false);
  }
  void execute() {
    QFETCH(int, cipherKind);
    QFETCH(int, direction);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, fails);
    Choose(cipherKind, direction);
    memBefore()->setPlainText(input);
    const QList<SeenBox> boxes = Execute();
    QCOMPARE(memAfter()->toPlainText(), output);
    QCOMPARE(boxes.size(), fails ? 1 : 0);
  }

  // The characters that a failed conversion skipped are marked in the input box, by extra
  // selections: in the mask, ^ stands under every marked position of the document.
  void skippedCharactersAreMarked_data() {
    QTest::addColumn<int>("cipherKind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("mask");
    const auto row = [](const char* name, int kind, int direction, const char* input,
                        const char* mask) {
      QTest::newRow(name) << kind << direction << QString::fromUtf8(input)
                          << QString::fromUtf8(mask);
    };
    row("abacus, encrypt, a voiced kana", 1, 0, "がっこう", "^   ");
    row("abacus, encrypt, a one-byte character shifts the frame", 1, 0, "あaい", " ^^");
    row("abacus, encrypt, a kana with a combining mark", 1, 0, "か\u3099あ", "^^ ");
    row("abacus, decrypt, a last digit on a line of its own", 1, 1, "11\n2", "   ^");
    row("abacus, encrypt, a kanji on the second line", 1, 0, "あ\n漢い", "  ^ ");
    row("chant, encrypt, a pair without a row", 0, 0, "アャイ", "^^ ");
    row("chant, encrypt, outside the code page", 0, 0, "ア😀イ", " ^^ ");
    row("chant, decrypt, a prefix at the end", 0, 1, "南、弥", "  ^");
    row("chant, decrypt, a prefix and its main cell", 0, 1, "南、陀、南、", "  ^^^ ");
    row("chant, decrypt, nothing fails", 0, 1, "南、", "  ");
  }
  void skippedCharactersAreMarked() {
    QFETCH(int, cipherKind);
    QFETCH(int, direction);
    QFETCH(QString, input);
    QFETCH(QString, mask);
    Choose(cipherKind, direction);
    memBefore()->setPlainText(input);
    Execute();
    QString marked(input.size(), QLatin1Char(' '));
    for (const QTextEdit::ExtraSelection& selection : memBefore()->extraSelections()) {
      QCOMPARE(selection.format.underlineStyle(), QTextCharFormat::WaveUnderline);
      for (int i = selection.cursor.selectionStart(); i < selection.cursor.selectionEnd(); ++i)
        marked[i] = QLatin1Char('^');
    }
    QCOMPARE(marked, mask);
    QCOMPARE(memBefore()->toPlainText(), input);  // the document itself is untouched
  }

  // The marks go when the input is edited, and when a conversion succeeds.
  void marksGo() {
    Choose(1, 0);
    memBefore()->setPlainText(QStringLiteral("が"));
    Execute();
    QCOMPARE(memBefore()->extraSelections().size(), 1);
    Type(memBefore(), QStringLiteral("あ"));
    QVERIFY(memBefore()->extraSelections().isEmpty());
    memBefore()->setPlainText(QStringLiteral("が"));
    Execute();
    memBefore()->blockSignals(true);  // a new text that is not an edit, to see Execute clear
    memBefore()->setPlainText(QStringLiteral("あ"));
    memBefore()->blockSignals(false);
    QCOMPARE(Execute().size(), 0);
    QVERIFY(memBefore()->extraSelections().isEmpty());
  }

  // The box comes after the output box shows what could be converted.
  void failureBox() {
    Choose(1, 0);
    memBefore()->setPlainText(QStringLiteral("がっこう"));
    QString shownWithTheBox;
    const QList<SeenBox> boxes = Execute([&] { shownWithTheBox = memAfter()->toPlainText(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(shownWithTheBox, QStringLiteral("432513"));
    QCOMPARE(boxes[0].title, kFailure);
    QCOMPARE(boxes[0].text, kFailure);
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
    QVERIFY2(boxes[0].detailedText.contains(QStringLiteral(" 1 文字")),
             qPrintable(boxes[0].detailedText));
    QVERIFY(!(boxes[0].flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  }

  // Typed lines are converted each on its own, and the output keeps their line break: a line
  // break is not a piece that fails.
  void typedLinesAreKept() {
    Choose(1, 0);
    Type(memBefore(), QStringLiteral("あ"));
    QTest::keyClick(memBefore(), Qt::Key_Return);
    Type(memBefore(), QStringLiteral("い"));
    QCOMPARE(memBefore()->blockCount(), 2);
    QCOMPARE(Execute().size(), 0);
    QCOMPARE(memAfter()->toPlainText(), QStringLiteral("11\n12"));
  }

  // Each line is converted on its own and the output keeps the line breaks, in both ciphers and
  // directions, whatever the breaks of a pasted text were and whether the last line has one.
  void lineBreaksAreKept_data() {
    QTest::addColumn<int>("cipherKind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    const auto row = [](const char* name, int kind, int direction, const char* input,
                        const char* output) {
      QTest::newRow(name) << kind << direction << QString::fromUtf8(input)
                          << QString::fromUtf8(output);
    };
    row("chant, encrypt", 0, 0, "ア\nイ\n", "南、\n南無、\n");
    row("chant, decrypt, CR LF", 0, 1, "南、\r\n南無、", "ア\nイ");
    row("abacus, encrypt, CR LF, no last break", 1, 0, "あ\r\nい", "11\n12");
    row("abacus, decrypt, an empty line", 1, 1, "11\n\n12\n", "あ\n\nい\n");
    row("abacus, decrypt, breaks only", 1, 1, "\n\n", "\n\n");
  }
  void lineBreaksAreKept() {
    QFETCH(int, cipherKind);
    QFETCH(int, direction);
    QFETCH(QString, input);
    QFETCH(QString, output);
    Choose(cipherKind, direction);
    memBefore()->setPlainText(input);
    QCOMPARE(Execute().size(), 0);
    QCOMPARE(memAfter()->toPlainText(), output);
    QVERIFY(memBefore()->Marks().empty());
  }

  // A text of several lines comes back from its cipher text line for line.
  void linesRoundTrip_data() {
    QTest::addColumn<int>("cipherKind");
    QTest::addColumn<QString>("text");
    QTest::newRow("chant") << 0 << QStringLiteral("キャンプ。\nガッコウ\n\nパン");
    QTest::newRow("abacus") << 1 << QStringLiteral("あいう\nかきく\n\nわをん\n");
  }
  void linesRoundTrip() {
    QFETCH(int, cipherKind);
    QFETCH(QString, text);
    Choose(cipherKind, 0);
    memBefore()->setPlainText(text);
    QCOMPARE(Execute().size(), 0);
    QCOMPARE(memAfter()->blockCount(), memBefore()->blockCount());
    memBefore()->setPlainText(memAfter()->toPlainText());
    Choose(cipherKind, 1);
    QCOMPARE(Execute().size(), 0);
    QCOMPARE(memAfter()->toPlainText(), text);
  }

  // Enter and keypad Enter press 実行 when it has the focus; Ctrl+Enter presses it from the input
  // box, whose text it leaves as it was; Enter alone there starts a new line.
  void keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<QString>("inputAfter");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    const int control = Qt::ControlModifier;
    const QString execute = QStringLiteral("btnExecute");
    const QString input = QStringLiteral("memBefore");
    QTest::newRow("Enter on 実行") << execute << int(Qt::Key_Return) << none << true << "ア";
    QTest::newRow("keypad Enter on 実行")
        << execute << int(Qt::Key_Enter) << keypad << true << "ア";
    QTest::newRow("Space on 実行") << execute << int(Qt::Key_Space) << none << true << "ア";
    QTest::newRow("Ctrl+Enter in the input box")
        << input << int(Qt::Key_Return) << control << true << "ア";
    QTest::newRow("Ctrl+keypad Enter in the input box")
        << input << int(Qt::Key_Enter) << (control | keypad) << true << "ア";
    QTest::newRow("Enter in the input box")
        << input << int(Qt::Key_Return) << none << false << "\nア";
  }
  void keys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, converts);
    QFETCH(QString, inputAfter);
    memBefore()->setPlainText(QStringLiteral("ア"));
    auto* control = forms_.main->findChild<QWidget*>(focus);
    control->setFocus();
    QSignalSpy shown(forms_.main.get(), &TfrmConv::conversionShown);
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.size(), converts ? 1 : 0);
    QCOMPARE(memAfter()->toPlainText(), converts ? QStringLiteral("南、") : QString());
    QCOMPARE(memBefore()->toPlainText(), inputAfter);
  }

  // A ring around the focused button follows the focus as Tab moves it.
  void focusRing() {
    for (const char* name : {"btnExecute", "rdoKindNisendoka", "rdoDirectEncrypt"}) {
      QWidget* button = Find<QWidget>(name);
      button->setFocus(Qt::TabFocusReason);
      auto* ring = forms_.main->findChild<QFocusFrame*>();
      QVERIFY(ring);
      QVERIFY2(ring->isVisible(), name);
      const QRect around(ring->mapTo(forms_.main.get(), QPoint(0, 0)), ring->size());
      const QRect inside(button->mapTo(forms_.main.get(), QPoint(0, 0)), button->size());
      QVERIFY2(around.contains(inside) && around != inside, name);
    }
    memBefore()->setFocus(Qt::TabFocusReason);
    QVERIFY(!forms_.main->findChild<QFocusFrame*>()->isVisible());
  }

  // Enlarged, the window gives its new room to the two boxes, one above the other and both wider;
  // the arrow stays between them, the other controls where they were laid out, and no control
  // overlaps another or leaves the window.
  void boxesGrow_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("as laid out") << QSize(466, 309);
    QTest::newRow("wider") << QSize(900, 309);
    QTest::newRow("taller") << QSize(466, 700);
    QTest::newRow("taller by an odd number") << QSize(466, 310);
    QTest::newRow("a whole screen") << QSize(1280, 781);
    QTest::newRow("a large screen") << QSize(3840, 2100);
  }
  void boxesGrow() {
    QFETCH(QSize, size);
    forms_.main->resize(size);
    const QSize extra = size - QSize(466, 309);
    const QRect before = memBefore()->geometry();
    const QRect after = memAfter()->geometry();
    QCOMPARE(before.topLeft(), QPoint(160, 40));
    QCOMPARE(before.width(), 281 + extra.width());
    QCOMPARE(after.width(), before.width());
    QCOMPARE(after.left(), 160);
    QCOMPARE(before.height() + after.height(), 162 + extra.height());
    QVERIFY(std::abs(before.height() - after.height()) <= 1);
    const QRect arrow = Find<QWidget>("Label1")->geometry();
    QVERIFY(arrow.top() > before.bottom() - 5 && arrow.bottom() < after.top() + 5);
    QCOMPARE(arrow.left(), before.left() + (before.width() - arrow.width()) / 2);
    const QMap<QString, QRect> fixed = {
        {QStringLiteral("Label2"), Find<QWidget>("Label2")->geometry()},
        {QStringLiteral("rdoKind"), QRect(8, 40, 145, 57)},
        {QStringLiteral("rdoDirect"), QRect(8, 136, 145, 57)},
        {QStringLiteral("btnExecute"), QRect(38, 208, 87, 33)}};
    for (auto place = fixed.begin(); place != fixed.end(); ++place)
      QCOMPARE(Find<QWidget>(qPrintable(place.key()))->geometry(), place.value());
    QWidget* client = forms_.main->centralWidget();
    const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
      QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
      for (QWidget* other : controls)
        QVERIFY2(control == other || control == Find<QWidget>("Label1") ||
                     other == Find<QWidget>("Label1") ||
                     !control->geometry().intersects(other->geometry()),
                 qPrintable(control->objectName() + QLatin1Char(' ') + other->objectName()));
    }
    if (size == QSize(466, 309)) {
      QCOMPARE(before, QRect(160, 40, 281, 81));
      QCOMPARE(after, QRect(160, 160, 281, 81));
      QCOMPARE(arrow, QRect(282, 126, 36, 35));
    }
  }

  // A character that code page 932 lacks fails alone; the kana around it are converted.
  void characterMissingFromTheCodePage() {
    memBefore()->setPlainText(QStringLiteral("ア😀イ"));
    QCOMPARE(Execute().size(), 1);
    QCOMPARE(memAfter()->toPlainText(), QStringLiteral("南、南無、"));
  }

  // Whatever the output box held, typed or converted, each press replaces it.
  void outputIsReplaced() {
    Type(memAfter(), QStringLiteral("書きこみ"));
    memBefore()->setPlainText(QStringLiteral("ア"));
    Execute();
    QCOMPARE(memAfter()->toPlainText(), QStringLiteral("南、"));
    Execute();
    QCOMPARE(memAfter()->toPlainText(), QStringLiteral("南、"));
  }

  // Alt+H, A opens the About window, modally; Alt+M, X closes the main window.
  void menuByAccessKeys() {
    QWidget* opened = nullptr;
    const int count = WhileModal(
        [this] {
          QTest::keyClick(forms_.main.get(), Qt::Key_H, Qt::AltModifier);
          QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        },
        [&](QWidget* modal) { opened = modal; });
    QCOMPARE(count, 1);
    QCOMPARE(opened, forms_.about.get());
    QVERIFY(!forms_.about->isVisible());

    forms_.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(forms_.main.get()));
    QTest::keyClick(forms_.main.get(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    QVERIFY(!forms_.main->isVisible());
  }
};

SORANAGI_UI_TEST_MAIN(ConvTest)
#include "ConvTest.moc"
