#include "ui/Fversioninfo.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRect>
#include <QSize>
#include <QUrl>
#include <algorithm>

#include "ui/Conv.h"
#include "ui/LinkLabel.h"
#include "ui/OuterFrame.h"
#include "ui/ScreenCursor.h"
#include "ui_Fversioninfo.h"

TfrmVersionInfo* frmVersionInfo = nullptr;

namespace {

// The project's web page, as whoever ships the program has set it; without one, the documentation
// that the package installs.
const QString kWebPage = QStringLiteral(SORANAGI_WEB_PAGE);

QUrl Link() {
  return kWebPage.isEmpty() ? QUrl::fromLocalFile(QStringLiteral(SORANAGI_DOCUMENTATION))
                            : QUrl(kWebPage);
}

// What the notice shows in its parentheses: the web page's address, or what the link opens.
QString LinkText() {
  return kWebPage.isEmpty() ? QStringLiteral("ソラナギの説明書") : kWebPage;
}

// Where a window with this outer size is centred on the main window, both by their outer frames,
// halves rounded toward zero and kept on the screen's left and top.
QPoint CentredOnMainWindow(QSize outer) {
  const QRect main = frmConv->frameGeometry();
  return {std::max(0, main.x() + (main.width() - outer.width()) / 2),
          std::max(0, main.y() + (main.height() - outer.height()) / 2)};
}

}  // namespace

TfrmVersionInfo::TfrmVersionInfo(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmVersionInfo>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowMinMaxButtonsHint);
  ui->Image1->setPixmap(
      QGuiApplication::windowIcon().pixmap(ui->Image1->size(), devicePixelRatio()));
  ui->Label1->adjustSize();
  ui->Label2->adjustSize();
  ui->Label4->setText(ui->Label4->text().arg(LinkText()));
  // As tall as its two wrapped lines with their underlines, whatever the font's line height.
  ui->Label4->resize(
      ui->Label4->width(),
      std::max(ui->Label4->height(), ui->Label4->heightForWidth(ui->Label4->width())));
  ui->Label4->installEventFilter(this);
  connect(ui->Label4, &LinkLabel::activated, this, &TfrmVersionInfo::Label4Click);
  KeepControlsWhole(*this);
}

TfrmVersionInfo::~TfrmVersionInfo() = default;

void TfrmVersionInfo::btnOKClick() {
  accept();
}

// Where no browser opens the link, a box says so and gives the address, to be opened by hand.
void TfrmVersionInfo::Label4Click() {
  const QUrl link = Link();
  if (QDesktopServices::openUrl(link)) return;
  QMessageBox box(QMessageBox::Information, windowTitle(),
                  QStringLiteral("ブラウザーで開けませんでした。\n%1")
                      .arg(link.isLocalFile() ? link.toLocalFile() : link.toString()),
                  QMessageBox::Ok, this);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

void TfrmVersionInfo::Label4MouseMove() {
  SetScreenCursor(Qt::PointingHandCursor);
}

void TfrmVersionInfo::FormMouseMove() {
  SetDefaultScreenCursor();
}

bool TfrmVersionInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Label4 && event->type() == QEvent::MouseMove) Label4MouseMove();
  return QDialog::eventFilter(watched, event);
}

// Moves over a control that does not take them reach the window too; only the bare surface counts.
void TfrmVersionInfo::mouseMoveEvent(QMouseEvent* event) {
  if (!childAt(event->position().toPoint())) FormMouseMove();
  QDialog::mouseMoveEvent(event);
}

// Placed before the first showing creates the window in the window system.
void TfrmVersionInfo::setVisible(bool visible) {
  // Until it has been placed, the window has not been shown yet.
  if (visible && !testAttribute(Qt::WA_Moved))
    SetOuterGeometry(*this, QRect(CentredOnMainWindow(size()), size()));
  QDialog::setVisible(visible);
}

// The hand cursor of the link must not stay over the main window once this window is gone.
void TfrmVersionInfo::hideEvent(QHideEvent* event) {
  SetDefaultScreenCursor();
  QDialog::hideEvent(event);
}
