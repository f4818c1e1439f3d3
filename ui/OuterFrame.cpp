#include "ui/OuterFrame.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace {

// The margin that the layouts keep between their controls and the window's left edge.
constexpr int kMargin = 8;

// Watches the window until its frame is known, then fits the client area into the outer frame.
class FrameFitter : public QObject {
 public:
  FrameFitter(QWidget& window, const QRect& outer) : QObject(&window), outer_(outer) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // The window manager frames the window before it is first drawn, and it need not move it.
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint) return false;
    auto& window = static_cast<QWidget&>(*watched);
    const QSize decorations = window.frameGeometry().size() - window.size();
    if (decorations.isNull()) return false;
    window.removeEventFilter(this);
    deleteLater();
    window.resize(outer_.size() - decorations);
    window.move(outer_.topLeft());
    return false;
  }

 private:
  QRect outer_;
};

}  // namespace

void SetOuterGeometry(QWidget& window, const QRect& outer) {
  window.resize(outer.size());
  window.move(outer.topLeft());
  new FrameFitter(window, outer);
}

void KeepControlsWhole(QWidget& surface) {
  surface.setMinimumSize(QSize(kMargin, kMargin) + QSize(surface.childrenRect().right() + 1,
                                                         surface.childrenRect().bottom() + 1));
}
