#include "ui/windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <wayland-client-core.h>

namespace ui {

namespace {

// The Motif window manager hints: five 32-bit fields.
enum : std::uint32_t {
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionResize = 1u << 1,
    FunctionMaximize = 1u << 4,
    DecorationResizeHandles = 1u << 2,
    DecorationMaximize = 1u << 6,
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Asks a Wayland compositor directly to take back the maximised and
// full-screen states in `states`. Qt sends such a request only for a state
// that the compositor has already given the window; a state that the window
// itself asked for (its title bar's maximise button) and was not yet given
// would stay asked for. Sent at once after the window's own request, both
// reach the compositor together, and it gives the window no new state, or
// at most a later normal one that Qt then applies in its place. Where the
// compositor had given the state, Qt asks to leave it as well; the second
// request changes nothing.
void askCompositorForNormalState(QWindow *window, Qt::WindowStates states)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *toplevel =
        native ? static_cast<wl_proxy *>(native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window))
               : nullptr;
    if (!toplevel)
        return;
    // The numbers of xdg_toplevel's requests in the stable xdg-shell protocol.
    constexpr std::uint32_t unsetMaximized = 10, unsetFullscreen = 12;
    if (states & Qt::WindowMaximized)
        wl_proxy_marshal_flags(toplevel, unsetMaximized, nullptr, wl_proxy_get_version(toplevel), 0);
    if (states & Qt::WindowFullScreen)
        wl_proxy_marshal_flags(toplevel, unsetFullscreen, nullptr, wl_proxy_get_version(toplevel), 0);
}

// Takes back a maximised or full-screen state as soon as the window has it,
// whether the window system gave it or the window's own title bar asked
// for it; the window manager then puts the window back at its size and
// place. The window's minimum and maximum size stay at its size all the
// while: Qt keeps its frames to that size, and a compositor that sees the
// window resizable even for a moment may store a frame of another size as
// its normal size, or offer maximising in its title bar from then on.
//
// A Wayland compositor puts a state it gave into effect only with the
// window's next frame after the window acknowledged it. The window's size
// does not change with its state, so Qt draws no new frame by itself: the
// compositor would go on showing the window full screen or maximised (at
// the screen's corner, without its title bar) until something in it is
// next drawn. So the window is drawn again each time the window system
// gives it back its normal state.
class NormalStateKeeper : public QObject {
public:
    NormalStateKeeper(QWindow *window, QWidget *widget)
        : QObject(window)
        , window_(window)
        , widget_(widget)
    {
        QObject::connect(window, &QWindow::windowStateChanged, this, &NormalStateKeeper::stateChanged);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous: from the window system, after Qt has acknowledged
        // the state; the repaint reaches the compositor after that answer.
        if (watched == window_ && event->type() == QEvent::WindowStateChange && event->spontaneous()
            && !(window_->windowStates() & Unwanted))
            widget_->update();
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr Qt::WindowStates Unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;

    void stateChanged(Qt::WindowState state)
    {
        if (!Unwanted.testFlag(state))
            return;
        // Full screen comes only from the compositor (no title bar offers
        // it), and is taken back once control has returned to the event
        // loop, after Qt's answer to the compositor has gone out: asked to
        // leave it before that answer, KWin 6 puts the window back at the
        // screen's corner instead of its place.
        if (state == Qt::WindowFullScreen) {
            QTimer::singleShot(0, this, &NormalStateKeeper::takeBack);
            return;
        }
        // Maximised may be the window's own request (its title bar's
        // button): taken back before control returns to the event loop,
        // which sends both requests on their way together.
        takeBack();
    }

    void takeBack()
    {
        const Qt::WindowStates states = window_->windowStates() & Unwanted;
        if (!states)
            return;
        askCompositorForNormalState(window_, states);
        window_->setWindowStates(window_->windowStates() & ~Unwanted);
    }

    QWindow *window_;
    QWidget *widget_;
};

void forbidMotifResizing(QWidget *window)
{
    // Other platforms than xcb (offscreen among them) may answer for X11
    // without a connection of their own.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()
        || !window->windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t atom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;

    // Keep what Qt wrote (title, close box, minimise) and take resizing out.
    std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, 0, 0, 0, 0};
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, atom, 0, 5), nullptr);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 20)
        std::memcpy(hints.data(), xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    hints[0] |= HintsFunctions | HintsDecorations;
    hints[1] &= ~(FunctionResize | FunctionMaximize);
    hints[2] &= ~(DecorationResizeHandles | DecorationMaximize);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, hints.data());
    xcb_flush(connection);
}

}  // namespace

void placeFrame(QWidget *window, QPoint place)
{
    // Before the native window exists, QWidget::move() places the frame.
    window->move(place);
}

void keepOnScreen(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QSize size = window->size().expandedTo(window->sizeHint());
    const QPoint place = window->pos();
    const int left = std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height()));
    if (QPoint(left, top) != place)
        window->move(left, top);
}

void forbidResizing(QWidget *window)
{
    if (window->minimumSize() != window->maximumSize())
        window->setFixedSize(window->size());
    forbidMotifResizing(window);
    // One keeper for each native window, however often it is shown.
    static constexpr char kept[] = "tttNormalStateKept";
    QWindow *handle = window->windowHandle();
    if (handle && !handle->property(kept).toBool()) {
        handle->setProperty(kept, true);
        new NormalStateKeeper(handle, window);
    }
}

}  // namespace ui
