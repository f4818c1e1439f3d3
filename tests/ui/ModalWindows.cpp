/*
 * Runs an action while a 5 ms timer watches for the active modal widget; each newly visible modal
 * window is counted, waited on until active, given to a callback and closed if still open. The
 * timer starts before the action because the action may block in the modal window's own event
 * loop, which still delivers the timer's ticks. MessageBoxesDuring records each message box and
 * presses its OK button.
 */
#include "ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

int WhileModal(const std::function<void()>& action,
               const std::function<void(QWidget*)>& whileOpen) {
  int opened = 0;
  QWidget* handled = nullptr;  // the window being handled, so that it is handled once
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // The callback can spin the event loop and fire this timer again, so the window already being
    // handled is skipped.
    if (!modal || !modal->isVisible() || modal == handled) return;
    handled = modal;
    ++opened;
    if (QTest::qWaitForWindowActive(modal)) whileOpen(modal);
    if (modal->isVisible()) modal->close();
    handled = nullptr;
  });
  poll.start();
  action();
  return opened;
}

QList<SeenBox> MessageBoxesDuring(const std::function<void()>& action,
                                  const std::function<void()>& whileOpen) {
  QList<SeenBox> seen;
  WhileModal(action, [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    box->windowModality(), box->detailedText(), box->windowFlags()});
    if (whileOpen) whileOpen();
    // A box with no OK button is left for the close above.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  });
  return seen;
}
