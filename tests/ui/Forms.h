#pragma once

#include <QTest>
#include <QUrl>
#include <memory>

#include "ui/Conv.h"
#include "ui/Fversioninfo.h"

// What the About window's link opens: the web page configured, else the installed README; and
// what the notice shows of it.
inline QUrl AboutLink() {
  const QString page = QStringLiteral(SORANAGI_WEB_PAGE);
  return page.isEmpty() ? QUrl::fromLocalFile(QStringLiteral(SORANAGI_DOCUMENTATION)) : QUrl(page);
}
inline QString AboutNotice() {
  const QString page = QStringLiteral(SORANAGI_WEB_PAGE);
  return QStringLiteral("© 2009 ソラナギの作者　（%1）")
      .arg(page.isEmpty() ? QStringLiteral("ソラナギの説明書") : page);
}

// Both windows made afresh for a test, as the program's entry makes them, in the globals that the
// handlers use.
struct Forms {
  std::unique_ptr<TfrmConv> main;
  std::unique_ptr<TfrmVersionInfo> about;

  // Shows the main window; true once it is active.
  bool Open() {
    main = std::make_unique<TfrmConv>();
    about = std::make_unique<TfrmVersionInfo>();
    frmConv = main.get();
    frmVersionInfo = about.get();
    main->show();
    return QTest::qWaitForWindowActive(main.get());
  }

  void Close() {
    about.reset();
    main.reset();
  }
};
