#include "ui/OuterFrame.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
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

// The outer frame wholly on the available part of the screen it would open on: where it is when it
// fits, else moved in as little as it takes, and made smaller only where the screen is smaller.
QRect OnScreen(const QRect& outer) {
  QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return outer;
  const QRect available = screen->availableGeometry();
  const QSize size = outer.size().boundedTo(available.size());
  return {QPoint(std::clamp(outer.x(), available.left(), available.right() + 1 - size.width()),
                 std::clamp(outer.y(), available.top(), available.bottom() + 1 - size.height())),
          size};
}

}  // namespace

void SetOuterGeometry(QWidget& window, const QRect& outer) {
  const QRect placed = OnScreen(outer);
  window.resize(placed.size());
  window.move(placed.topLeft());
  new FrameFitter(window, placed);
}

void KeepControlsWhole(QWidget& surface) {
  surface.setMinimumSize(QSize(kMargin, kMargin) + QSize(surface.childrenRect().right() + 1,
                                                         surface.childrenRect().bottom() + 1));
}
