#pragma once

#include <QString>
#include <vector>

#include "ui/MarkedTextBox.h"

// What a conversion of the input box gives the window: the output box's new text, the input
// box's characters that could not be converted, and the result.
struct WindowConversion {
  QString output;
  std::vector<MarkedTextBox::Range> skipped;
  qsizetype skippedCharacters = 0;  // characters, not positions: a surrogate pair is one
  bool result = false;
};

// Converts the input box's text, given as its document's raw text, line by line, in code page 932
// as the engine takes it: each line on its own, the output keeping the same line breaks. Touches
// no widget, so that it can run off the window's thread.
WindowConversion ConvertInputBox(int cipherKind, int direction, const QString& raw);
