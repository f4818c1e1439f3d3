#include "ui/Conv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSpacerItem>
#include <QString>
#include <QTextDocument>
#include <QThread>
#include <algorithm>
#include <utility>

#include "cipher/ConversionCommand.h"
#include "ui/Application.h"
#include "ui/Fversioninfo.h"
#include "ui/OuterFrame.h"
#include "ui/RadioGroup.h"
#include "ui/ReadingCommand.h"
#include "ui_Conv.h"

TfrmConv* frmConv = nullptr;

namespace {

// Where the window's outer frame opens: where it was laid out, not centred.
constexpr QPoint kLaidOutPosition{363, 250};

// Tells the user that some of the text could not be converted, and in the detailed text how many
// characters; waits until the box is dismissed.
void ShowConversionFailure(QWidget* owner, qsizetype skippedCharacters) {
  const QString message = QStringLiteral("変換できない文字が含まれています");
  QMessageBox box(QMessageBox::NoIcon, message, message, QMessageBox::Ok, owner);
  // A box to read and dismiss: no minimise or maximise button on its frame.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  if (skippedCharacters > 0)
    box.setDetailedText(QStringLiteral("変換できなかった文字: %1 文字（入力欄で印を付けた文字）")
                            .arg(skippedCharacters));
  // Wide enough for the window manager to show the whole title beside the frame's icon and
  // buttons; a message box takes its width from its layout alone.
  const QFontMetrics metrics = box.fontMetrics();
  const int titleWidth = metrics.horizontalAdvance(message) + 6 * metrics.height();
  auto* layout = static_cast<QGridLayout*>(box.layout());
  layout->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  layout->rowCount(), 0, 1, layout->columnCount());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

TfrmConv::TfrmConv(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfrmConv>()) {
  ui->setupUi(this);
  laidOutSize_ = size();
  PlaceItemsBelowTitle(*ui->rdoKind);
  PlaceItemsBelowTitle(*ui->rdoDirect);
  // The selected item's id is the cipher kind or the direction that the engine takes.
  ui->rdoKindItems->setId(ui->rdoKindNisendoka, kCipherNisendoka);
  ui->rdoKindItems->setId(ui->rdoKindSoroban, kCipherSoroban);
  ui->rdoDirectItems->setId(ui->rdoDirectEncrypt, kDirectionEncrypt);
  ui->rdoDirectItems->setId(ui->rdoDirectDecrypt, kDirectionDecrypt);
  // The first control in tab order takes the focus when the window first becomes active.
  ui->rdoDirectItems->checkedButton()->setFocus();
  SetOuterGeometry(*this, QRect(kLaidOutPosition, size()));
  KeepControlsWhole(*ui->centralwidget);
  ui->memBefore->installEventFilter(this);
  FollowFocusWithRing();
  new ReadingCommand(*ui->MainMenu1, *ui->Help1, *ui->memBefore);  // owned by the menu bar
}

// The style's own mark of the focused button is a faint tint; a ring around it shows plainly
// where the keys go. The text boxes show their caret.
void TfrmConv::FollowFocusWithRing() {
  auto* ring = new QFocusFrame(this);
  connect(qApp, &QApplication::focusChanged, ring, [this, ring](QWidget*, QWidget* now) {
    auto* button = qobject_cast<QAbstractButton*>(now);
    ring->setWidget(button && button->window() == this ? button : nullptr);
  });
}

TfrmConv::~TfrmConv() {
  // The engine cannot be stopped halfway; the window waits for it before its boxes go.
  if (worker_) worker_->wait();
}

// The boxes share the room that the window has beyond its laid-out size, one above the other,
// both wider; the arrow stays between them, every other control where it was laid out.
void TfrmConv::PlaceBoxes() {
  const QSize extra = (size() - laidOutSize_).expandedTo(QSize(0, 0));
  const int upper = extra.height() / 2;
  QRect before(160, 40, 281 + extra.width(), 81 + upper);
  QRect after(160, 160 + upper, before.width(), 81 + extra.height() - upper);
  ui->memBefore->setGeometry(before);
  ui->memAfter->setGeometry(after);
  ui->Label1->move(before.left() + (before.width() - ui->Label1->width()) / 2, 126 + upper);
}

void TfrmConv::resizeEvent(QResizeEvent* event) {
  PlaceBoxes();
  QMainWindow::resizeEvent(event);
}

// Ctrl+Enter in the input box presses 実行, from the main keyboard or the keypad.
bool TfrmConv::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->memBefore && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      ui->btnExecute->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// An error that a step throws is shown here, as the error display, rather than left to unwind
// through Qt's signal code; the window goes on.
void TfrmConv::btnExecuteClick() {
  try {
    StartConversion();
  } catch (const std::exception& error) {
    Application::instance()->ShowException(error);
  }
}

void TfrmConv::StartConversion() {
  if (worker_) return;  // one conversion at a time
  const int cipherKind = ui->rdoKindItems->checkedId();
  const int direction = ui->rdoDirectItems->checkedId();
  // The raw text, so that nothing else changes on the way (the plain text would turn no-break
  // spaces into spaces).
  const QString raw = ui->memBefore->document()->toRawText();
  inputRevision_ = ui->memBefore->document()->revision();
  error_ = nullptr;
  worker_ = QThread::create([this, cipherKind, direction, raw] {
    try {
      conversion_ = ConvertInputBox(cipherKind, direction, raw);
    } catch (...) {
      error_ = std::current_exception();
    }
  });
  // Connected before it starts, so that its end cannot pass unseen; a conversion already shown
  // by the time this arrives has left nothing to finish.
  connect(worker_, &QThread::finished, this, [this] {
    if (!worker_ || !worker_->isFinished()) return;
    ShowBusy(false);
    try {
      FinishConversion();
    } catch (const std::exception& error) {
      Application::instance()->ShowException(error);
    }
  });
  worker_->start();
  if (momentMs_ > 0 && worker_->wait(QDeadlineTimer(momentMs_))) return FinishConversion();
  ShowBusy(true);
}

void TfrmConv::FinishConversion() {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  const WindowConversion conversion = std::exchange(conversion_, {});
  ShowConversion(conversion, ui->memBefore->document()->revision() == inputRevision_);
}

// The output goes in first, so that the user sees what could be converted, and where the input
// could not be, beside the message. Marks are made only on the text they were found in.
void TfrmConv::ShowConversion(const WindowConversion& conversion, bool sameInput) {
  ui->memAfter->setPlainText(conversion.output);
  if (sameInput) ui->memBefore->SetMarks(conversion.skipped);
  repaint();  // the output and the marks painted before the box comes over them
  if (!conversion.result) ShowConversionFailure(this, conversion.skippedCharacters);
  emit conversionShown();
}

// While a conversion runs, 実行 cannot be pressed again and the window shows the busy cursor; the
// text boxes show it too, in place of their own.
void TfrmConv::ShowBusy(bool busy) {
  ui->btnExecute->setEnabled(!busy);
  if (busy)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
  for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(ui->memBefore), ui->memAfter})
    box->viewport()->setCursor(busy ? Qt::BusyCursor : Qt::IBeamCursor);
}

void TfrmConv::About1Click() {
  frmVersionInfo->exec();
}

void TfrmConv::Exit1Click() {
  close();
}
