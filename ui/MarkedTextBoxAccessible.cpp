/*
 * Exposes a MarkedTextBox to assistive technology as multi-line editable text. A factory installed
 * once returns an interface for each box. That interface answers text, selection, caret and
 * geometry queries from the box's document and cursor. It reports each mark, through StretchAt, as
 * a run carrying spelling-error and wavy-underline attributes. Offsets are document positions
 * clamped to the text, and setting a selection or the caret moves the box's own cursor.
 */
#include "ui/MarkedTextBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QRect>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/MarkedTextBox.h"

namespace {

class MarkedTextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit MarkedTextBoxAccessible(MarkedTextBox* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  // Qt reaches the text queries through this cast; any other interface type goes to the widget's
  // own answer.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Read at each query, so a change to read-only is reported at once.
    state.editable = !box().isReadOnly();
    state.readOnly = box().isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return box().toPlainText();
    return QAccessibleWidget::text(kind);
  }

  // The run is the whole mark or the whole unmarked gap around the offset, so a reader steps mark
  // by mark; with marks {2,5},{8,9}, offset 6 gives 5..8 and no attributes.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    bool marked = false;
    const MarkedTextBox::Range stretch = box().StretchAt(Clamped(offset), marked);
    *startOffset = stretch.begin;
    *endOffset = stretch.end;
    return marked ? QStringLiteral("invalid:spelling;text-underline-style:wave;") : QString();
  }

  void selection(int index, int* startOffset, int* endOffset) const override {
    const QTextCursor cursor = box().textCursor();
    // At most one selection, the cursor's own, so any index but 0 gives an empty range.
    const bool selected = index == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return box().textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  // The index is ignored, as there is only the one selection to clear.
  void removeSelection(int) override {
    QTextCursor cursor = box().textCursor();
    cursor.clearSelection();
    box().setTextCursor(cursor);
  }
  void setSelection(int, int startOffset, int endOffset) override {
    box().setTextCursor(Stretch(startOffset, endOffset));
  }
  int cursorPosition() const override { return box().textCursor().position(); }
  void setCursorPosition(int position) override {
    box().setTextCursor(Stretch(position, position));
  }

  // selectedText gives line breaks as separator characters; readers get newlines instead.
  QString text(int startOffset, int endOffset) const override {
    QString text = Stretch(startOffset, endOffset).selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
  }
  // Minus one leaves out the document's last paragraph separator, so offsets run from 0 to the
  // text's length.
  int characterCount() const override { return box().document()->characterCount() - 1; }

  QRect characterRect(int offset) const override {
    const QTextCursor at = Stretch(offset, offset);
    QRect rect = box().cursorRect(at);
    const QChar c = box().document()->characterAt(at.position());
    // The width of the character at the offset, at least 1 so that the end of the text or a
    // zero-width character still gets a box.
    rect.setWidth(std::max(1, box().fontMetrics().horizontalAdvance(c)));
    // The top-left is moved to screen coordinates, as the point given to offsetAtPoint is.
    return {box().viewport()->mapToGlobal(rect.topLeft()), rect.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = box().viewport()->mapFromGlobal(point);
    // Points outside the viewport, over text scrolled off or the frame, give -1.
    if (!box().viewport()->rect().contains(local)) return -1;
    return box().cursorForPosition(local).position();
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    box().setTextCursor(Stretch(startIndex, endIndex));
    box().ensureCursorVisible();
  }

 private:
  MarkedTextBox& box() const { return *static_cast<MarkedTextBox*>(widget()); }
  // Keeps offsets that a tool sends beyond either end inside the document.
  int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
  QTextCursor Stretch(int startOffset, int endOffset) const {
    QTextCursor cursor(box().document());
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    return cursor;
  }
};

QAccessibleInterface* MarkedTextBoxFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("MarkedTextBox") && object->isWidgetType())
    return new MarkedTextBoxAccessible(static_cast<MarkedTextBox*>(object));
  return nullptr;
}

}  // namespace

void InstallMarkedTextBoxAccessible() {
  // The static's initialiser runs once, however many boxes are built.
  static const bool installed = [] {
    QAccessible::installFactory(MarkedTextBoxFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
