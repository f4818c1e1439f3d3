// The window program's command line, with a display and without one: --help and --version answer
// either way, and without a display the program says so in one line instead of aborting.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How the run ended: a normal exit or a crash, its exit code, and both streams decoded as UTF-8.
struct Finished {
  QProcess::ExitStatus status;
  int code;
  QString out;
  QString err;
};

// Runs the program with these variables alone, as a bare session would start it.
Finished Run(const QStringList& arguments, const QStringList& variables) {
  // Starts empty instead of from this process's environment, so only the listed variables reach
  // the program; each is split at its first '=', so a value may itself contain '='.
  QProcessEnvironment environment;
  for (const QString& variable : variables)
    environment.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SORANAGI_PROGRAM), arguments);
  // Allows 30 seconds; a program that never ends aborts the whole run with qFatal rather than
  // blocking it.
  if (!program.waitForFinished(30000)) qFatal("the program did not end");
  // The streams are read only once the process has ended, so each is taken whole in one call.
  return {program.exitStatus(), program.exitCode(),
          QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

// The one line expected on standard error whenever no platform can open a window; it is shared by
// every no-display row.
const QString kNoDisplay = QStringLiteral(
    "soranagi: no display to open the window on; soranagi-cli converts without one\n");

}  // namespace

// Each row starts the program as a fresh process with its own environment; runtime_ is an empty
// directory of its own, so no Wayland socket can be found there.
class CommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir runtime_;  // XDG_RUNTIME_DIR, where no Wayland compositor listens

 private slots:
  // A leading ~ in the out or err column turns the exact comparison into a check that the stream
  // contains the rest, as answers does.
  void answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");  // the whole of standard output, or a part of it after ~
    QTest::addColumn<QString>("err");  // the same for standard error
    // Points XDG_RUNTIME_DIR at runtime_, which is empty, so a Wayland connection has nothing to
    // reach.
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path();
    const QStringList none;
    // The offscreen platform needs no display, so the rows under it show the options behaving the
    // same with a platform as without one.
    const QStringList offscreen = {QStringLiteral("QT_QPA_PLATFORM=offscreen"), runtime};
    const QString version = QStringLiteral("soranagi " SORANAGI_VERSION "\n");
    const QString help = QStringLiteral("~soranagi-cli does the same from the command line.");
    const QString usage = QStringLiteral("~Try 'soranagi --help' for more information.\n");

    // No variables at all: no DISPLAY, no WAYLAND_DISPLAY and no platform; exit code 1, nothing on
    // standard output.
    QTest::newRow("no display") << QStringList() << none << 1 << QString() << kNoDisplay;
    QTest::newRow("X server gone") << QStringList() << QStringList{QStringLiteral("DISPLAY=:65000")}
                                   << 1 << QString() << kNoDisplay;
    QTest::newRow("no Wayland compositor")
        << QStringList()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), runtime,
                       QStringLiteral("WAYLAND_DISPLAY=wayland-0")}
        << 1 << QString() << kNoDisplay;
    // Two platforms separated by ';', which Qt tries in turn; when both fail, the program still
    // prints the one line.
    QTest::newRow("neither of two platforms")
        << QStringList() << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb"), runtime} << 1
        << QString() << kNoDisplay;
    QTest::newRow("Wayland session, no compositor")
        << QStringList() << QStringList{QStringLiteral("XDG_SESSION_TYPE=wayland"), runtime} << 1
        << QString() << kNoDisplay;

    // Each command-line row is added twice, once with no variables and once offscreen, its name
    // ending in the place.
    for (const auto& [where, variables] :
         {std::pair{"no display", none}, std::pair{"offscreen", offscreen}}) {
      const QByteArray place(where);
      QTest::newRow("--help, " + place)
          << QStringList{QStringLiteral("--help")} << variables << 0 << help << QString();
      QTest::newRow("-h, " + place)
          << QStringList{QStringLiteral("-h")} << variables << 0 << help << QString();
      QTest::newRow("--version, " + place)
          << QStringList{QStringLiteral("--version")} << variables << 0 << version << QString();
      // An unknown option exits with code 2 and leaves the hint to read --help at the end of
      // standard error.
      QTest::newRow("unknown option, " + place)
          << QStringList{QStringLiteral("--encrypt")} << variables << 2 << QString() << usage;
      // Here the whole of standard error is compared: the error line, then the usage hint with its
      // leading ~ cut off by mid(1).
      QTest::newRow("a text, " + place)
          << QStringList{QStringLiteral("アイウ")} << variables << 2 << QString()
          << QStringLiteral("soranagi: unexpected argument 'アイウ'\n") + usage.mid(1);
    }
    // Qt's own texts in the language of the locale; the locale need not be installed.
    QTest::newRow("--help in Japanese")
        << QStringList{QStringLiteral("--help")} << QStringList{QStringLiteral("LANG=ja_JP.UTF-8")}
        << 0 << QStringLiteral("~使い方: ") << QString();
    // The program's own texts, and Qt's that Qt leaves in English, from the converter's catalogue,
    // under an installed Japanese locale.
    const QStringList japanese = {QStringLiteral("LANG=ja_JP.UTF-8")};
    QTest::newRow("--help, the description in Japanese")
        << QStringList{QStringLiteral("--help")} << japanese << 0
        << QStringLiteral("~コマンドラインでは soranagi-cli が同じ変換をします。") << QString();
    // The expected line is Qt's -h line, translated, with its spacing kept.
    QTest::newRow("--help, Qt's English lines in Japanese")
        << QStringList{QStringLiteral("--help")} << japanese << 0
        << QStringLiteral("~-h, --help     コマンドラインのオプションの説明を表示する。\n")
        << QString();
    QTest::newRow("no display, in Japanese")
        << QStringList() << japanese << 1 << QString()
        << QStringLiteral(
               "soranagi: ウィンドウを開くディスプレイがありません。soranagi-cli "
               "ならディスプレイなしで変換できます\n");
    QTest::newRow("a text, in Japanese")
        << QStringList{QStringLiteral("アイウ")} << japanese << 2 << QString()
        << QStringLiteral(
               "soranagi: 余分な引数 'アイウ' があります\n詳しくは 'soranagi --help' "
               "を見てください。\n");
  }
  // The check for a normal exit comes first, so a crash is reported as a crash and not as a wrong
  // exit code.
  void answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Finished finished = Run(arguments, variables);
    QCOMPARE(finished.status, QProcess::NormalExit);
    QCOMPARE(finished.code, code);
    for (const auto& [seen, expected] :
         {std::pair{finished.out, out}, std::pair{finished.err, err}}) {
      // With a leading ~, the stream need only contain the rest of the expected text;
      // qPrintable(seen) shows the whole stream when it does not.
      if (expected.startsWith(QLatin1Char('~')))
        QVERIFY2(seen.contains(expected.mid(1)), qPrintable(seen));
      else
        QCOMPARE(seen, expected);
    }
  }
};

// QTEST_GUILESS_MAIN creates no QApplication, so the test itself needs no display; only the
// program it starts would.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
