/*
 * Makes a label act as a link. A left-button release inside it emits activated. An accessibility
 * factory, installed once when the first label is built, gives each LinkLabel an interface with
 * the Link role, the linked state and a single press action that emits the same signal.
 */
#include "ui/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QStringList>

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
 public:
  explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // Without an accessible name of its own, the label's text names the link.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<LinkLabel*>(widget())->activated();
  }
  // No key is offered for the press action.
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Answers only for objects of class LinkLabel; nullptr leaves every other class to Qt's other
// factories.
QAccessibleInterface* LinkLabelAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("LinkLabel") && object->isWidgetType())
    return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  // Once for the program, before assistive technology first asks about a link.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(LinkLabelAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label, after dragging off it, does not activate it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit activated();
  QLabel::mouseReleaseEvent(event);
}
