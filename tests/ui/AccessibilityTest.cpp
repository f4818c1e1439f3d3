// What assistive technology is told about the windows: names that tell the boxes apart, and a
// link that it can press but that never takes the keyboard focus.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "Forms.h"
#include "ModalWindows.h"
#include "TestMain.h"

// Catches the addresses that the program hands to the desktop to open.
class Opened : public QObject {
  Q_OBJECT

 public:
  // Every address handed to this object, in the order it came; the link test expects exactly one.
  QList<QUrl> urls;

 public slots:
  // QDesktopServices calls this by its name, "open", as given to setUrlHandler, so it must stay a
  // slot that takes a QUrl.
  void open(const QUrl& url) { urls << url; }
};

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// starts from freshly opened windows.
class AccessibilityTest : public QObject {
  Q_OBJECT

  Forms forms_;

  // Stops the whole run with qFatal when no child of the window has that object name, so a renamed
  // control fails loudly instead of giving a null interface.
  static QAccessibleInterface* Accessible(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    if (!control) qFatal("no control %s", qPrintable(name));
    return QAccessible::queryAccessibleInterface(control);
  }
  // Hands WhileModal the action that opens the about window, along with whileOpen, which is given
  // that window, and passes on WhileModal's result.
  int OpenAbout(const std::function<void(QWidget*)>& whileOpen) {
    return WhileModal(
        [this] { forms_.main->findChild<QAction*>(QStringLiteral("About1"))->trigger(); },
        whileOpen);
  }

 private slots:
  // Fails the test function if the windows cannot be opened, before any of its checks run.
  void init() { QVERIFY(forms_.Open()); }
  void cleanup() { forms_.Close(); }

  // Each row names a control by object name, says whether it lives in the about window, and gives
  // the role and accessible name expected of it.
  void names_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // The role is stored as an int to match its column; object names are read as Latin-1, and the
    // names expected as UTF-8 for the Japanese text.
    const auto row = [](const char* what, bool about, const char* control, QAccessible::Role role,
                        const char* name) {
      QTest::newRow(what) << about << QString::fromLatin1(control) << int(role)
                          << QString::fromUtf8(name);
    };
    row("input box", false, "memBefore", QAccessible::EditableText, "入力");
    row("output box", false, "memAfter", QAccessible::EditableText, "出力");
    // The label shows an arrow glyph, yet it must be announced in words.
    row("arrow, not its glyph", false, "Label1", QAccessible::StaticText, "入力から出力へ");
    row("heading", false, "Label2", QAccessible::StaticText, "ソラナギ？");
    row("icon", true, "Image1", QAccessible::Graphic, "ソラナギのアイコン");
    // Added without the row helper, because its expected name is the QString from AboutNotice
    // rather than a literal.
    QTest::newRow("link") << true << QStringLiteral("Label4") << int(QAccessible::Link)
                          << AboutNotice();
  }
  void names() {
    QFETCH(bool, about);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    // The about window is cast to QWidget* so that both arms of the conditional have one type.
    QAccessibleInterface* accessible =
        Accessible(about ? static_cast<QWidget*>(forms_.about.get()) : forms_.main.get(), control);
    // queryAccessibleInterface can return null, and role() below would then dereference it.
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }

  // The characters that a conversion could not convert are text attributes of the input box:
  // a misspelling with a wavy underline, over exactly the marked stretch; the rest has none.
  void marksAreTextAttributes_data() {
    // Offsets count characters of あ漢字い\nがう: 漢字 is 1 to 3, い is 3, the newline is 4, が is 5 and う
    // is 6; the text ends at 7.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("attributes");
    // This string is compared whole, so the order of the attributes and the trailing semicolons
    // matter.
    const QString marked = QStringLiteral("invalid:spelling;text-underline-style:wave;");
    // Offsets 1 and 2 both lie inside 漢字, so both report the same run, 1 to 3.
    QTest::newRow("a marked kanji") << 1 << 1 << 3 << marked;
    QTest::newRow("its second character") << 2 << 1 << 3 << marked;
    QTest::newRow("before it") << 0 << 0 << 1 << QString();
    QTest::newRow("between marks") << 4 << 3 << 5 << QString();
    // が is marked although it is on the second line; the unmarked い and newline between the marks
    // form one run, 3 to 5.
    QTest::newRow("a voiced kana on the next line") << 5 << 5 << 6 << marked;
    QTest::newRow("the end") << 7 << 6 << 7 << QString();
  }
  void marksAreTextAttributes() {
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, attributes);
    // Selects the soroban cipher, under which 漢字 and が are the marked stretches that the rows
    // expect.
    forms_.main->findChild<QAbstractButton*>(QStringLiteral("rdoKindSoroban"))->click();
    auto* input = forms_.main->findChild<QPlainTextEdit*>(QStringLiteral("memBefore"));
    input->setPlainText(QStringLiteral("あ漢字い\nがう"));
    // The click is made inside MessageBoxesDuring, since the conversion it starts is the part that
    // may show message boxes.
    MessageBoxesDuring(
        [this] { forms_.main->findChild<QPushButton*>(QStringLiteral("btnExecute"))->click(); });
    QAccessibleTextInterface* text =
        Accessible(forms_.main.get(), QStringLiteral("memBefore"))->textInterface();
    QVERIFY(text);
    // Checks the text first, so the offsets below refer to the string that was set above.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("あ漢字い\nがう"));
    // Starting at -1 makes it visible when attributes leaves either end of the range unset.
    int seenStart = -1;
    int seenEnd = -1;
    QCOMPARE(text->attributes(offset, &seenStart, &seenEnd), attributes);
    QCOMPARE(seenStart, start);
    QCOMPARE(seenEnd, end);
  }

  // The link's one action opens the address and leaves the window open, with the focus on OK,
  // the only control of the window that takes it.
  void linkPressedByAssistiveTechnology() {
    // The handler keeps only a pointer to this stack object, so the scheme is unset again before
    // the function returns.
    Opened opened;
    const QUrl address = AboutLink();
    // Sends the link's scheme to opened.open instead of the desktop, so pressing the link records
    // the address and starts nothing.
    QDesktopServices::setUrlHandler(address.scheme(), &opened, "open");
    QStringList actions;
    QStringList focusable;
    bool stillOpen = false;
    QWidget* focus = nullptr;
    // Everything about the window is read inside the callback, while it is still open; only the
    // copied values are compared afterwards.
    OpenAbout([&](QWidget* about) {
      QAccessibleInterface* link = Accessible(about, QStringLiteral("Label4"));
      actions = link->actionInterface()->actionNames();
      // Presses the link through its accessible action, as assistive technology would, not with a
      // mouse click.
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      stillOpen = about->isVisible();
      focus = QApplication::focusWidget();
      // Collects every child whose accessible state is focusable; the expected list holds only
      // btnOK, so the link must not be focusable.
      for (QWidget* control : about->findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(control)->state().focusable)
          focusable << control->objectName();
    });
    // Unset before the checks, because a failing QCOMPARE returns at once and would otherwise
    // leave the handler in place.
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(actions, QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(opened.urls, QList<QUrl>{address});
    QVERIFY(stillOpen);
    QCOMPARE(focus, forms_.about->findChild<QPushButton*>(QStringLiteral("btnOK")));
    QCOMPARE(focusable, QStringList{QStringLiteral("btnOK")});
  }
};

// The .moc include below is needed because the Q_OBJECT classes are declared in this .cpp file.
SORANAGI_UI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
