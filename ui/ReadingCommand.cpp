/*
 * The constructor opens the reader and builds the menu; without a reader the command is disabled
 * and left unconnected, so Convert runs only with one. Convert passes the whole text through the
 * reader as UTF-8 and replaces the document with the result.
 */
#include "ui/ReadingCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QTextCursor>
#include <string>

ReadingCommand::ReadingCommand(QMenuBar& menuBar, QMenu& before, QPlainTextEdit& input)
    : QObject(&menuBar), input_(input), reader_(OpenReader()) {
  auto* menu = new QMenu(QStringLiteral("編集(&E)"), &menuBar);
  menu->setObjectName(QStringLiteral("Edit1"));
  menu->setToolTipsVisible(true);
  menuBar.insertMenu(before.menuAction(), menu);
  QAction* command = menu->addAction(QStringLiteral("読みがなに変換(&R)"));
  command->setObjectName(QStringLiteral("Reading1"));
  command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  if (!reader_.reader) {
    command->setEnabled(false);
    command->setToolTip(
        reader_.missing == ReaderMissing::kBuiltWithout
            ? QStringLiteral("このソラナギは読みがなの機能なしで作られています")
            : QStringLiteral("読みがなには辞書が必要です: %1 をインストールしてください")
                  .arg(QString::fromUtf8(kReadingPackages.data(),
                                         static_cast<qsizetype>(kReadingPackages.size()))));
    // Returning before the connect is what keeps Convert from reaching a null reader.
    return;
  }
  connect(command, &QAction::triggered, this, &ReadingCommand::Convert);
}

void ReadingCommand::Convert() {
  // toStdString yields UTF-8 and fromStdString reads UTF-8, so the text keeps its characters both
  // ways.
  const std::string text = input_.toPlainText().toStdString();
  const QString reading = QString::fromStdString(reader_.reader->Read(text).text);
  // One edit block: one step on the undo stack.
  QTextCursor cursor(input_.document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(reading);
  cursor.endEditBlock();
}
