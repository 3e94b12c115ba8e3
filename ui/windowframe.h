// What every window of the program asks of the window manager: its frame's
// top-left corner at the window's place, and a frame that offers no resizing.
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

// Tells an X11 window manager, through the Motif hints, that `window` can be
// neither resized nor maximised; Qt's own hints always offer both. Call it
// from the window's showEvent(), after Qt has written its hints and before
// the window is mapped. Does nothing on other platforms.
void forbidResizing(QWidget *window);

}  // namespace ui
