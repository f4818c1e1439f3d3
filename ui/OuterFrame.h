#pragma once

class QRect;
class QWidget;

// Places a top-level window by its outer frame, the window system's decorations included, as the
// windows were laid out, or as near as keeps it wholly on the screen, at any screen size and
// scale factor. A window manager that draws decorations makes them known only once it
// has framed the window: then the client area shrinks by them, and the frame goes back to its
// place. Where nothing frames the window, the client area is the outer frame. Called before the
// window is first shown, while its position is still taken as its frame's.
void SetOuterGeometry(QWidget& window, const QRect& outer);

// Keeps a window from shrinking so far that a control would be cut off: its client area stays
// at least as large as the controls' bounding box on `surface` with a margin.
void KeepControlsWhole(QWidget& surface);
