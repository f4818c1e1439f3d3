#include "ui/SkippedCharacters.h"

#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

void OutputAndSkippedPieces::Skip(std::size_t offset, std::size_t length) {
  if (!skipped_.empty() && skipped_.back().end == offset)
    skipped_.back().end += length;
  else
    skipped_.push_back({offset, offset + length});
}

void MarkSkippedCharacters(QPlainTextEdit& memo, const Cp932Text& text,
                           const OutputAndSkippedPieces::Ranges& skipped) {
  QTextCharFormat mark;
  mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  mark.setUnderlineColor(Qt::red);
  mark.setBackground(QColor(0xFF, 0xDD, 0xDD));  // a thin wave alone is easy to miss
  QList<QTextEdit::ExtraSelection> selections;
  for (const OutputAndSkippedPieces::Range& range : skipped) {
    // From the character of the first byte to the one after the character of the last: a piece
    // may begin or end inside a character, after a one-byte character shifted the frame.
    const int first = text.positions[range.begin];
    const int last = text.positions[range.end - 1];
    std::size_t after = range.end;
    while (text.positions[after] == last && after + 1 < text.positions.size()) ++after;
    QTextCursor cursor(memo.document());
    cursor.setPosition(first);
    cursor.setPosition(std::max(text.positions[after], last + 1), QTextCursor::KeepAnchor);
    selections.push_back({cursor, mark});
  }
  memo.setExtraSelections(selections);
}
