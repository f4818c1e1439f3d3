#include "ui/Conv.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSpacerItem>
#include <QString>
#include <QTextDocument>
#include <string>

#include "cipher/ConversionCommand.h"
#include "codepage/Cp932.h"
#include "ui/Cp932Text.h"
#include "ui/Fversioninfo.h"
#include "ui/OuterFrame.h"
#include "ui/RadioGroup.h"
#include "ui/ReadingCommand.h"
#include "ui/SkippedCharacters.h"
#include "ui_Conv.h"

TfrmConv* frmConv = nullptr;

namespace {

// Where the window's outer frame opens: where it was laid out, not centred.
constexpr QPoint kLaidOutPosition{363, 250};

void SetCp932Text(QPlainTextEdit& memo, const std::string& cp932) {
  memo.setPlainText(QString::fromStdString(cp932::ToUtf8(cp932)));
}

// Tells the user that some of the text could not be converted; waits until the box is dismissed.
void ShowConversionFailure(QWidget* owner) {
  const QString message = QStringLiteral("変換できない文字が含まれています");
  QMessageBox box(QMessageBox::NoIcon, message, message, QMessageBox::Ok, owner);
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
  connect(ui->memBefore, &QPlainTextEdit::textChanged, this, &TfrmConv::memBeforeChange);
  new ReadingCommand(*ui->MainMenu1, *ui->Help1, *ui->memBefore);  // owned by the menu bar
}

TfrmConv::~TfrmConv() = default;

void TfrmConv::btnExecuteClick() {
  const Cp932Text input = Cp932TextOf(*ui->memBefore);
  std::string output;
  OutputAndSkippedPieces::Ranges skipped;
  bool result;
  {
    OutputAndSkippedPieces sink(output);  // the output is whole once the sink is gone
    result = ExecuteConversion(ui->rdoKindItems->checkedId(), ui->rdoDirectItems->checkedId(),
                               input.bytes, sink);
    skipped = sink.skipped();
  }
  // The output goes in first, so that the user sees what could be converted, and where the input
  // could not be, beside the message.
  SetCp932Text(*ui->memAfter, output);
  MarkSkippedCharacters(*ui->memBefore, input, skipped);
  if (!result) ShowConversionFailure(this);
}

void TfrmConv::memBeforeChange() {
  MarkSkippedCharacters(*ui->memBefore, {}, {});  // the marks belong to the text they were made on
}

void TfrmConv::About1Click() {
  frmVersionInfo->exec();
}

void TfrmConv::Exit1Click() {
  close();
}
