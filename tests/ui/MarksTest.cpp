// The marks of the input box at scale: after a conversion, exactly the characters that fail on
// their own are marked, runs of them as one mark, however many there are; the painting is handed
// only the marks in view; the next edit clears them all.
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "Forms.h"
#include "LongTexts.h"
#include "ModalWindows.h"
#include "TestMain.h"
#include "cipher/ConversionCommand.h"
#include "codepage/Cp932.h"
#include "ui/MarkedTextBox.h"

namespace {

// The marks that a text of characters of two bytes each in code page 932 must get: every
// character that cannot be converted on its own, runs of them merged. Each character keeps its
// two-byte frame, so a character fails in the text exactly when it fails alone.
std::vector<MarkedTextBox::Range> FailingAlone(int cipherKind, int direction, const QString& text) {
  QHash<QChar, bool> fails;
  std::vector<MarkedTextBox::Range> marks;
  for (int position = 0; position < text.size(); ++position) {
    const QChar c = text[position];
    if (!fails.contains(c))
      fails[c] =
          !ExecuteConversion(cipherKind, direction, cp932::FromUtf8(QString(c).toStdString()))
               .result;
    if (!fails[c]) continue;
    if (!marks.empty() && marks.back().end == position)
      ++marks.back().end;
    else
      marks.push_back({position, position + 1});
  }
  return marks;
}

}  // namespace

class MarksTest : public QObject {
  Q_OBJECT

  Forms forms_;

  template <class Control>
  Control* Find(const char* name) {
    return forms_.main->findChild<Control*>(QString::fromLatin1(name));
  }

 private slots:
  void init() { QVERIFY(forms_.Open()); }
  void cleanup() { forms_.Close(); }

  void atScale_data() {
    QTest::addColumn<int>("cipherKind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("markCount");
    const qsizetype million = 1000000;
    QTest::newRow("no failure, 1,000,000 kana")
        << 1 << Repeated(QStringLiteral("あいうえおかきくけこ"), million) << qsizetype(0);
    QTest::newRow("every character failing")
        << 1 << Repeated(QStringLiteral("が"), 100000) << qsizetype(1);
    QTest::newRow("every other character failing")
        << 1 << Repeated(QStringLiteral("があ"), 100000) << qsizetype(50000);
    // 。 and the next 今日 touch: three pieces in every eleven characters.
    QTest::newRow("1,000,000 characters of a sentence")
        << 1 << Repeated(QStringLiteral("今日はがっこうへ行く。"), million) << qsizetype(272728);
    QTest::newRow("chant cipher, 1,000,000 characters of a sentence")
        << 0 << Repeated(QStringLiteral("今日はがっこうへ行く。"), million) << qsizetype(181819);
  }
  void atScale() {
    QFETCH(int, cipherKind);
    QFETCH(QString, text);
    QFETCH(qsizetype, markCount);
    if (cipherKind != 0) QTest::mouseClick(Find<QWidget>("rdoKindSoroban"), Qt::LeftButton);
    auto* input = Find<MarkedTextBox>("memBefore");
    input->setPlainText(text);
    QSignalSpy shown(forms_.main.get(), &TfrmConv::conversionShown);
    const QList<SeenBox> boxes = MessageBoxesDuring([&] {
      QTest::mouseClick(Find<QPushButton>("btnExecute"), Qt::LeftButton);
      if (shown.isEmpty()) shown.wait(120000);
    });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(boxes.size(), markCount > 0 ? 1 : 0);

    const std::vector<MarkedTextBox::Range> expected = FailingAlone(cipherKind, 0, text);
    QCOMPARE(qsizetype(expected.size()), markCount);
    const std::vector<MarkedTextBox::Range>& marks = input->Marks();
    QCOMPARE(marks.size(), expected.size());
    // One check for all of them: a check for each of 273 k marks would cost more than the marking.
    const auto differs =
        std::mismatch(marks.begin(), marks.end(), expected.begin(),
                      [](const MarkedTextBox::Range& seen, const MarkedTextBox::Range& wanted) {
                        return seen.begin == wanted.begin && seen.end == wanted.end;
                      });
    const auto at = static_cast<std::size_t>(differs.first - marks.begin());
    const QString differences = at == marks.size() ? QString()
                                                   : QStringLiteral("mark %1 is %2..%3, not %4..%5")
                                                         .arg(at)
                                                         .arg(marks[at].begin)
                                                         .arg(marks[at].end)
                                                         .arg(expected[at].begin)
                                                         .arg(expected[at].end);
    QVERIFY2(at == marks.size(), qPrintable(differences));
    qsizetype characters = 0;
    for (const MarkedTextBox::Range& mark : marks) characters += mark.end - mark.begin;
    if (markCount > 0)
      QVERIFY2(boxes[0].detailedText.contains(QStringLiteral(" %1 文字").arg(characters)),
               qPrintable(boxes[0].detailedText));

    // The painting gets the marks in view, each one of the marks, the first among them.
    input->viewport()->repaint();
    const QList<QTextEdit::ExtraSelection> painted = input->extraSelections();
    QCOMPARE(painted.isEmpty(), markCount == 0);
    QVERIFY(painted.size() < 2000);
    if (markCount > 0) QCOMPARE(painted.first().cursor.selectionStart(), marks.front().begin);
    for (const QTextEdit::ExtraSelection& selection : painted) {
      const auto mark = std::lower_bound(
          marks.begin(), marks.end(), selection.cursor.selectionStart(),
          [](const MarkedTextBox::Range& range, int p) { return range.begin < p; });
      QVERIFY(mark != marks.end());
      QCOMPARE(selection.cursor.selectionEnd(), mark->end);
    }

    // Scrolled to the end, the marks there are painted.
    input->moveCursor(QTextCursor::End);
    input->viewport()->repaint();
    if (markCount > 0)
      QCOMPARE(input->extraSelections().last().cursor.selectionEnd(), marks.back().end);

    // The next keystroke clears them all.
    QTest::keyClick(input, Qt::Key_Backspace);
    QVERIFY(input->Marks().empty());
    QVERIFY(input->extraSelections().isEmpty());
  }

  // A conversion longer than a moment runs while the window goes on: 実行 is disabled and the
  // busy cursor shows until it is done, and a second press does not queue a second conversion.
  // With no moment to wait, every conversion is one.
  void busyWhileConverting() {
    forms_.main->SetMomentMs(0);
    Find<MarkedTextBox>("memBefore")->setPlainText(QStringLiteral("アイウ"));
    auto* execute = Find<QPushButton>("btnExecute");
    QSignalSpy shown(forms_.main.get(), &TfrmConv::conversionShown);
    QTest::mouseClick(execute, Qt::LeftButton);
    QCOMPARE(shown.size(), 0);
    QVERIFY(!execute->isEnabled());
    QCOMPARE(forms_.main->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(Find<MarkedTextBox>("memBefore")->viewport()->cursor().shape(), Qt::BusyCursor);
    QTest::mouseClick(execute, Qt::LeftButton);
    QTest::keyClick(Find<MarkedTextBox>("memBefore"), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(shown.wait(120000));
    QTest::qWait(200);
    QCOMPARE(shown.size(), 1);
    QVERIFY(execute->isEnabled());
    QCOMPARE(forms_.main->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Find<MarkedTextBox>("memBefore")->viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(Find<QPlainTextEdit>("memAfter")->toPlainText(), QStringLiteral("南、南無、南弥、"));
  }

  // Text edited while the conversion runs is not the text it converted: no marks are put on it.
  void editedWhileConverting() {
    forms_.main->SetMomentMs(0);
    QTest::mouseClick(Find<QWidget>("rdoKindSoroban"), Qt::LeftButton);
    auto* input = Find<MarkedTextBox>("memBefore");
    input->setPlainText(QStringLiteral("がが"));
    QSignalSpy shown(forms_.main.get(), &TfrmConv::conversionShown);
    MessageBoxesDuring([&] {
      QTest::mouseClick(Find<QPushButton>("btnExecute"), Qt::LeftButton);
      input->setPlainText(QStringLiteral("あが"));
      if (shown.isEmpty()) shown.wait(120000);
    });
    QCOMPARE(shown.size(), 1);
    QVERIFY(input->Marks().empty());
  }
};

SORANAGI_UI_TEST_MAIN(MarksTest)
#include "MarksTest.moc"
