#include "lost_windows.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace startup {

LostWindows::LostWindows(QWidget *main)
    : mainWindow(main)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindows::~LostWindows()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool LostWindows::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int kind = event->response_type & 0x7f;
    // The toolkit still unmaps and destroys a lost window when it closes,
    // and the server answers with errors on a window that is no more.
    if (kind == 0)
        return lost.contains(static_cast<const xcb_generic_error_t *>(message)->resource_id);
    if (kind != XCB_DESTROY_NOTIFY)
        return false;

    // A window the program destroyed itself no longer has its id when the
    // notice arrives, so only windows taken away by others match here.
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->internalWinId() != gone)
            continue;
        lost.insert(gone);
        // Out of the toolkit's event handling before anything closes.
        if (window == mainWindow) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        } else {
            // Dropped if the window goes first.
            QMetaObject::invokeMethod(
                window, [window] { window->close(); }, Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace startup
