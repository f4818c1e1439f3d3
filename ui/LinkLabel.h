#pragma once

#include <QLabel>

class QMouseEvent;

// A label that is a link: a left click on it, or the press action of assistive technology,
// activates it. Screen readers see it as a link; like any label it never takes the focus.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

 signals:
  void activated();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
