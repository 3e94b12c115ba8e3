// Whether the main window fits the screen at the scale the environment
// asks for (QT_SCALE_FACTOR, QT_FONT_DPI, the X server's resolution).
#pragma once

class QWidget;

namespace startup {

// Ends the process through cannotOpenWindow() when `window` is larger than
// the available area of its screen; otherwise moves it onto that area if its
// place lies partly off it. Call it before the window is first shown.
void fitOnScreen(QWidget &window);

}  // namespace startup
