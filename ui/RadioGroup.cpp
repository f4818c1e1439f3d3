/*
 * Shifts a group box's direct radio buttons down until the topmost starts where the current style
 * puts the contents, asked with an option like the one the box paints with.
 */
#include "ui/RadioGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {

// QGroupBox keeps its own style option to itself; this is the one it paints with.
QStyleOptionGroupBox PaintedOption(const QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return option;
}

}  // namespace

void PlaceItemsBelowTitle(QGroupBox& group) {
  const QStyleOptionGroupBox option = PaintedOption(group);
  const int contentsTop =
      group.style()
          ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group)
          .top();
  const QList<QRadioButton*> items = group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  int firstTop = group.height();
  for (const QRadioButton* item : items) firstTop = std::min(firstTop, item->y());
  // Only downward: with contents at 20 and the top item at 12, every item moves by 8; a top item
  // at 25 gives 0.
  const int shift = std::max(0, contentsTop - firstTop);
  for (QRadioButton* item : items) item->move(item->x(), item->y() + shift);
}
