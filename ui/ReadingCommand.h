#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPlainTextEdit>

#include "reading/Reading.h"

// The menu 編集 with 読みがなに変換 (Ctrl+R): replaces the text of the input box with its reading
// in katakana, as braille transcription writes it, as one step that Ctrl+Z undoes, so that the
// user sees and edits the reading before converting it. Without a dictionary the command is
// greyed out, and its tooltip says what to install.
class ReadingCommand : public QObject {
  Q_OBJECT

 public:
  // Puts the menu on the menu bar before `before`; the command lives as long as the menu bar.
  ReadingCommand(QMenuBar& menuBar, QMenu& before, QPlainTextEdit& input);

 private:
  void Convert();

  QPlainTextEdit& input_;
  OpenedReader reader_;
};
