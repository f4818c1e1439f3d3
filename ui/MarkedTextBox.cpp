/*
 * Keeps a sorted list of marked ranges apart from the document and shows only the visible ones.
 * Each paint works out which marks overlap the viewport and hands just those to the editor as
 * extra selections. It rebuilds them only when that window of indexes moves. Any content change
 * clears the marks, and StretchAt lets the accessible interface read them.
 */
#include "ui/MarkedTextBox.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "ui/MarkedTextBoxAccessible.h"

namespace {

QTextCharFormat MarkFormat() {
  QTextCharFormat mark;
  mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  mark.setUnderlineColor(Qt::red);
  mark.setBackground(QColor(0xFF, 0xDD, 0xDD));  // a thin wave alone is easy to miss
  return mark;
}

}  // namespace

MarkedTextBox::MarkedTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  InstallMarkedTextBoxAccessible();
  // Any edit, however small, ends the marks: they belong to the text they were made on.
  connect(document(), &QTextDocument::contentsChange, this, &MarkedTextBox::ClearMarks);
}

void MarkedTextBox::SetMarks(std::vector<Range> marks) {
  marks_ = std::move(marks);
  // Resetting the shown window makes the next paint rebuild the selections, even when the new
  // marks take the same indexes as the old.
  shownBegin_ = shownEnd_ = 0;
  setExtraSelections({});
  viewport()->update();
}

void MarkedTextBox::ClearMarks() {
  // With no marks, ordinary typing returns here and leaves the extra selections alone.
  if (marks_.empty()) return;
  // Swapping with an empty vector gives its memory back, not just its size.
  std::vector<Range>().swap(marks_);
  shownBegin_ = shownEnd_ = 0;
  setExtraSelections({});
}

MarkedTextBox::Range MarkedTextBox::StretchAt(int position, bool& marked) const {
  // The first mark that ends after the position.
  const auto next = std::upper_bound(marks_.begin(), marks_.end(), position,
                                     [](int p, const Range& mark) { return p < mark.end; });
  // Marks {2,5},{8,9}: position 3 finds {2,5}, marked; position 5 finds {8,9}, which begins after
  // it, so the stretch is 5..8, unmarked.
  marked = next != marks_.end() && next->begin <= position;
  if (marked) return *next;
  const int begin = next == marks_.begin() ? 0 : std::prev(next)->end;
  // characterCount counts the document's last paragraph separator, so minus one is the end of the
  // text.
  const int end = next == marks_.end() ? document()->characterCount() - 1 : next->begin;
  return {begin, end};
}

void MarkedTextBox::paintEvent(QPaintEvent* event) {
  // Before the base paint, so that the selections it draws match the current scroll position.
  ShowMarksInView();
  QPlainTextEdit::paintEvent(event);
}

void MarkedTextBox::ShowMarksInView() {
  if (marks_.empty()) return;
  const int first = cursorForPosition(QPoint(0, 0)).position();
  // One past the position at the bottom-right corner, so that a mark beginning exactly there
  // counts as in view.
  const int last =
      cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position() + 1;
  const auto begin = std::upper_bound(marks_.begin(), marks_.end(), first,
                                      [](int p, const Range& mark) { return p < mark.end; });
  // Searching from begin, the first mark that starts at or after last; [begin, end) are the marks
  // that overlap [first, last).
  const auto end = std::lower_bound(begin, marks_.end(), last,
                                    [](const Range& mark, int p) { return mark.begin < p; });
  const auto shownBegin = static_cast<std::size_t>(begin - marks_.begin());
  const auto shownEnd = static_cast<std::size_t>(end - marks_.begin());
  // The same marks are already handed to the painting, so they are not set again.
  if (shownBegin == shownBegin_ && shownEnd == shownEnd_) return;
  shownBegin_ = shownBegin;
  shownEnd_ = shownEnd;
  const QTextCharFormat format = MarkFormat();
  QList<QTextEdit::ExtraSelection> selections;
  selections.reserve(static_cast<qsizetype>(shownEnd - shownBegin));
  for (auto mark = begin; mark != end; ++mark) {
    QTextCursor cursor(document());
    cursor.setPosition(mark->begin);
    cursor.setPosition(mark->end, QTextCursor::KeepAnchor);
    selections.push_back({cursor, format});
  }
  setExtraSelections(selections);
}
