// The window with large texts, timed: from a press of 実行 to the painted output box, against Qt's
// own setting and laying out of that output; marking a text with many failed pieces; a keystroke
// into a box holding 1,000,000 characters, with and without marks. Figures to read, not a pass or
// fail; the outputs are checked once.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "LongTexts.h"
#include "ModalWindows.h"
#include "TestMain.h"
#include "cipher/ConversionCommand.h"
#include "codepage/Cp932.h"
#include "ui/Conv.h"
#include "ui/Conversion.h"
#include "ui/MarkedTextBox.h"

namespace {

// Plain, voiced, semi-voiced and contracted kana, over and over.
const QString kKana = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポキャシュチョッー。");
// A sentence whose kanji, が and 。 the abacus cipher cannot convert: 273 k pieces in 1,000,000
// characters.
const QString kSentence = QStringLiteral("今日はがっこうへ行く。");

// Milliseconds of one run of `step`, as the benchmark's result.
void Time(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  QTest::setBenchmarkResult(timer.nsecsElapsed() / 1e6, QTest::WalltimeMilliseconds);
}

}  // namespace

class ConvBenchmark : public QObject {
  Q_OBJECT

  std::unique_ptr<TfrmConv> window_;
  MarkedTextBox* input_ = nullptr;
  QPlainTextEdit* output_ = nullptr;
  QPushButton* execute_ = nullptr;

  // Presses 実行 and waits until the conversion has shown its output, dismissing the failure box.
  void Execute() {
    QSignalSpy shown(window_.get(), &TfrmConv::conversionShown);
    MessageBoxesDuring([&] {
      QTest::mouseClick(execute_, Qt::LeftButton);
      if (shown.isEmpty()) shown.wait(600000);
    });
  }

 private slots:
  void init() {
    window_ = std::make_unique<TfrmConv>();
    frmConv = window_.get();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    input_ = window_->findChild<MarkedTextBox*>(QStringLiteral("memBefore"));
    output_ = window_->findChild<QPlainTextEdit*>(QStringLiteral("memAfter"));
    execute_ = window_->findChild<QPushButton*>(QStringLiteral("btnExecute"));
  }
  void cleanup() {
    frmConv = nullptr;
    window_.reset();
  }

  void chantEncryptionOf100000Kana() {
    const QString kana = Repeated(kKana, 100000);
    input_->setPlainText(kana);
    QBENCHMARK {
      Execute();
      output_->viewport()->repaint();
    }
    const ConversionOutcome expected =
        ExecuteConversion(kCipherNisendoka, kDirectionEncrypt, cp932::FromUtf8(kana.toStdString()));
    QVERIFY(expected.result);
    QCOMPARE(output_->toPlainText(), QString::fromStdString(cp932::ToUtf8(expected.output)));
  }

  // 1,000,000 kana, nothing to mark: from the press to the painted output box...
  void executeOf1000000KanaNothingToMark() {
    input_->setPlainText(Repeated(kKana, 1000000));
    Time([&] {
      Execute();
      output_->viewport()->repaint();
    });
    QVERIFY(input_->Marks().empty());
  }
  // ... and what Qt itself takes to set and lay out and paint that output.
  void qtSetPlainTextOfThatOutput() {
    const QString output =
        ConvertInputBox(kCipherNisendoka, kDirectionEncrypt, Repeated(kKana, 1000000)).output;
    Time([&] {
      output_->setPlainText(output);
      output_->viewport()->repaint();
    });
  }

  // The sentence, 100,000 to 1,000,000 characters of it (27 k to 273 k failed pieces): from the
  // press until the failure box shows, that is after the output and the marks are painted...
  void executeOfTheSentence_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pieces");
    QTest::newRow("100,000 characters") << 100000 << 27273;
    QTest::newRow("300,000 characters") << 300000 << 81818;
    QTest::newRow("1,000,000 characters") << 1000000 << 272728;
  }
  void executeOfTheSentence() {
    QFETCH(int, length);
    QFETCH(int, pieces);
    QTest::mouseClick(window_->findChild<QWidget*>(QStringLiteral("rdoKindSoroban")),
                      Qt::LeftButton);
    input_->setPlainText(Repeated(kSentence, length));
    QElapsedTimer timer;
    qint64 untilBox = 0;
    timer.start();
    QSignalSpy shown(window_.get(), &TfrmConv::conversionShown);
    WhileModal(
        [&] {
          QTest::mouseClick(execute_, Qt::LeftButton);
          if (shown.isEmpty()) shown.wait(600000);
        },
        [&](QWidget*) { untilBox = timer.nsecsElapsed(); });
    QTest::setBenchmarkResult(untilBox / 1e6, QTest::WalltimeMilliseconds);
    QCOMPARE(input_->Marks().size(), std::size_t(pieces));
  }
  // ... and marking them once the output is there: the marks set and the input box painted.
  void markingOf273kPieces() {
    const QString text = Repeated(kSentence, 1000000);
    input_->setPlainText(text);
    std::vector<MarkedTextBox::Range> marks =
        ConvertInputBox(kCipherSoroban, kDirectionEncrypt, text).skipped;
    QCOMPARE(marks.size(), std::size_t(272728));
    Time([&] {
      input_->SetMarks(std::move(marks));
      input_->viewport()->repaint();
    });
  }
  // The first keystroke after them, which clears them.
  void keystrokeClearing273kMarks() {
    const QString text = Repeated(kSentence, 1000000);
    input_->setPlainText(text);
    input_->SetMarks(ConvertInputBox(kCipherSoroban, kDirectionEncrypt, text).skipped);
    input_->viewport()->repaint();
    input_->moveCursor(QTextCursor::End);
    Time([&] {
      QTest::keyClick(input_, Qt::Key_A);
      input_->viewport()->repaint();
    });
    QVERIFY(input_->Marks().empty());
  }

  // A keystroke into a box holding 1,000,000 kana: on one line, and in lines of 100.
  void keystroke_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << Repeated(kKana, 1000000);
    QTest::newRow("one line of the sentence") << Repeated(kSentence, 1000000);
    QString lines = Repeated(kKana.left(99) + QLatin1Char('\n'), 1000000);
    QTest::newRow("lines of 100") << lines;
  }
  void keystroke() {
    QFETCH(QString, text);
    input_->setPlainText(text);
    input_->viewport()->repaint();
    QBENCHMARK {
      QTest::keyClick(input_, Qt::Key_A);
      input_->viewport()->repaint();
    }
  }
};

SORANAGI_UI_TEST_MAIN(ConvBenchmark)
#include "ConvBenchmark.moc"
