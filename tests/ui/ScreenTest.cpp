// Both windows open wholly on the screen, whatever its size and scale factor (the test runs with
// several), at their laid-out place when they fit there, at their laid-out size when the screen
// holds it; only a screen smaller than the main window's controls is too small for it.
#include <QAction>
#include <QRect>
#include <QScreen>
#include <QTest>

#include "Forms.h"
#include "ModalWindows.h"
#include "TestMain.h"

class ScreenTest : public QObject {
  Q_OBJECT

  Forms forms_;

  static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

 private slots:
  void init() { QVERIFY(forms_.Open()); }
  void cleanup() { forms_.Close(); }

  // Where even the room of the controls is larger than the screen, the window opens at the
  // screen's top left corner, as small as its controls let it be.
  void mainWindow() {
    const QRect frame = forms_.main->frameGeometry();
    const QSize smallest = forms_.main->minimumSizeHint() + (frame.size() - forms_.main->size());
    if (smallest.width() > Available().width() || smallest.height() > Available().height()) {
      QCOMPARE(frame.topLeft(), Available().topLeft());
      return;
    }
    QVERIFY2(Available().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    const QRect laidOut(363, 250, 466, 309);
    if (Available().contains(laidOut)) QCOMPARE(frame, laidOut);
    if (Available().width() >= 466 && Available().height() >= 309)
      QCOMPARE(frame.size(), laidOut.size());
  }

  void aboutWindow() {
    QRect frame;
    WhileModal([this] { forms_.main->findChild<QAction*>(QStringLiteral("About1"))->trigger(); },
               [&](QWidget* about) { frame = about->frameGeometry(); });
    QVERIFY(Available().contains(frame));
  }
};

SORANAGI_UI_TEST_MAIN(ScreenTest)
#include "ScreenTest.moc"
