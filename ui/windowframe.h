// What every window of the program asks of the window manager: its frame's
// top-left corner at the window's place, and a frame that offers no resizing
// or maximising.
#pragma once

#include <QPoint>

class QWidget;

namespace ui {

// Puts the top-left corner of `window`'s frame at `place` on the screen; with
// no window manager, frame and window coincide. Call it once the window's
// size is fixed and before it is first shown: resizing a shown window would
// make Qt place its inside area there instead.
void placeFrame(QWidget *window, QPoint place);

// Moves `window` the least distance that puts a rectangle the size of its
// inside area, at its frame's place, within the available area of its
// screen, where a large scale would push the place off the screen's edge;
// a window larger than that area goes to its top-left corner. The frame's
// own size is not known before the window is shown. Call it once the
// window's size is known, before it is first shown.
void keepOnScreen(QWidget *window);

// Keeps `window` at its one size whatever its title bar is asked to do.
// Fixes the window's minimum and maximum size at its size, which Wayland
// compositors and X11 window managers receive as the window's limits, and
// keeps them so. Tells an X11 window manager, through the Motif hints, that
// the window can be neither resized nor maximised; Qt's own hints always
// offer both. A title bar that the program draws itself (Qt's decorations
// on Wayland) offers maximising all the same, and not every compositor
// keeps to the limits: a maximised or full-screen state, asked for or
// given, is taken back as soon as it comes, on Wayland before the
// compositor has answered the request for it where the window asked.
// Call it from the window's showEvent(), once its size is fixed, after Qt
// has written its hints and before the window is mapped.
void forbidResizing(QWidget *window);

}  // namespace ui
