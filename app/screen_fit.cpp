/*
 * Compares the size the window needs with its screen's available area, then either ends the
 * process or has the window moved into place.
 */
#include "screen_fit.h"

#include "startup_messages.h"
#include "ui/windowframe.h"

#include <QScreen>
#include <QString>
#include <QWidget>

namespace startup {

void fitOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    // The larger value counts in each dimension: 271 x 300 against a hint of 280 x 287 needs 280 x
    // 300.
    const QSize needed = window.size().expandedTo(window.sizeHint());
    const QSize available = screen->availableGeometry().size();
    if (needed.width() > available.width() || needed.height() > available.height()) {
        cannotOpenWindow(QStringLiteral("scaled by %1, the window (%2 x %3) does not fit the screen (%4 x %5)")
                             .arg(screen->devicePixelRatio(), 0, 'g', 3)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(available.width())
                             .arg(available.height()));
    }
    // Reached only when the window fits, since cannotOpenWindow() does not return.
    ui::keepOnScreen(&window);
}

}  // namespace startup
