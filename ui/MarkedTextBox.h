#pragma once

#include <QPlainTextEdit>
#include <vector>

class QPaintEvent;

// A text box that can mark stretches of its text, as a red wavy underline on a pale red ground,
// without changing its document; the marks last until the text is next edited. Any number of
// marks costs memory for the marks alone, and a repaint only what is in view: only the marks in
// view are handed to the box's painting, as extra selections. Assistive technology finds the
// marks as text attributes.
class MarkedTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  // A stretch of the document, by positions: from `begin` up to `end`, not included.
  struct Range {
    int begin;
    int end;
  };

  explicit MarkedTextBox(QWidget* parent = nullptr);

  // Marks these stretches, in ascending order and apart, in place of any marks before.
  void SetMarks(std::vector<Range> marks);
  const std::vector<Range>& Marks() const { return marks_; }

  // The mark that holds the position, or the unmarked stretch between marks around it; `marked`
  // says which.
  Range StretchAt(int position, bool& marked) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ClearMarks();
  void ShowMarksInView();

  std::vector<Range> marks_;
  // Which marks are handed to the painting now, as indexes into marks_.
  std::size_t shownBegin_ = 0;
  std::size_t shownEnd_ = 0;
};
